/*
 * Lets the user choose a folder and categories, then runs the copy on a worker thread. The root
 * list's text picks the .mdb file, its level-1 names fill the second list, and the children of the
 * selected level-1 id fill the third. OnStart checks the input, fills in the worker's fields and
 * starts it. From then on the worker's messages drive the dialog: progress while it copies, then
 * done or failed, both of which end the dialog. Cancel stops the worker and waits for it before
 * the dialog ends.
 */
#include "install/libtool/CPinnowDlg.h"

#include <algorithm>

#include "ui/ddx.h"
#include "ui/file.h"
#include "ui/message_box.h"
#include "ui/resources.h"
#include "install/common/count_files.h"
#include "install/common/folder_text.h"
#include "win/paths.h"

namespace {

void addItems(CComboBox& combo, const CStringArray& items) {
  for (INT_PTR i = 0; i < items.GetSize(); ++i) combo.AddString(items[i].GetString());
  // The first item is selected so that OnStart finds a choice. SetCurSel sends no CBN_SELCHANGE,
  // which is why FillLevelLists loads the level-2 list itself.
  if (items.GetSize() > 0) combo.SetCurSel(0);
}

CString textOf(const CComboBox& combo) {
  CString text;
  combo.GetWindowText(text);
  return text;
}

}  // namespace

CPinnowDlg::CPinnowDlg(CWnd* pParent) : CDialog(IDD_PINNOW, pParent) {
  MapControl(CBN_SELCHANGE, IDC_PINNOW_ROOT, &CPinnowDlg::OnSelchangeRoot);
  MapControl(CBN_SELCHANGE, IDC_PINNOW_LEVEL1, &CPinnowDlg::OnSelchangeLevel1);
  MapCommand(IDC_PINNOW_BROWSE, &CPinnowDlg::OnBrowse);
  MapCommand(IDC_PINNOW_START, &CPinnowDlg::OnStart);
  MapMessage(WM_LIBCOPY_PROGRESS, &CPinnowDlg::OnCopyProgress);
  MapMessage(WM_LIBCOPY_DONE, &CPinnowDlg::OnCopyDone);
  MapMessage(WM_LIBCOPY_FAILED, &CPinnowDlg::OnCopyFailed);
}

void CPinnowDlg::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  // CBS_SORT must stay out: LoadLevel2List uses the position in the level-1 list as an index into
  // m_level1Ids, so the items have to keep the order in which they were added.
  constexpr DWORD kList = kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
  DialogTemplate t;
  t.id = IDD_PINNOW;
  t.caption = L"KORVEL工具之-----Pinnow";
  t.cx = 325;
  t.cy = 115;
  // Start and Cancel share one rectangle, as one of them is hidden while the other shows:
  // OnInitDialog hides Cancel, OnStart swaps the two and ShowIdle swaps them back. The root list's
  // texts are also file names, since OpenRootCatalogue puts them into the path.
  t.controls = {
      {0xffff, ControlKind::GroupBox, L"Pinnow", kChild | BS_GROUPBOX, 7, 3, 311, 105},
      {0xffff, ControlKind::Static, L"添加目录:", kChild, 16, 18, 40, 10},
      {IDC_PINNOW_FOLDER, ControlKind::Edit, L"", kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 58, 16, 220, 13},
      {IDC_PINNOW_BROWSE, ControlKind::PushButton, L"...", kChild | WS_TABSTOP, 282, 16, 26, 13},
      {0xffff, ControlKind::Static, L"根级:", kChild, 16, 40, 24, 10},
      {IDC_PINNOW_ROOT, ControlKind::ComboBox, L"", kList, 40, 38, 58, 80, {L"平面", L"立面", L"三维"}},
      {0xffff, ControlKind::Static, L"一级:", kChild, 112, 40, 24, 10},
      {IDC_PINNOW_LEVEL1, ControlKind::ComboBox, L"", kList, 136, 38, 70, 80},
      {0xffff, ControlKind::Static, L"二级:", kChild, 214, 40, 24, 10},
      {IDC_PINNOW_LEVEL2, ControlKind::ComboBox, L"", kList, 238, 38, 70, 80},
      {IDC_PINNOW_PROGRESS, ControlKind::Progress, L"", kChild | WS_BORDER | PBS_SMOOTH, 16, 60, 292, 12},
      {IDC_PINNOW_START, ControlKind::PushButton, L"开始", kChild | WS_TABSTOP, 256, 84, 52, 15},
      {IDCANCEL, ControlKind::PushButton, L"取消", kChild | WS_TABSTOP, 256, 84, 52, 15},
      {IDC_PINNOW_STATUS, ControlKind::Static, L"", kChild, 16, 86, 230, 10},
  };
  korvelAddDialogTemplate(module, std::move(t));
  korvelAddString(module, IDS_CHOOSE_FOLDER, L"选择目录");
}

void CPinnowDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_PINNOW_FOLDER, m_editFolder);
  DDX_Control(pDX, IDC_PINNOW_ROOT, m_comboRoot);
  DDX_Control(pDX, IDC_PINNOW_LEVEL1, m_comboLevel1);
  DDX_Control(pDX, IDC_PINNOW_LEVEL2, m_comboLevel2);
  DDX_Control(pDX, IDC_PINNOW_PROGRESS, m_progress);
  DDX_Control(pDX, IDC_PINNOW_START, m_btnStart);
  DDX_Control(pDX, IDCANCEL, m_btnCancel);
  DDX_Control(pDX, IDC_PINNOW_STATUS, m_status);
}

BOOL CPinnowDlg::OnInitDialog() {
  // The base call comes first because it attaches the control members through DoDataExchange, and
  // the lines below use them.
  CDialog::OnInitDialog();
  m_strDatabasePath = m_strInstallPath + L"Database\\";
  // Must come before FillLevelLists, which reads the root list's text to find the catalogue.
  m_comboRoot.SetCurSel(0);
  m_btnCancel.ShowWindow(SW_HIDE);
  FillLevelLists();
  return TRUE;
}

bool CPinnowDlg::OpenRootCatalogue() {
  CString path;
  path.Format(L"%s%s.mdb", m_strDatabasePath.GetString(), textOf(m_comboRoot).GetString());
  return m_database.Open(path);
}

void CPinnowDlg::FillLevelLists() {
  // Both lists are emptied before the catalogue is opened, so a failed open leaves no categories
  // of another root, and OnStart stops at the empty level-1 list.
  m_comboLevel1.ResetContent();
  m_comboLevel2.ResetContent();
  if (!OpenRootCatalogue()) return;
  CStringArray names;
  if (m_database.ReadIdsAndNames(L"一级关联", m_level1Ids, names) && names.GetSize() > 0) {
    addItems(m_comboLevel1, names);
    CStringArray children;
    // The first id belongs with the first name, which addItems has just selected.
    if (m_level1Ids.GetSize() > 0 && m_database.ReadNamesByParent(L"二级关联", m_level1Ids[0], children))
      addItems(m_comboLevel2, children);
  }
  m_database.Close();
}

void CPinnowDlg::OnSelchangeRoot() { FillLevelLists(); }

void CPinnowDlg::OnSelchangeLevel1() { LoadLevel2List(textOf(m_comboLevel1)); }

// The text serves just to refuse an empty choice; the id comes from the list position. It is taken
// by value because Trim changes it.
void CPinnowDlg::LoadLevel2List(CString level1) {
  if (m_level1Ids.GetSize() == 0) {
    GotoDlgCtrl(&m_comboRoot);
    return;
  }
  level1.Trim();
  if (level1.IsEmpty()) {
    GotoDlgCtrl(&m_comboLevel1);
    return;
  }
  m_comboLevel2.ResetContent();
  if (!OpenRootCatalogue()) return;
  const int index = m_comboLevel1.GetCurSel();
  CStringArray children;
  // GetCurSel gives -1 when nothing is selected. The upper bound is needed because NULL ids are
  // skipped, so there may be fewer ids than names.
  if (index >= 0 && index < m_level1Ids.GetSize() &&
      m_database.ReadNamesByParent(L"二级关联", m_level1Ids[index], children))
    addItems(m_comboLevel2, children);
  m_database.Close();
}

void CPinnowDlg::OnBrowse() {
  CString initial;
  m_editFolder.GetWindowText(initial);
  m_browser.SetOwner(nullptr);
  m_browser.SetTitle(IDS_CHOOSE_FOLDER);
  m_browser.SetInitialSelection(initial);
  // A cancelled choice leaves the typed folder as it was.
  if (m_browser.SelectFolder()) m_editFolder.SetWindowText(m_browser.GetSelectedFolder().GetString());
}

int CPinnowDlg::CountFiles(CString folder, bool descend) { return CountFolderFiles(folder, descend); }

int CPinnowDlg::CountEntries(const CString& folder) { return CountFolderFiles(folder, true, true); }

