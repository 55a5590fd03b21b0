#include "common/CDlgExport.h"

#include <gtest/gtest.h>

#include "ui/input_source.h"
#include "ui/resources.h"

namespace {

class ExportChooser : public CDlgExport {
 public:
  explicit ExportChooser(const ExportChooserForm& form = kSharedExportChooser) : CDlgExport(nullptr, form) {}
  BOOL OnInitDialog() override {
    CDlgExport::OnInitDialog();
    GetWindowRect(&shownAt);
    for (int i = 0; i < m_cmbTarget.GetCount(); ++i) {
      CString text;
      m_cmbTarget.GetLBText(i, text);
      entries.push_back(text.str());
    }
    return TRUE;
  }
  CRect shownAt;
  std::vector<std::wstring> entries;
};

struct ExportRun {
  BOOL firstAllowed;
  std::vector<std::wstring> actions;
  INT_PTR result;
  int selection;
};

class DlgExportRun : public testing::TestWithParam<ExportRun> {
 protected:
  static void SetUpTestSuite() { CDlgExport::AddTemplate(korvelModuleHandle(L"common_tests")); }
};

TEST_P(DlgExportRun, ReturnsTheChosenTarget) {
  const ExportRun& run = GetParam();
  KorvelQueuedInput input;
  for (const auto& action : run.actions) input.push(action);
  KorvelInputScope scope(input);
  ExportChooser dlg;
  dlg.m_bFirstAllowed = run.firstAllowed;
  dlg.m_rcAnchor = CRect(300, 200, 380, 225);
  EXPECT_EQ(dlg.DoModal(), run.result);
  EXPECT_EQ(dlg.m_nSelect, run.selection);
  EXPECT_TRUE(input.rejected().empty());
  EXPECT_EQ(dlg.entries, (std::vector<std::wstring>{L"Microsoft Word(*.doc)", L"Mircrosft Excel(*.xls)", L"notepad(*.txt)"}));
  EXPECT_EQ(dlg.shownAt, CRect(300, 200, 500, 285));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DlgExportRun,
    testing::Values(ExportRun{TRUE, {L"@click 1"}, IDOK, 0}, ExportRun{TRUE, {L"@select 200 1", L"@click 1"}, IDOK, 1},
                    ExportRun{TRUE, {L"@select 200 notepad(*.txt)", L"@click 1"}, IDOK, 2},
                    // Word refused: the chooser stays open until another entry is taken.
                    ExportRun{FALSE, {L"@click 1", L"@select 200 2", L"@click 1"}, IDOK, 2},
                    ExportRun{FALSE, {L"@click 1", L"@click 2"}, IDCANCEL, 0},
                    ExportRun{TRUE, {L"@select 200 1", L"@click 2"}, IDCANCEL, 0}));

TEST(DlgExportTemplate, HasTheChooserLayout) {
  CDlgExport::AddTemplate(korvelModuleHandle(L"common_tests"));
  const DialogTemplate* t = korvelFindDialogTemplate(103);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->cx, 122);
  EXPECT_EQ(t->cy, 46);
  EXPECT_EQ(t->style & WS_CAPTION, 0u);
  ASSERT_EQ(t->controls.size(), 3u);
  EXPECT_EQ(t->controls[0].caption, L"确定");
  EXPECT_EQ(t->controls[1].caption, L"取消");
  EXPECT_EQ(t->controls[2].id, 200);
  EXPECT_EQ(t->controls[2].style & CBS_DROPDOWNLIST, CBS_DROPDOWNLIST);
}

// A module's own chooser: its template and list ids, and its size in multiples of the button's.
TEST(DlgExportTemplate, AModulesOwnForm) {
  constexpr ExportChooserForm kOwn{102, 203, 2.2, 2.9};
  CDlgExport::AddTemplate(korvelModuleHandle(L"common_tests"), kOwn);
  KorvelQueuedInput input{L"@select 203 2", L"@click 1"};
  KorvelInputScope scope(input);
  ExportChooser own(kOwn);
  own.m_rcAnchor = CRect(300, 200, 380, 225);
  EXPECT_EQ(own.DoModal(), IDOK);
  EXPECT_EQ(own.m_nSelect, 2);
  EXPECT_EQ(own.shownAt, CRect(300, 200, 476, 272));
  EXPECT_TRUE(input.rejected().empty());
}

}  // namespace
