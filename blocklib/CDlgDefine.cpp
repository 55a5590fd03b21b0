/*
 * Runs a dialog that picks a category through three dependent drop-down lists: root, level 1 and
 * level 2. A change in one of the upper lists refills what lies below it from the catalogue of the
 * chosen root. m_arrIds ties the lists together: entry i is the ID of the level-1 category at
 * position i, and the level-2 names are looked up by that ID. OK copies the three texts into the
 * public strings and closes only when none of them is empty.
 */
#include "blocklib/CDlgDefine.h"

#include "blocklib/CBlockLibraryDatabase.h"
#include "blocklib/resource.h"
#include "blocklib/dialog_support.h"
#include "blocklib/library_tree.h"
#include "common/install_path.h"
#include "ui/ddx.h"

namespace {

void addNames(CComboBox& combo, const CStringArray& names) {
  for (INT_PTR i = 0; i < names.GetSize(); ++i) combo.AddString(names[i]);
  // Selecting from code sends no CBN_SELCHANGE, so whoever fills a list must also fill the one
  // below it.
  if (combo.GetCount() > 0) combo.SetCurSel(0);
}

}  // namespace

CDlgDefine::CDlgDefine(CWnd* pParent) : CAcUiDialog(IDD_DEFINE, pParent) {
  MapMessage(WM_LBUTTONDOWN, &CDlgDefine::OnLButtonDownMessage);
  MapControl(CBN_SELCHANGE, IDC_ROOT, &CDlgDefine::OnSelChangeRoot);
  MapControl(CBN_SELCHANGE, IDC_LEVEL1, &CDlgDefine::OnSelChangeLevel1);
  MapControl(CBN_SELCHANGE, IDC_LEVEL2, &CDlgDefine::OnSelChangeLevel2);
}

void CDlgDefine::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kList = kChild | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST;
  DialogTemplate t;
  t.id = IDD_DEFINE;
  t.caption = L"自定义...";
  t.cx = 150;
  t.cy = 96;
  // Level 1 has no CBS_SORT because its positions must match m_arrIds; level 2 is used by its text
  // alone and may be sorted. A combo's height of 80 includes its dropped-down part.
  t.controls = {
      {0xffff, ControlKind::Static, L"", kChild | WS_BORDER, 5, 5, 140, 62},
      {0xffff, ControlKind::Static, L"根级:", kChild, 12, 14, 24, 10},
      {IDC_ROOT, ControlKind::ComboBox, L"", kList, 40, 12, 98, 80, {L"平面", L"立面", L"三维"}},
      {0xffff, ControlKind::Static, L"一级:", kChild, 12, 32, 24, 10},
      {IDC_LEVEL1, ControlKind::ComboBox, L"", kList, 40, 30, 98, 80},
      {0xffff, ControlKind::Static, L"二级:", kChild, 12, 50, 24, 10},
      {IDC_LEVEL2, ControlKind::ComboBox, L"", kList | CBS_SORT, 40, 48, 98, 80},
      {IDOK, ControlKind::PushButton, L"确定", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 20, 74, 48, 15},
      {IDCANCEL, ControlKind::PushButton, L"取消", kChild | WS_TABSTOP, 82, 74, 48, 15},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgDefine::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDOK, m_btnOK);
  DDX_Control(pDX, IDCANCEL, m_btnCancel);
  DDX_Control(pDX, IDC_LEVEL1, m_cmbLevel1);
  DDX_Control(pDX, IDC_LEVEL2, m_cmbLevel2);
  DDX_Control(pDX, IDC_ROOT, m_cmbRoot);
}

LRESULT CDlgDefine::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

BOOL CDlgDefine::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  // The base call must come first, as it binds the controls. m_strRoot is then set by hand to the
  // name of entry 0.
  m_cmbRoot.SetCurSel(0);
  m_strRoot = L"平面";
  CString install;
  GetInstallPath(install);
  m_strDatabasePath = install + L"Database\\";
  FillLevel1Combo(m_strRoot);
  CenterWindow(GetParent());
  return TRUE;
}

void CDlgDefine::FillLevel1Combo(CString root) {
  CBlockLibraryDatabase db;
  m_cmbLevel1.ResetContent();
  m_cmbLevel2.ResetContent();
  CString path;
  path.Format(L"%s%s.mdb", m_strDatabasePath.GetString(), root.GetString());
  if (!db.OpenMdb(path)) return;
  m_arrIds.removeAll();
  CStringArray names;
  if (db.GetIdsAndNames(kLevel1Table, m_arrIds, names)) {
    addNames(m_cmbLevel1, names);
    CStringArray level2;
    // Level 1 now stands at entry 0, so the children of m_arrIds[0] belong in the level-2 list.
    if (m_arrIds.length() > 0 && db.GetNamesByParentId(kLevel2Table, m_arrIds[0], level2)) addNames(m_cmbLevel2, level2);
  }
  db.CloseConnection();
}

// The text only tells whether something is chosen. The parent's ID comes from the list position,
// so two level-1 categories of the same name still get their own children.
void CDlgDefine::FillLevel2Combo(CString level1) {
  if (m_arrIds.isEmpty()) {
    m_cmbRoot.SetFocus();
    return;
  }
  level1.Trim();
  if (level1.IsEmpty()) {
    m_cmbLevel1.SetFocus();
    return;
  }
  m_cmbLevel2.ResetContent();
  CBlockLibraryDatabase db;
  CString path;
  path.Format(L"%s%s.mdb", m_strDatabasePath.GetString(), WindowTextOf(m_cmbRoot).GetString());
  if (!db.OpenMdb(path)) return;
  const int at = m_cmbLevel1.GetCurSel();
  CStringArray names;
  // GetCurSel gives -1 without a selection, which must not index m_arrIds.
  if (at >= 0 && at < m_arrIds.length() && db.GetNamesByParentId(kLevel2Table, m_arrIds[at], names))
    addNames(m_cmbLevel2, names);
  db.CloseConnection();
}

void CDlgDefine::OnSelChangeRoot() { FillLevel1Combo(WindowTextOf(m_cmbRoot)); }

void CDlgDefine::OnSelChangeLevel1() { FillLevel2Combo(WindowTextOf(m_cmbLevel1)); }

void CDlgDefine::OnOK() {
  m_strRoot = WindowTextOf(m_cmbRoot);
  m_strLevel1 = WindowTextOf(m_cmbLevel1);
  m_strLevel2 = WindowTextOf(m_cmbLevel2);
  // The three arrays run in parallel from the root down, so the topmost empty level is the one
  // reported, and the dialog stays open.
  CComboBox* lists[] = {&m_cmbRoot, &m_cmbLevel1, &m_cmbLevel2};
  const CString* names[] = {&m_strRoot, &m_strLevel1, &m_strLevel2};
  const wchar_t* const missing[] = {L"没有根级", L"没有一级", L"没有二级"};
  for (int i = 0; i < 3; ++i)
    if (names[i]->IsEmpty()) return korvelRefuseOk(*lists[i], missing[i]);
  EndDialog(IDOK);
}
