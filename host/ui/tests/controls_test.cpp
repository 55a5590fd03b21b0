#include <gtest/gtest.h>

#include <algorithm>

#include "recording_parent.h"
#include "ui/combo_box.h"
#include "ui/common_controls.h"
#include "ui/edit.h"
#include "ui/list_ctrl.h"

namespace {

using Events = std::vector<std::wstring>;

TEST(TreeCtrl, WalksHitTestsAndDeletes) {
  RecordingParent parent;
  CTreeCtrl tree;
  tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS, CRect(0, 0, 200, 200), &parent, 1035);
  HTREEITEM a = tree.InsertItem(L"乔木");
  HTREEITEM b = tree.InsertItem(L"松树", a);
  HTREEITEM c = tree.InsertItem(L"柏树", a);
  HTREEITEM d = tree.InsertItem(L"灌木");
  tree.SetItemData(c, 7);
  EXPECT_EQ(tree.GetRootItem(), a);
  EXPECT_EQ(tree.GetChildItem(a), b);
  EXPECT_EQ(tree.GetNextSiblingItem(b), c);
  EXPECT_EQ(tree.GetParentItem(c), a);
  EXPECT_EQ(tree.GetNextSiblingItem(a), d);
  EXPECT_EQ(tree.GetItemData(tree.korvelFindPath(L"乔木/柏树")), 7u);
  EXPECT_EQ(tree.GetCount(), 4u);

  // Collapsed: row 1 is 灌木. Labels start after one indent level when a parent is expanded.
  UINT flags = 0;
  EXPECT_EQ(tree.HitTest(CPoint(5, 20), &flags), d);
  EXPECT_EQ(flags, TVHT_ONITEMLABEL);
  EXPECT_EQ(tree.HitTest(CPoint(150, 20), &flags), d);
  EXPECT_EQ(flags, TVHT_ONITEMRIGHT);
  tree.Expand(a, TVE_EXPAND);
  EXPECT_EQ(tree.HitTest(CPoint(5, 20), &flags), b);
  EXPECT_EQ(flags, TVHT_ONITEMINDENT);
  EXPECT_EQ(tree.HitTest(CPoint(5, 200), &flags), nullptr);
  EXPECT_EQ(flags, TVHT_NOWHERE | TVHT_BELOW);
  EXPECT_TRUE(parent.events.empty());  // programmatic expansion sends nothing

  tree.SelectItem(b);
  parent.events.clear();
  tree.DeleteItem(a);
  EXPECT_EQ(parent.events, (Events{L"1035 TVN_DELETEITEM 柏树", L"1035 TVN_DELETEITEM 松树", L"1035 TVN_DELETEITEM 乔木"}));
  EXPECT_EQ(tree.GetSelectedItem(), nullptr);
  EXPECT_EQ(tree.GetCount(), 1u);
}

TEST(TreeCtrl, UserPickExpandsClicksAndSelects) {
  RecordingParent parent;
  CTreeCtrl tree;
  tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200), &parent, 1035);
  tree.InsertItem(L"松树", tree.InsertItem(L"乔木"));
  ASSERT_TRUE(userAction(tree, L"@tree 1035 乔木\\松树"));
  EXPECT_EQ(parent.events, (Events{L"1035 TVN_ITEMEXPANDING", L"1035 TVN_ITEMEXPANDED", L"1035 NM_SETFOCUS",
                                   L"1035 NM_CLICK", L"1035 TVN_SELCHANGING", L"1035 TVN_SELCHANGED 松树"}));
  std::wstring why;
  EXPECT_FALSE(userAction(tree, L"@tree 1035 乔木/柳树", &why));
  EXPECT_EQ(why, L"the tree has no item 乔木/柳树");
  // A parent that answers TVN_SELCHANGING with non-zero keeps the old selection.
  HTREEITEM kept = tree.GetSelectedItem();
  parent.answer = 1;
  tree.SelectItem(tree.GetRootItem());
  EXPECT_EQ(tree.GetSelectedItem(), kept);
}

