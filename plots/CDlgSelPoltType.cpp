/*
 * Lets the user choose a land-use class from a tree built out of the class catalogue, and edit
 * that catalogue from a context menu. OnInitDialog reads the data table into m_dataCodes and
 * m_dataNames once, and InsertClassItem searches these lists level by level to build the tree.
 * Afterwards an item's text is its link to the catalogue row: OK, new code and delete take the
 * code back out of it. PickPlotClass wraps the dialog for callers and copies the choice out.
 */
#include "plots/CDlgSelPoltType.h"

#include "common/dialog_frame.h"
#include "common/install_path.h"
#include "ed/display.h"
#include "plots/CDlgCreatePlotNo.h"
#include "plots/PlotResources.h"
#include "ui/ddx.h"
#include "ui/dialog_template.h"
#include "ui/message_box.h"

namespace {

const PlotTemplateRegistration registration(&CDlgSelPoltType::AddTemplate);

CString ItemTextOf(const CString& code, const CString& name) {
  CString text;
  // Readers split at the first colon, so the code itself must hold none: "R1:居住" gives back "R1".
  text.Format(L"%s:%s", code.GetString(), name.GetString());
  return text;
}

}  // namespace

CDlgSelPoltType::CDlgSelPoltType(CWnd* pParent) : CAcUiDialog(IDD, pParent) {
  MapMessage(WM_LBUTTONDOWN, &CDlgSelPoltType::OnLButtonDownMessage);
}

void CDlgSelPoltType::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  DialogTemplate t;
  t.id = IDD;
  t.caption = L"请选择地块类别";
  t.cx = 145;
  t.cy = 223;
  t.controls = {
      {IDC_TREE, ControlKind::TreeView, L"",
       kChild | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT, 7, 7, 131, 186},
      {IDOK, ControlKind::PushButton, L"确定", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 14, 201, 50, 14},
      {IDCANCEL, ControlKind::PushButton, L"取消", kChild | WS_TABSTOP, 81, 201, 50, 14},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgSelPoltType::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDOK, m_btnOK);
  DDX_Control(pDX, IDCANCEL, m_btnCancel);
  DDX_Control(pDX, IDC_TREE, m_tree);
}

LRESULT CDlgSelPoltType::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

BOOL CDlgSelPoltType::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  m_strDataTable = m_strLandKind == L"城市用地" ? kPlotCityTable : kPlotVillageTable;
  GetInstallPath(m_strInstallPath);
  CStringArray mainCodes, mainNames;
  // The order counts: the database is opened first, and both data lists are complete before an
  // item is inserted, since InsertClassItem looks children up in them.
  if (!m_db.OpenMdb(m_strInstallPath + kPlotClassCatalogue) ||
      !m_db.ReadCodesAndNames(kPlotMainTable, mainCodes, mainNames) ||
      !m_db.ReadCodesAndNames(m_strDataTable, m_dataCodes, m_dataNames)) {
    // A catalogue that cannot be read has been named: there is nothing to choose from, so the picker does not stay.
    if (m_db.IsUnreadable()) EndDialog(IDCANCEL);
    return TRUE;
  }
  acedSetStatusBarProgressMeter(L"请稍候...", 0, static_cast<int>(mainCodes.GetSize()));
  for (INT_PTR i = 0; i < mainCodes.GetSize(); ++i) {
    InsertClassItem(TVI_ROOT, mainCodes[i], mainNames[i]);
    acedSetStatusBarProgressMeterPos(static_cast<int>(i));
  }
  acedRestoreStatusBar();
  CenterWindow();
  return TRUE;
}

void CDlgSelPoltType::CollectChildCodes(const CString& code, AcArray<int>& children) const {
  children.removeAll();
  for (INT_PTR i = 0; i < m_dataCodes.GetSize(); ++i) {
    const CString& candidate = m_dataCodes[i];
    // For "R", "R1" qualifies with length 2, while "R11" waits for the level of "R1".
    if (candidate.GetLength() == code.GetLength() + 1 && candidate.Find(code) >= 0) children.append(static_cast<int>(i));
  }
}

void CDlgSelPoltType::InsertClassItem(HTREEITEM parent, const CString& code, const CString& name) {
  HTREEITEM item = m_tree.InsertItem(ItemTextOf(code, name), parent, TVI_LAST);
  AcArray<int> children;
  CollectChildCodes(code, children);
  // Each level looks for codes one character longer, so the recursion stops at the latest past the
  // longest code.
  for (int child : children) InsertClassItem(item, m_dataCodes[child], m_dataNames[child]);
}