// The checks come before any change to the buttons or the worker, and a missing entry moves the
// focus to its control.
void CPinnowDlg::OnStart() {
  if (textOf(m_comboRoot).IsEmpty()) return GotoDlgCtrl(&m_comboRoot);
  if (textOf(m_comboLevel1).IsEmpty()) return GotoDlgCtrl(&m_comboLevel1);
  if (textOf(m_comboLevel2).IsEmpty()) return GotoDlgCtrl(&m_comboLevel2);
  m_editFolder.GetWindowText(m_strFolder);
  if (m_strFolder.IsEmpty()) return GotoDlgCtrl(&m_editFolder);
  // The folder as the user typed it, its names separated by "\\" or "/".
  CString folder = m_strFolder;
  while (folder.GetLength() > 1 && korvelIsFolderSeparator(folder[folder.GetLength() - 1])) folder = folder.Left(folder.GetLength() - 1);
  // "D:\parts\doors\" has lost its trailing separator by now, so slash is 8 and the sub-folder is
  // "doors". "C:\" has become "C:", which holds no separator and is refused, as is a bare "doors".
  const int slash = korvelLastFolderSeparator(folder);
  if (slash < 0) return GotoDlgCtrl(&m_editFolder);
  m_strSubFolder = folder.Mid(slash + 1);
  // A folder named "." or ".." would lead the copy out of 图库.
  if (m_strSubFolder == L"." || m_strSubFolder == L"..") return GotoDlgCtrl(&m_editFolder);
  CString target = m_strInstallPath + L"图库\\";
  // A folder itself named 图库 is merged into the library's root instead of becoming 图库\图库. The
  // empty sub-folder then also keeps the prefix out of the catalogue paths.
  if (m_strSubFolder == L"图库") {
    m_strSubFolder.Empty();
  } else {
    target += m_strSubFolder + L"\\";
  }
  const CString source = folder + L"\\";
  // FillLevelLists has closed the connection, but the flag from the last Open still tells whether
  // it succeeded. The worker's copy takes the flag along, and its queries test it.
  if (!m_database.IsOpen()) return;
  m_btnStart.ShowWindow(SW_HIDE);
  m_btnCancel.ShowWindow(SW_SHOW);
  // One step per entry the copy reports, at every depth, so the bar ends at 100%.
  m_progress.SetShowText(true);
  m_progress.SetRange(0, CountEntries(source));
  m_progress.SetStep(1);
  // The worker reads these fields without a lock, so they must be set before CreateThread.
  m_thread.m_strSource = source;
  m_thread.m_strTarget = target;
  m_thread.m_database = m_database;
  m_thread.m_strCategory = textOf(m_comboLevel2);
  m_thread.m_strSubFolder = m_strSubFolder;
  m_thread.m_pMainWnd = this;
  // The thread object is a member of the dialog and must not delete itself when it ends.
  m_thread.m_bAutoDelete = FALSE;
  m_bStarted = m_thread.CreateThread() != FALSE;
}

void CPinnowDlg::ShowIdle() {
  m_btnStart.ShowWindow(SW_SHOW);
  m_btnCancel.ShowWindow(SW_HIDE);
  CString status;
  status.Format(L"%d%% ...", 0);
  m_status.SetWindowText(status.GetString());
  m_progress.SetPos(0);
}

void CPinnowDlg::OnCancel() {
  // m_bStarted is false when the dialog is closed without a copy, so nothing is recorded then. The
  // worker holds a pointer to this dialog, hence the wait before EndDialog.
  if (m_bStarted) m_thread.StopAndRecord();
  m_btnStart.ShowWindow(SW_SHOW);
  m_btnCancel.ShowWindow(SW_HIDE);
  EndDialog(IDCANCEL);
}

LRESULT CPinnowDlg::OnCopyProgress(WPARAM, LPARAM lParam) {
  CString status;
  // The pointer in lParam is good only during this call, so the text is formatted at once and the
  // pointer is not kept.
  status.Format(L"%s ...", reinterpret_cast<const wchar_t*>(lParam));
  m_status.SetWindowText(status.GetString());
  m_progress.StepIt();
  return 1;
}

LRESULT CPinnowDlg::OnCopyDone(WPARAM, LPARAM) {
  ShowIdle();
  // EndDialog does not destroy the window at once, so the box below can still have it as owner;
  // DoModal returns after this handler.
  EndDialog(IDOK);
  CString text;
  text.Format(L"%s 添加完成", m_strSubFolder.GetString());
  korvelMessageBox(this, text.GetString(), L"Pinnow", MB_OK);
  return 0;
}

LRESULT CPinnowDlg::OnCopyFailed(WPARAM, LPARAM) {
  // No box is shown here: the copy ended because of the user's answer in one of the worker's boxes
  // or because it was told to stop.
  ShowIdle();
  EndDialog(IDCANCEL);
  return 0;
}