struct GridFixture : ::testing::Test {
  GridFixture() {
    grid.Create(CRect(0, 0, 300, 200), &parent, 231);
    grid.SetColumnCount(4);
    grid.SetRowCount(3);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    grid.SetItemText(1, 1, L"old");
  }
  RecordingParent parent;
  CGridCtrl grid;
};

TEST_F(GridFixture, CellEditSendsTheKitsNotificationsAndStoresTheText) {
  ASSERT_TRUE(userAction(grid, L"@cell 231 1 1 樟树 2"));
  EXPECT_EQ(grid.GetItemText(1, 1), L"樟树 2");
  EXPECT_EQ(parent.events, (Events{L"231 LVN_ITEMCHANGING", L"231 LVN_ITEMCHANGED", L"231 NM_CLICK",
                                   L"231 LVN_BEGINLABELEDIT", L"231 LVN_ENDLABELEDIT 樟树 2"}));
  EXPECT_TRUE(grid.GetItemState(1, 1) & GVIS_MODIFIED);
  EXPECT_EQ(grid.GetFocusCell(), CCellID(1, 1));
  // The editor is gone once its posted WM_CLOSE is delivered.
  EXPECT_EQ(grid.children().size(), 0u);
}

TEST_F(GridFixture, EditTypesChooseTheEditor) {
  struct Case {
    UINT type;
    const wchar_t* typed;
    const wchar_t* stored;
  };
  CStringArray options;
  options.Add(L"1.5");
  options.Add(L"2.5");
  const Case cases[] = {
      {1, L"-12.5", L"-12.5"},  // decimals
      {1, L"1.2.3", L"1.23"},   // one point only
      {2, L"7.5", L"75"},       // integers refuse the point
      {2, L"a1-", L"1"},        // letters and a late sign are refused
      {3, L"2.5", L"2.5"},      // drop list of the options
      {4, L"any", L"any"},      // editable drop-down
      {9, L"free", L"free"},    // types above 8 are the plain edit
  };
  for (const Case& c : cases) {
    grid.SetCellEditType(2, 2, c.type);
    grid.SetCellOptions(2, 2, options);
    ASSERT_TRUE(userAction(grid, std::wstring(L"@cell 231 2 2 ") + c.typed)) << c.type << " " << c.typed;
    EXPECT_EQ(grid.GetItemText(2, 2), c.stored) << c.type << " " << c.typed;
  }
  std::wstring why;
  grid.SetCellEditType(2, 3, 5);
  EXPECT_FALSE(userAction(grid, L"@cell 231 2 3 abc", &why));
  EXPECT_EQ(why, L"the cell takes numbers only");
  grid.SetCellEditType(2, 3, 7);
  EXPECT_FALSE(userAction(grid, L"@cell 231 2 3 x", &why));
  EXPECT_EQ(why, L"the cell opened no editor");
  EXPECT_FALSE(userAction(grid, L"@cell 231 0 1 x", &why));
  EXPECT_EQ(why, L"the cell cannot be edited");
  grid.SetItemState(1, 2, GVIS_READONLY);
  EXPECT_FALSE(userAction(grid, L"@cell 231 1 2 x", &why));
  EXPECT_FALSE(userAction(grid, L"@cell 231 9 9 x", &why));
}

TEST_F(GridFixture, OptionsSetTheFirstTextAndRowsShiftTheFocus) {
  CStringArray options;
  EXPECT_TRUE(grid.SetCellOptions(1, 2, options));
  EXPECT_EQ(grid.GetItemText(1, 2), L"");
  options.Add(L"1");
  options.Add(L"2");
  grid.SetCellOptions(1, 2, options);
  EXPECT_EQ(grid.GetItemText(1, 2), L"1");
  EXPECT_FALSE(grid.SetCellEditType(5, 5, 1));
  grid.SetFocusCell(1, 1);
  EXPECT_EQ(grid.InsertRow(L"h", 1), 1);
  EXPECT_EQ(grid.GetFocusCell(), CCellID(2, 1));
  EXPECT_EQ(grid.GetItemText(1, 0), L"h");
  grid.SetRowHeight(1, 19);
  grid.SetColumnWidth(1, 150);
  CRect r;
  grid.GetCellRect(1, 1, &r);
  EXPECT_EQ(r, CRect(60, 20, 210, 39));
}

