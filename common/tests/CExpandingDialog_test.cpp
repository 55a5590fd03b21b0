#include "common/CExpandingDialog.h"

#include <gtest/gtest.h>

#include "ui/input_source.h"
#include "ui/resources.h"

namespace {

constexpr UINT kTemplate = 3001;
constexpr int kFrame = 10, kToggle = 11, kInside = 12, kOutside = 13;

class LawnDialog : public CExpandingDialog {
 public:
  explicit LawnDialog(BOOL allowContraction = TRUE, BOOL veto = FALSE)
      : CExpandingDialog(kTemplate, nullptr, kFrame, kToggle, L"更多>>", L"<<收起", allowContraction), veto_(veto) {}
  BOOL OnInitDialog() override {
    CExpandingDialog::OnInitDialog();
    afterInit();
    return TRUE;
  }
  std::function<void()> afterInit = [] {};
  std::vector<BOOL> told;
  CString caption() const {
    CString text;
    GetDlgItem(kToggle)->GetWindowText(text);
    return text;
  }
  CSize size() const {
    CRect r;
    GetWindowRect(&r);
    return r.Size();
  }

 protected:
  BOOL OnExpanding(BOOL) override { return !veto_; }
  void OnExpanded(BOOL expanded) override { told.push_back(expanded); }

 private:
  BOOL veto_;
};

class ExpandingDialogTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    DialogTemplate t;
    t.id = kTemplate;
    t.caption = L"草坪";
    t.cx = 200;
    t.cy = 120;
    t.controls = {
        {kFrame, ControlKind::Static, L"", WS_CHILD | WS_VISIBLE, 0, 0, 100, 60},
        {kToggle, ControlKind::PushButton, L"更多>>", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 40, 50, 14},
        {kInside, ControlKind::Edit, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 10, 50, 14},
        {kOutside, ControlKind::Static, L"说明", WS_CHILD | WS_VISIBLE, 120, 70, 60, 30},
    };
    korvelAddDialogTemplate(korvelModuleHandle(L"common_tests"), t);
  }
  void run(LawnDialog& dlg, std::function<void()> check) {
    dlg.afterInit = std::move(check);
    KorvelQueuedInput none;
    KorvelInputScope scope(none);
    dlg.DoModal();
  }
};

TEST_F(ExpandingDialogTest, OpensContractedAndExpandsToTheFullSize) {
  LawnDialog dlg;
  run(dlg, [&] {
    const CRect frame = korvelDialogUnitsToPixels(0, 0, 100, 60);
    EXPECT_EQ(dlg.size(), frame.Size());
    EXPECT_FALSE(dlg.GetDlgItem(kOutside)->IsWindowEnabled());
    EXPECT_TRUE(dlg.GetDlgItem(kInside)->IsWindowEnabled());
    EXPECT_FALSE(dlg.GetDlgItem(kFrame)->IsWindowVisible());
    EXPECT_EQ(dlg.caption().str(), L"更多>>");
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(kToggle, BN_CLICKED), reinterpret_cast<LPARAM>(dlg.GetDlgItem(kToggle)->m_hWnd));
    EXPECT_TRUE(dlg.IsExpanded());
    EXPECT_EQ(dlg.size(), korvelDialogUnitsToPixels(0, 0, 200, 120).Size());
    EXPECT_TRUE(dlg.GetDlgItem(kOutside)->IsWindowEnabled());
    EXPECT_EQ(dlg.caption().str(), L"<<收起");
    EXPECT_EQ(dlg.told, (std::vector<BOOL>{TRUE}));
    EXPECT_TRUE(dlg.Expand(TRUE));
    EXPECT_EQ(dlg.told.size(), 1u);
    dlg.ToggleExpand();
    EXPECT_FALSE(dlg.IsExpanded());
    EXPECT_EQ(dlg.size(), frame.Size());
  });
}

TEST_F(ExpandingDialogTest, VetoKeepsTheState) {
  LawnDialog dlg(TRUE, TRUE);
  run(dlg, [&] {
    EXPECT_FALSE(dlg.Expand(TRUE));
    EXPECT_FALSE(dlg.IsExpanded());
    EXPECT_EQ(dlg.caption().str(), L"更多>>");
    EXPECT_TRUE(dlg.told.empty());
  });
}

TEST_F(ExpandingDialogTest, WithoutContractionTheFirstExpansionIsFinal) {
  LawnDialog dlg(FALSE);
  run(dlg, [&] {
    EXPECT_TRUE(dlg.Expand(TRUE));
    EXPECT_FALSE(dlg.GetDlgItem(kToggle)->IsWindowEnabled());
    EXPECT_EQ(dlg.caption().str(), L"更多>>");
  });
}

}  // namespace
