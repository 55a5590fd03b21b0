#include "common/CDlgExport.h"

#include <gtest/gtest.h>

#include "ui/dialog_template.h"
#include "ui/input_source.h"
#include "ui/resources.h"

namespace {

class ExportChooser : public CDlgExport {
 public:
  explicit ExportChooser(const Layout& layout = kShared) : CDlgExport(nullptr, layout) {}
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

// Each module's copy: its template and list ids, and the chooser's size from an 80 x 25 anchor.
struct ModuleCopy {
  const wchar_t* module;
  const CDlgExport::Layout* layout;
  UINT templateId;
  int listId;
  CRect shownAt;
};

class DlgExportCopy : public testing::TestWithParam<ModuleCopy> {};

TEST_P(DlgExportCopy, HasTheModulesIdsAndSize) {
  const ModuleCopy& copy = GetParam();
  CDlgExport::AddTemplate(korvelModuleHandle(copy.module), *copy.layout);
  const DialogTemplate* t = korvelFindDialogTemplateIn(korvelModuleHandle(copy.module), copy.templateId);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->cx, 122);
  EXPECT_EQ(t->cy, 46);
  EXPECT_EQ(t->style & WS_CAPTION, 0u);
  ASSERT_EQ(t->controls.size(), 3u);
  EXPECT_EQ(t->controls[0].caption, L"确定");
  EXPECT_EQ(t->controls[1].caption, L"取消");
  EXPECT_EQ(t->controls[2].id, copy.listId);
  EXPECT_EQ(t->controls[2].style & CBS_DROPDOWNLIST, CBS_DROPDOWNLIST);

  KorvelQueuedInput input;
  input.push(L"@select " + std::to_wstring(copy.listId) + L" 1");
  input.push(L"@click 1");
  KorvelInputScope scope(input);
  const HINSTANCE before = AfxGetResourceHandle();
  AfxSetResourceHandle(korvelModuleHandle(copy.module));
  ExportChooser dlg(*copy.layout);
  dlg.m_rcAnchor = CRect(300, 200, 380, 225);
  EXPECT_EQ(dlg.DoModal(), IDOK);
  AfxSetResourceHandle(before);
  EXPECT_EQ(dlg.m_nSelect, 1);
  EXPECT_TRUE(input.rejected().empty());
  EXPECT_EQ(dlg.shownAt, copy.shownAt);
}

// 80 x 25 gives 200 x 85 at 2.5 and 3.4, 176 x 72 at 2.2 and 2.9 (72.5 truncated).
INSTANTIATE_TEST_SUITE_P(
    Modules, DlgExportCopy,
    testing::Values(ModuleCopy{L"common_tests", &CDlgExport::kShared, 103, 200, CRect(300, 200, 500, 285)},
                    ModuleCopy{L"road_copy", &CDlgExport::kRoad, 207, 203, CRect(300, 200, 500, 285)},
                    ModuleCopy{L"plot_copy", &CDlgExport::kPlot, 103, 203, CRect(300, 200, 500, 285)},
                    ModuleCopy{L"index_copy", &CDlgExport::kIndex, 102, 203, CRect(300, 200, 476, 272)}));

}  // namespace