TEST(ListCtrl, SelectionAndLabelEditNotifications) {
  RecordingParent parent;
  CListCtrl list;
  list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL | LVS_EDITLABELS, CRect(0, 0, 200, 100), &parent, 203);
  list.InsertColumn(0, L"名称", LVCFMT_LEFT, 80);
  list.InsertColumn(1, L"数量", LVCFMT_RIGHT, 40);
  list.InsertItem(0, L"Word");
  list.SetItemText(0, 1, L"3");
  list.InsertItem(1, L"Excel");
  list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
  parent.events.clear();
  ASSERT_TRUE(userAction(list, L"@select 203 excel"));
  EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1);
  EXPECT_EQ(list.GetSelectedCount(), 1);
  EXPECT_EQ(parent.events, (Events{L"203 NM_CLICK", L"203 LVN_ITEMCHANGING", L"203 LVN_ITEMCHANGED",
                                   L"203 LVN_ITEMCHANGING", L"203 LVN_ITEMCHANGED"}));
  parent.events.clear();
  parent.answer = 0;
  ASSERT_TRUE(userAction(list, L"@cell 203 0 0 Word 2007"));
  EXPECT_EQ(parent.events, (Events{L"203 LVN_BEGINLABELEDIT", L"203 LVN_ENDLABELEDIT"}));
  EXPECT_EQ(list.GetItemText(0, 0), L"Word");  // the parent answered 0: the label stays
  EXPECT_EQ(list.GetItemText(0, 1), L"3");
}

TEST(ComboBox, ProgrammaticSelectionIsSilentAndPrefixSearchWraps) {
  RecordingParent parent;
  CComboBox combo;
  combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_SORT, CRect(0, 0, 100, 100), &parent, 1021);
  for (const wchar_t* s : {L"R2", L"E", L"R1", L"G"}) combo.AddString(s);
  CString text;
  combo.GetLBText(0, text);
  EXPECT_EQ(text, L"E");
  EXPECT_EQ(combo.SetCurSel(1), 1);
  EXPECT_EQ(combo.SelectString(2, L"r"), 3);   // starts after index 2
  EXPECT_EQ(combo.SelectString(3, L"r"), 2);   // wraps round
  EXPECT_EQ(combo.SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(L"x")), CB_ERR);
  EXPECT_TRUE(parent.events.empty());
  ASSERT_TRUE(userAction(combo, L"@select 1021 0"));
  EXPECT_EQ(parent.events, (Events{L"command 1021 3", L"command 1021 7", L"command 1021 1", L"command 1021 9",
                                   L"command 1021 8"}));
  combo.GetWindowText(text);
  EXPECT_EQ(text, L"E");
}

TEST(TabCtrl, UserSelectionCanBeRefused) {
  RecordingParent parent;
  CTabCtrl tab;
  tab.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), &parent, 300);
  tab.InsertItem(0, L"矩形");
  tab.InsertItem(1, L"圆形");
  parent.answer = 1;
  ASSERT_TRUE(userAction(tab, L"@select 300 圆形"));
  EXPECT_EQ(tab.GetCurSel(), 0);
  parent.answer = 0;
  ASSERT_TRUE(userAction(tab, L"@select 300 1"));
  EXPECT_EQ(tab.GetCurSel(), 1);
  EXPECT_EQ(parent.events.back(), L"300 TCN_SELCHANGE");
}

