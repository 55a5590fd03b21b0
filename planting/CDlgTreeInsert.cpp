/*
 * Lets the user pick a tree drawing, from the library or from the list of earlier picks, and
 * passes it to InsertTree. The list is kept in TarvoSoftData as treeFiles, treeNames and
 * treeCrownDiameters, matched by index, so an insertion or removal has to treat them together.
 * OnBrowseLibrary and OnSelectTree set both the preview and m_strTreeName; OnOK takes the path
 * from the preview and the block name from m_strTreeName, so those two must change together.
 */
#include "planting/CDlgTreeInsert.h"

#include "blocklib/library_pick.h"
#include "common/dialog_frame.h"
#include "planting/AsdkDataManager.h"
#include "planting/TarvoSoftResources.h"
#include "planting/TreeInsertCommand.h"
#include "planting/resource.h"
#include "ui/ddx.h"
#include "ui/file.h"
#include "ui/message_box.h"
#include "win/files.h"

CDlgTreeInsert::CDlgTreeInsert(CWnd* pParent) : CAcUiDialog(IDD_TREEINSERT, pParent) {
  MapCommand(IDC_TREEINSERT_BROWSE, &CDlgTreeInsert::OnBrowseLibrary);
  MapCommand(IDC_TREEINSERT_CLEAR, &CDlgTreeInsert::OnClearList);
  MapControl(LBN_SELCHANGE, IDC_TREEINSERT_LIST, &CDlgTreeInsert::OnSelectTree);
  MapMessage(WM_LBUTTONDOWN, &CDlgTreeInsert::OnLButtonDownMessage);
}

void CDlgTreeInsert::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  DialogTemplate t;
  t.id = IDD_TREEINSERT;
  t.caption = L"树木插入";
  t.cx = 260;
  t.cy = 150;
  t.controls = {
      {0xffff, ControlKind::Static, L"树名:", kChild, 7, 9, 22, 8},
      {IDC_TREEINSERT_PATH, ControlKind::Edit, L"", kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 31, 7, 200, 13},
      {IDC_TREEINSERT_BROWSE, ControlKind::PushButton, L"...", kChild | WS_TABSTOP, 235, 7, 18, 13},
      {IDC_TREEINSERT_LIST, ControlKind::ListBox, L"", kChild | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_SORT | LBS_NOTIFY,
       7, 26, 120, 95},
      {IDC_TREEINSERT_PREVIEW, ControlKind::Static, L"", kChild | SS_NOTIFY, 133, 26, 120, 95},
      {IDOK, ControlKind::PushButton, L"插入", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 30, 128, 50, 15},
      {IDC_TREEINSERT_CLEAR, ControlKind::PushButton, L"清空", kChild | WS_TABSTOP, 105, 128, 50, 15},
      {IDCANCEL, ControlKind::PushButton, L"关闭", kChild | WS_TABSTOP, 180, 128, 50, 15},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgTreeInsert::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_TREEINSERT_PATH, m_editPath);
  DDX_Control(pDX, IDC_TREEINSERT_LIST, m_list);
  DDX_Control(pDX, IDC_TREEINSERT_PREVIEW, m_preview);
}

LRESULT CDlgTreeInsert::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

BOOL CDlgTreeInsert::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  const CDocData& data = TarvoSoftData();
  m_editPath.SetWindowText(data.lastTreeFile);
  // A path of four characters or fewer has no room for a name beside an extension such as ".dwg",
  // so it is not previewed.
  if (data.lastTreeFile.GetLength() > 4) m_preview.SetDwgFile(data.lastTreeFile);
  for (INT_PTR k = 0; k < data.treeFiles.GetSize(); ++k) m_list.AddString(data.treeFiles[k]);
  if (m_list.GetCount() > 0) {
    m_list.SetCurSel(0);
    m_preview.SetDwgFile(data.treeFiles[0]);
  }
  CenterWindow();
  return TRUE;
}