void CDlgSelPoltType::OnOK() {
  HTREEITEM item = m_tree.GetSelectedItem();
  if (!item) return;
  const CString text = m_tree.GetItemText(item);
  const int colon = text.Find(L':');
  if (colon < 0) return;
  m_strCode = text.Left(colon).Trim();
  m_strName = text.Mid(colon + 1).Trim();
  // The code's length picks the table: "R" is looked up in the main table, "R1" in the data table.
  m_db.GetClassColor(m_strCode.GetLength() == 1 ? CString(kPlotMainTable) : m_strDataTable, m_strCode, m_nColorIndex);
  EndDialog(IDOK);
}

BOOL CDlgSelPoltType::OnCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case CPoltTreeCtrl::ID_NEW_CODE:
      NewClassCode();
      break;
    case CPoltTreeCtrl::ID_NEW_MAIN:
      NewMainClass();
      break;
    case CPoltTreeCtrl::ID_DELETE_CODE:
      DeleteClassCode();
      break;
    default:
      break;
  }
  // The base class gets the command as well, after the menu action, so that OK and Cancel keep
  // working.
  return CAcUiDialog::OnCommand(wParam, lParam);
}

void CDlgSelPoltType::AddClass(int subCode, const CString& parentCode, const wchar_t* table, const wchar_t* caption,
                               HTREEITEM parent) {
  PlotResourceScope resources;
  CDlgCreatePlotNo dlg(this);
  dlg.m_bSubCode = subCode;
  dlg.m_strParentCode = parentCode;
  if (dlg.DoModal() != IDOK) return;
  if (m_db.ClassCodeExists(table, dlg.m_strCode)) {
    CString message;
    message.Format(L"<%s>地块代号已经存在!", dlg.m_strCode.GetString());
    MessageBox(message, caption, MB_OK);
    return;
  }
  // The tree gains the item just when the row was written, so the two stay in step; m_dataCodes is
  // not extended.
  if (m_db.InsertClassRow(table, dlg.m_strCode, dlg.m_strName, dlg.m_strColor) == 1)
    m_tree.InsertItem(ItemTextOf(dlg.m_strCode, dlg.m_strName), parent, TVI_LAST);
}

void CDlgSelPoltType::NewClassCode() {
  HTREEITEM item = m_tree.m_hContextItem;
  if (!item) return;
  const CString text = m_tree.GetItemText(item);
  const int colon = text.Find(L':');
  if (colon < 0) return;
  // The new code goes to the data table even below a root item, since the main table holds root
  // classes.
  AddClass(1, text.Left(colon), m_strDataTable, L"新建代号", item);
}

void CDlgSelPoltType::NewMainClass() { AddClass(0, CString(), kPlotMainTable, L"新建主项", TVI_ROOT); }

void CDlgSelPoltType::DeleteClassCode() {
  HTREEITEM item = m_tree.m_hContextItem;
  if (!item) return;
  if (MessageBox(L"是否真的删除该项?", L"删除代号", MB_YESNO) != IDYES) return;
  const CString text = m_tree.GetItemText(item);
  const int colon = text.Find(L':');
  if (colon <= 0) return;
  // Root items come from the main table, and items with a parent from the data table.
  const CString table = m_tree.GetParentItem(item) ? m_strDataTable : CString(kPlotMainTable);
  if (m_db.DeleteClassRow(table, text.Left(colon)) == 1) {
    m_tree.DeleteItem(item);
    // The handle died with the item; once cleared, a later menu command stops at its null test.
    m_tree.m_hContextItem = nullptr;
  }
}

int PickPlotClass(CAcUiDialog& caller, const CString* landKind, PickedPlotClass& picked) {
  caller.BeginEditorCommand();
  caller.ShowWindow(SW_HIDE);
  int chosen = 0;
  {
    PlotResourceScope resources;
    CDlgSelPoltType picker(&caller);
    if (landKind) picker.m_strLandKind = *landKind;
    if (picker.DoModal() == IDOK) {
      // Copied before the block ends, because the picker and its strings die there; after a cancel
      // `picked` is left as it came.
      picked.code = picker.m_strCode;
      picked.name = picker.m_strName;
      picked.colorIndex = picker.m_nColorIndex;
      chosen = 1;
    }
    caller.CompleteEditorCommand(TRUE);
    caller.ShowWindow(SW_SHOW);
  }
  return chosen;
}
