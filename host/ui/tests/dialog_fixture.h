#pragma once
// What the dialog tests share: their templates registered under the test
// program's module before each test, and what the dialogs print captured.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ui/dialog_template.h"
#include "ui/output_sink.h"
#include "ui/resources.h"

inline HINSTANCE uiTestsModule() { return korvelModuleHandle(L"ui_tests"); }

inline void registerTestDialog(UINT id, std::wstring caption, int cx, int cy, std::vector<ControlTemplate> controls) {
  DialogTemplate t;
  t.id = id;
  t.caption = std::move(caption);
  t.cx = cx, t.cy = cy;
  t.controls = std::move(controls);
  korvelAddDialogTemplate(uiTestsModule(), std::move(t));
}

// `Register` adds the templates a test file's dialogs are made from.
template <void (*Register)()>
class DialogFixture : public ::testing::Test {
 protected:
  void SetUp() override { Register(); }
  KorvelCapturedOutput output;
  KorvelOutputScope outputScope{output};
};