void CDlgTreeInsert::ChooseLibraryTree(const CString& path, const CString& treeName) {
  m_editPath.SetWindowText(path);
  // A drawing already listed is selected instead of added again; the comparison ignores case and
  // covers the length of path.
  for (int k = 0; k < m_list.GetCount(); ++k) {
    CString line;
    m_list.GetText(k, line);
    if (line.Left(path.GetLength()).CompareNoCase(path) == 0) {
      m_list.SetCurSel(k);
      return;
    }
  }
  // InsertString ignores the list's sort style, so the new line really is row 0. Selecting it by
  // code sends no LBN_SELCHANGE, which is why OnBrowseLibrary sets the preview and the name
  // itself.
  m_list.InsertString(0, path);
  m_list.SetCurSel(0);
  CDocData& data = TarvoSoftData();
  data.treeFiles.InsertAt(0, path);
  data.treeNames.InsertAt(0, treeName);
  // The crown diameters of the region layout stay matched to their drawings: a new drawing has none yet.
  if (data.treeCrownDiameters.length() > 0) data.treeCrownDiameters.insertAt(0, 0.0);
}

void CDlgTreeInsert::OnBrowseLibrary() {
  CString current;
  m_editPath.GetWindowText(current);
  BeginEditorCommand();
  ShowWindow(SW_HIDE);
  {
    // The inner braces end the resource scope before the editor command is completed and the
    // dialog shown again. Without a pick, list and preview stay unchanged.
    TarvoSoftResourceScope resources;
    if (const std::optional<LibraryPick> pick = PickLibraryDrawing(current, kTreeCategories, L"树木插入")) {
      ChooseLibraryTree(pick->dwg, pick->name);
      m_preview.SetDwgFile(pick->dwg);
      m_strTreeName = pick->name;
    }
  }
  CompleteEditorCommand();
  ShowWindow(SW_SHOW);
}

void CDlgTreeInsert::OnSelectTree() {
  const int at = m_list.GetCurSel();
  if (at < 0) return;
  CString path;
  m_list.GetText(at, path);
  m_editPath.SetWindowText(path);
  m_preview.SetDwgFile(path);
  const CDocData& data = TarvoSoftData();
  m_strTreeName.Empty();
  // The list box is sorted, so its row is no index into treeFiles and the path is looked up
  // instead. If treeNames is shorter, the name stays empty and OnOK derives one from the file.
  for (INT_PTR k = 0; k < data.treeFiles.GetSize(); ++k)
    if (data.treeFiles[k] == path) {
      if (k < data.treeNames.GetSize()) m_strTreeName = data.treeNames[k];
      break;
    }
}

void CDlgTreeInsert::OnClearList() {
  m_list.ResetContent();
  CDocData& data = TarvoSoftData();
  data.treeFiles.RemoveAll();
  data.treeNames.RemoveAll();
  data.treeCrownDiameters.removeAll();
  m_preview.SetDwgFile(L"");
  m_editPath.SetWindowText(L"");
  data.lastTreeFile.Empty();
}

void CDlgTreeInsert::OnOK() {
  const CString path = m_preview.GetDwgFile();
  if (path.IsEmpty()) {
    m_preview.SetFocus();
    return;
  }
  // Mode 0 tests existence alone, not read permission.
  if (_waccess(path, 0) != 0) {
    MessageBox(L"对应的Dwg文件不存在!", L"插入图块", MB_OK);
    return;
  }
  TarvoSoftData().lastTreeFile = path;
  CString blockName = m_strTreeName;
  if (blockName.IsEmpty()) {
    const int slash = korvelLastFolderSeparator(path);
    if (slash < 0) return;
    // For "trees\oak.dwg" the separator is at 5, Mid(6) gives "oak.dwg", and dropping 4 of its 7
    // characters leaves "oak". This relies on a three-letter extension.
    blockName = path.Mid(slash + 1);
    blockName = blockName.Left(blockName.GetLength() - 4);
  }
  // The dialog is ended before the insertion starts; path and blockName are local copies, so they
  // no longer depend on the controls.
  CAcUiDialog::OnOK();
  InsertTree(path, blockName);
}
