#pragma once
// The fixture of the dialog tests: a path session with the module's dialog
// templates and a fresh settings record, a dialog run on script actions, and
// a drawing made a millimetre drawing.
#include <gtest/gtest.h>

#include "base/ArxDistionary.h"
#include "ed/dialoginput.h"
#include "path_session.h"
#include "planting/AsdkDataManager.h"
#include "planting/TarvoSoftResources.h"
#include "rx/resbuf.h"

class PathDialogs : public PathSession {
 protected:
  void SetUp() override {
    PathSession::SetUp();
    AddTarvoSoftResources();
    TarvoSoftData() = CDocData();
  }
  // Marks the drawing as a millimetre drawing (unit flag 1).
  void millimetres() {
    resbuf* items = acutBuildList(70, 1000, 40, 3.5, 70, 1, 0);
    ASSERT_EQ(ArxDistionary::Arx_AddNamedObjDict(L"系统初始化", L"比例字高", items), 1);
    acutRelRb(items);
  }
  template <class Dialog>
  INT_PTR run(Dialog& dialog, const std::wstring& actions) {
    script(actions);
    korvel::DialogConnection connection;
    TarvoSoftResourceScope resources;
    return dialog.DoModal();
  }
  // The module's record, back to its defaults for each test.
  CDocData& settings() { return TarvoSoftData(); }
};