TEST(ProgressCtrl, RangeClampsAndStepWraps) {
  RecordingParent parent;
  CProgressCtrl bar;
  bar.Create(WS_CHILD | WS_VISIBLE | PBS_SMOOTH, CRect(0, 0, 100, 10), &parent, 1);
  bar.SetRange(0, 20);
  bar.SetStep(15);
  EXPECT_EQ(bar.SetPos(50), 0);
  EXPECT_EQ(bar.GetPos(), 20);
  bar.SetPos(10);
  bar.StepIt();
  EXPECT_EQ(bar.GetPos(), 5);
}

}  // namespace

TEST(TreeCtrl, DoubleAndRightClicksByScript) {
  RecordingParent parent;
  CTreeCtrl tree;
  tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS, CRect(0, 0, 200, 200), &parent, 1035);
  HTREEITEM a = tree.InsertItem(L"平面");
  tree.InsertItem(L"园林绿化", a);
  std::wstring whyNot;
  KorvelAction twice{L"dblclick", L"1035 平面"};
  ASSERT_TRUE(tree.korvelUserAction(twice, {L"1035", L"平面"}, whyNot)) << whyNot;
  EXPECT_EQ(tree.GetSelectedItem(), a);
  EXPECT_TRUE(tree.GetItemState(a, TVIS_EXPANDED) & TVIS_EXPANDED);
  EXPECT_NE(std::find(parent.events.begin(), parent.events.end(), L"1035 NM_DBLCLK"), parent.events.end());
  // A second double click collapses it again, told to the parent as an expansion is.
  parent.events.clear();
  ASSERT_TRUE(tree.korvelUserAction(twice, {L"1035", L"平面"}, whyNot));
  EXPECT_FALSE(tree.GetItemState(a, TVIS_EXPANDED) & TVIS_EXPANDED);
  const auto dbl = std::find(parent.events.begin(), parent.events.end(), L"1035 NM_DBLCLK");
  ASSERT_NE(dbl, parent.events.end());
  EXPECT_EQ(Events(dbl + 1, parent.events.end()), (Events{L"1035 TVN_ITEMEXPANDING", L"1035 TVN_ITEMEXPANDED"}));
  // A right press does not move the selection.
  tree.SelectItem(nullptr);
  KorvelAction right{L"rclick", L"1035 平面/园林绿化"};
  ASSERT_TRUE(tree.korvelUserAction(right, {L"1035", L"平面/园林绿化"}, whyNot));
  EXPECT_EQ(tree.GetSelectedItem(), nullptr);
  EXPECT_FALSE(tree.korvelUserAction(right, {L"1035", L"立面"}, whyNot));
}

TEST(TreeCtrl, PathsReachTextsHoldingSeparators) {
  RecordingParent parent;
  CTreeCtrl tree;
  tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200), &parent, 1035);
  HTREEITEM root = tree.InsertItem(L"平面");
  HTREEITEM odd = tree.InsertItem(L"a/b ..\\c", root);
  HTREEITEM a = tree.InsertItem(L"a", root);
  HTREEITEM b = tree.InsertItem(L"b", a);
  EXPECT_EQ(tree.korvelFindPath(L"平面/a/b ..\\c"), odd);
  EXPECT_EQ(tree.korvelFindPath(L"平面\\a/b"), b);
  EXPECT_EQ(tree.korvelFindPath(L"平面/A/B"), b);
  EXPECT_EQ(tree.korvelFindPath(L"平面/a/c"), nullptr);
}

#include "ui/dialog_view.h"

