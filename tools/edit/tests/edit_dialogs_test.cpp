// The dialogs of the block colour, the layer draw order and part save, driven as a user drives them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "db/database.h"
#include "ed/docman.h"
#include "ed/printf.h"
#include "tools/edit/CDlgDrawOrder.h"
#include "tools/edit/CDlgPartSave.h"
#include "tools/edit/CDlgSelectColor.h"
#include "tools/frame/ToolsResources.h"
#include "ui/input_source.h"

namespace {

class EditDialogs : public testing::Test {
 protected:
  static void SetUpTestSuite() { AddToolsResources(); }
  void SetUp() override {
    previous_ = korvel::setOutputSink([this](const std::wstring& text) { output += text; });
    acDocManager->newDocument();
    db_ = std::make_unique<AcDbDatabase>(true);
    acdbHostApplicationServices()->setWorkingDatabase(db_.get());
  }
  void TearDown() override {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db_.reset();
    acDocManager->closeDocument();
    korvel::setOutputSink(previous_);
  }
  // Runs the dialog on the actions; what remains of them when it ended.
  int run(CDialog& dialog, std::initializer_list<std::wstring> actions) {
    KorvelQueuedInput input(actions);
    KorvelInputScope scope(input);
    return static_cast<int>(dialog.DoModal());
  }
  std::wstring output;

 private:
  std::unique_ptr<AcDbDatabase> db_;
  korvel::OutputSink previous_;
};

// A dialog whose checks run once it is initialised, while it is up.
template <class D>
struct Checked : D {
  std::function<void(D&)> check = [](D&) {};
  BOOL OnInitDialog() override {
    D::OnInitDialog();
    check(*this);
    return TRUE;
  }
};

std::vector<std::wstring> items(const CListBox& list) {
  std::vector<std::wstring> out;
  for (int i = 0; i < list.GetCount(); ++i) {
    CString text;
    list.GetText(i, text);
    out.push_back(text.GetString());
  }
  return out;
}

TEST_F(EditDialogs, ColourDialogStartsWhiteAndReturnsThePickedIndex) {
  CDlgSelectColor picked;
  EXPECT_EQ(run(picked, {L"@select 225 0", L"@click 1"}), IDOK);
  EXPECT_EQ(picked.m_nColorIndex, 1);
  CDlgSelectColor kept;
  EXPECT_EQ(run(kept, {L"@click 1"}), IDOK);
  EXPECT_EQ(kept.m_nColorIndex, 7);
  CDlgSelectColor cancelled;
  EXPECT_EQ(run(cancelled, {L"@select 225 2", L"@click 2"}), IDCANCEL);
  EXPECT_EQ(cancelled.m_nColorIndex, 7);
}

// The drawing's layers are "0" only; the lists are filled by hand to show the moves.
TEST_F(EditDialogs, DrawOrderListMoves) {
  Checked<CDlgDrawOrder> checked;
  checked.check = [](CDlgDrawOrder& dialog) {
    EXPECT_EQ(items(dialog.m_listAllLayers), (std::vector<std::wstring>{L"0"}));
    for (const wchar_t* name : {L"A", L"B", L"C"}) dialog.m_listAllLayers.AddString(name);
    // ">" on the last item: it moves, and the new last item is selected.
    dialog.m_listAllLayers.SetCurSel(3);
    dialog.OnAddLayer();
    EXPECT_EQ(items(dialog.m_listOrder), (std::vector<std::wstring>{L"C"}));
    EXPECT_EQ(dialog.m_listAllLayers.GetCurSel(), 2);
    // A double click in the all-layers list adds like ">".
    dialog.m_listAllLayers.SetCurSel(0);
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(CDlgDrawOrder::IDC_ALL_LAYERS, LBN_DBLCLK),
                       reinterpret_cast<LPARAM>(dialog.m_listAllLayers.m_hWnd));
    EXPECT_EQ(items(dialog.m_listOrder), (std::vector<std::wstring>{L"C", L"0"}));
    EXPECT_EQ(dialog.m_listAllLayers.GetCurSel(), 0);
    dialog.OnAddAllLayers();
    EXPECT_EQ(items(dialog.m_listOrder), (std::vector<std::wstring>{L"C", L"0", L"A", L"B"}));
    EXPECT_EQ(dialog.m_listAllLayers.GetCount(), 0);
    EXPECT_EQ(dialog.m_listOrder.GetCurSel(), 0);
    // The first item does not move up, the last not down.
    dialog.OnMoveUp();
    dialog.m_listOrder.SetCurSel(3);
    dialog.OnMoveDown();
    EXPECT_EQ(items(dialog.m_listOrder), (std::vector<std::wstring>{L"C", L"0", L"A", L"B"}));
    dialog.OnMoveUp();
    EXPECT_EQ(items(dialog.m_listOrder), (std::vector<std::wstring>{L"C", L"0", L"B", L"A"}));
    EXPECT_EQ(dialog.m_listOrder.GetCurSel(), 2);
    dialog.m_listOrder.SetCurSel(0);
    dialog.OnMoveDown();
    EXPECT_EQ(items(dialog.m_listOrder), (std::vector<std::wstring>{L"0", L"C", L"B", L"A"}));
    EXPECT_EQ(dialog.m_listOrder.GetCurSel(), 1);
    dialog.OnRemoveLayer();
    EXPECT_EQ(items(dialog.m_listAllLayers), (std::vector<std::wstring>{L"C"}));
    EXPECT_EQ(dialog.m_listOrder.GetCurSel(), 1);
    dialog.OnRemoveAllLayers();
    EXPECT_EQ(items(dialog.m_listAllLayers), (std::vector<std::wstring>{L"C", L"0", L"B", L"A"}));
    EXPECT_EQ(dialog.m_listAllLayers.GetCurSel(), 3);
    EXPECT_EQ(dialog.m_listOrder.GetCount(), 0);
  };
  EXPECT_EQ(run(checked, {L"@click 2"}), IDCANCEL);
}

// An empty name is refused with the message box, a name without a folder is selected for correction, and an
// accepted name closes the dialog with ".dwg" appended.
TEST_F(EditDialogs, PartSaveAcceptsOnlyANameInAFolder) {
  CDlgPartSave dialog;
  EXPECT_EQ(run(dialog, {L"@click 244", L"@msgbox ok", L"@set 242 part", L"@click 244", L"@set 242 /srv/plans/part",
                         L"@click 244"}),
            IDOK);
  EXPECT_EQ(dialog.m_strPath, CString(L"/srv/plans/part.dwg"));
  CDlgPartSave cancelled;
  EXPECT_EQ(run(cancelled, {L"@set 242 D:\\plans\\part", L"@click 2"}), IDCANCEL);
}

}  // namespace
