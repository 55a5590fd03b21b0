// The picker's selection-only form (dialog 104 "选择"): "选择" closes it with the previewed drawing and the selected
// block's name, and refuses to close while the preview shows no drawing.
#include <gtest/gtest.h>

#include "blocklib/CDlgVendrix.h"
#include "blocklib/VendrixResources.h"
#include "library_fixture.h"
#include "ui/input_source.h"

namespace {

class PickerTest : public LibraryTest {
 protected:
  // Runs the picker at `preset` on the actions; its result.
  INT_PTR pick(const wchar_t* preset, std::initializer_list<const wchar_t*> actions, CDlgVendrix& picker) {
    CDlgVendrix::AddSelectTemplate(VendrixResources());
    KorvelQueuedInput input;
    for (const wchar_t* a : actions) input.push(a);
    KorvelInputScope scope(input);
    VendrixResourceScope resources;
    if (preset) picker.m_strPresetPath = preset;
    return picker.DoModal();
  }
};

TEST_F(PickerTest, GivesThePreviewedDrawingAndTheSelectedBlock) {
  CDlgVendrix picker(nullptr, true);
  ASSERT_EQ(pick(L"三维\\绿化\\三维树", {L"@click 1"}, picker), IDOK);
  EXPECT_EQ(picker.SelectedDwg(), library() + L"ELTREE_SW01A.DWG");
  EXPECT_EQ(picker.SelectedName(), L"三维树甲");
}

TEST_F(PickerTest, StaysOpenWithoutADrawingInThePreview) {
  CDlgVendrix picker(nullptr, true);
  EXPECT_EQ(pick(nullptr, {L"@click 1", L"@click 2"}, picker), IDCANCEL);
  EXPECT_TRUE(picker.SelectedDwg().IsEmpty());
}

}  // namespace