namespace {

// What a user sees of a tree: the roots and the children of open branches,
// the chosen item marked; of a list view, its rows, a long list cut with the
// count of the rest; of a hidden control, nothing.
TEST(ShownLines, TreesShowTheirOpenBranchesAndListsTheirRows) {
  RecordingParent parent;
  CTreeCtrl tree;
  tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200), &parent, 1035);
  HTREEITEM trees = tree.InsertItem(L"乔木");
  tree.InsertItem(L"松树", trees);
  HTREEITEM cypress = tree.InsertItem(L"柏树", trees);
  HTREEITEM shrubs = tree.InsertItem(L"灌木");
  tree.InsertItem(L"黄杨", shrubs);
  EXPECT_EQ(korvel_ui::shownLines(tree), (Events{L"+ 乔木", L"+ 灌木"}));
  tree.Expand(trees, TVE_EXPAND);
  tree.SelectItem(cypress);
  EXPECT_EQ(korvel_ui::shownLines(tree), (Events{L"- 乔木", L"  松树", L"  > 柏树", L"+ 灌木"}));

  CListCtrl list;
  list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 200, 100), &parent, 203);
  list.InsertColumn(0, L"名称");
  list.InsertColumn(1, L"数量");
  for (int i = 0; i < 25; ++i) {
    list.InsertItem(i, (L"树" + std::to_wstring(i)).c_str());
    list.SetItemText(i, 1, std::to_wstring(i * 2).c_str());
  }
  list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
  const Events rows = korvel_ui::shownLines(list);
  ASSERT_EQ(rows.size(), 21u);
  EXPECT_EQ(rows[0], L"树0 | 0");
  EXPECT_EQ(rows[1], L"> 树1 | 2");
  EXPECT_EQ(rows[19], L"树19 | 38");
  EXPECT_EQ(rows[20], L"... 5 more");

  list.ShowWindow(SW_HIDE);
  EXPECT_TRUE(korvel_ui::shownLines(list).empty());
}

// A cell or text of two lines is shown on one line of its own control.
TEST_F(GridFixture, CellsOfTwoLinesShowOnOneLine) {
  grid.SetItemText(0, 1, L"占地面积m2\r\n原有");
  grid.SetItemText(0, 2, L"建筑面积m2\n新建");
  EXPECT_EQ(korvel_ui::shownLines(grid),
            (Events{L" | 占地面积m2 原有 | 建筑面积m2 新建 | ", L" | old |  | ", L" |  |  | "}));
}

}  // namespace

namespace {

struct EditSetting {
  DWORD style;
  UINT limit;
  const wchar_t* typed;
  const wchar_t* after;
  bool taken;
};

class EditUserSetting : public testing::TestWithParam<EditSetting> {};

// A box that does not take a text whole (a filter dropped characters, the
// limit cut it) refuses it and keeps what it had.
TEST_P(EditUserSetting, IsTakenWholeOrNotAtAll) {
  const EditSetting& t = GetParam();
  RecordingParent parent;
  CEdit edit;
  edit.Create(WS_CHILD | WS_VISIBLE | t.style, CRect(0, 0, 80, 20), &parent, 1001);
  edit.SetLimitText(t.limit);
  edit.SetWindowText(L"42");
  const auto action = korvelParseAction(std::wstring(L"@set 1001 ") + t.typed);
  ASSERT_TRUE(action);
  std::wstring whyNot;
  EXPECT_EQ(edit.korvelUserAction(*action, {L"1001", t.typed}, whyNot), t.taken) << whyNot;
  CString text;
  edit.GetWindowText(text);
  EXPECT_EQ(text.str(), t.after);
  if (t.taken) return;
  const std::wstring held = t.style & ES_NUMBER ? L"12" : L"ab";
  EXPECT_EQ(whyNot, L"the field cannot take \"" + std::wstring(t.typed) + L"\" (it would hold \"" + held +
                        L"\"); it keeps \"42\"");
}

INSTANTIATE_TEST_SUITE_P(Table, EditUserSetting,
                         testing::Values(EditSetting{0, 0, L"路 1", L"路 1", true},
                                         EditSetting{ES_NUMBER, 0, L"17", L"17", true},
                                         EditSetting{ES_NUMBER, 0, L"1e2", L"42", false},
                                         EditSetting{0, 2, L"abc", L"42", false}));

}  // namespace
