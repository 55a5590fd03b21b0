// The figure-eight dialog driven as a user would: the fields show the module's sizes, OK stores their sizes,
// Return does nothing, the tilt is refused outside 0 to 90 when its field is left.
#include "tools/edit/CDlgCreate8Word.h"

#include <gtest/gtest.h>

#include <string>

#include "tools/frame/CDocData.h"
#include "ui/dialog_template.h"
#include "ui/input_source.h"
#include "ui/output_sink.h"
#include "ui/resources.h"

namespace {

// The module's sizes are shared by everything in the process: each test starts and ends with the start sizes.
class DlgCreate8WordTest : public testing::Test {
 protected:
  void SetUp() override {
    CDlgCreate8Word::AddTemplate(korvelModuleHandle(L"tools_edit_tests"));
    setStartSizes();
  }
  void TearDown() override { setStartSizes(); }
  static void setStartSizes() {
    CToolsDataManager& data = ToolsData();
    data.m_d8WordHeight = 20.0;
    data.m_d8WordWidth = 8.0;
    data.m_d8WordTilt = 85.0;
    data.m_d8WordThickness = 2.0;
    data.m_d8WordGap = 0.4;
  }

  KorvelCapturedOutput output_;
  KorvelOutputScope shown_{output_};
};

TEST_F(DlgCreate8WordTest, OkStoresTheSizeOfEachField) {
  KorvelQueuedInput input{L"@set 207 -30", L"@set 208 12.5", L"@set 211 0.6", L"@set 209 70", L"@click 1"};
  KorvelInputScope scope(input);
  CDlgCreate8Word dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_TRUE(input.rejected().empty());
  const CToolsDataManager& data = ToolsData();
  EXPECT_EQ(data.m_d8WordHeight, 30.0);
  EXPECT_EQ(data.m_d8WordWidth, 12.5);
  EXPECT_EQ(data.m_d8WordGap, 0.6);
  EXPECT_EQ(data.m_d8WordTilt, 70.0);
  EXPECT_EQ(data.m_d8WordThickness, 2.0);
}

TEST_F(DlgCreate8WordTest, TheTiltTakesNoDecimalPointAndReturnDoesNothing) {
  KorvelQueuedInput input{L"@set 209 7.5", L"@click 2"};
  KorvelInputScope scope(input);
  CDlgCreate8Word dialog;
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  // The box drops the point; a user's 7.5 is refused whole, and the tilt keeps its value.
  ASSERT_EQ(input.rejected().size(), 1u);
  EXPECT_NE(input.rejected()[0].find(L"(it would hold \"75\"); it keeps \"85\""), std::wstring::npos) << input.rejected()[0];
  MSG enter{nullptr, WM_KEYDOWN, VK_RETURN, 0, {}};
  EXPECT_TRUE(dialog.PreTranslateMessage(&enter));
  EXPECT_EQ(ToolsData().m_d8WordTilt, 85.0);
}

TEST_F(DlgCreate8WordTest, ATiltOutsideZeroToNinetyIsRefusedWhenTheFieldIsLeft) {
  for (const wchar_t* tilt : {L"90", L"0", L"89"}) {
    KorvelCapturedOutput output;
    KorvelOutputScope shown(output);
    KorvelQueuedInput input{std::wstring(L"@set 209 ") + tilt, L"@set 207 25", L"@msgbox ok", L"@click 2"};
    KorvelInputScope scope(input);
    CDlgCreate8Word dialog;
    dialog.DoModal();
    const bool refused = output.text().find(L"[message box] 倾角输入错误: 倾角应该在0--90之间") != std::wstring::npos;
    EXPECT_EQ(refused, std::wstring(tilt) != L"89") << output.text();
  }
}

}  // namespace
