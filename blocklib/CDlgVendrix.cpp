/*
 * Drives the library browser: it fills a tree from the catalogues step by step and shows the
 * current category's drawings as thumbnails and a big preview. A double-click loads the children
 * of an empty tree item; selecting a block reloads its category's lists and shows the drawings
 * from that block on. The name, drawing and slide lists run in parallel, and a leaf's item data
 * gives its position in them, so tree and lists must keep the same order. One connection is shared
 * by all reads and is switched when an item under another root is used. The same class serves a
 * selection-only form, which has its own control IDs and no editing commands.
 */
#include "blocklib/CDlgVendrix.h"

#include <algorithm>

#include "base/ArkFind.h"
#include "blocklib/resource.h"
#include "blocklib/dialog_support.h"
#include "blocklib/library_tree.h"
#include "common/install_path.h"
#include "ui/ddx.h"
#include "ui/message_box.h"
#include "win/files.h"

namespace {

// Each name is also the file name of its catalogue, and the order is that of m_hRoots, on which
// SelectCategoryPath relies.
constexpr const wchar_t* kRootNames[] = {L"平面", L"立面", L"三维"};

// The text before the first backslash, trimmed, and what follows it; false without a backslash.
bool splitFirst(const CString& path, CString& head, CString& rest) {
  // For "平面\A\B" the head is "平面" and the rest "A\B"; a second call on the rest gives "A" and "B".
  // The rest is not trimmed, and without a backslash both outputs stay untouched.
  const int slash = path.Find(L'\\');
  if (slash < 0) return false;
  head = path.Left(slash);
  head.Trim();
  rest = path.Mid(slash + 1);
  return true;
}

}  // namespace

// The control IDs are fixed here, before the maps are built, so that the other methods work on
// either form without asking which one it is.
CDlgVendrix::CDlgVendrix(CWnd* pParent, bool selectOnly)
    : CResizableDialog(selectOnly ? IDD_VENDRIX_SELECT : IDD_VENDRIX, pParent),
      m_bSelectOnly(selectOnly),
      m_idTree(selectOnly ? IDC_SELECT_TREE : IDC_TREE),
      m_idPreview(selectOnly ? IDC_SELECT_PREVIEW : IDC_PREVIEW),
      m_idThumbFirst(selectOnly ? IDC_SELECT_THUMB_FIRST : IDC_THUMB_FIRST) {
  MapNotify(NM_DBLCLK, m_idTree, &CDlgVendrix::OnTreeDblClk);
  MapNotify(TVN_SELCHANGED, m_idTree, &CDlgVendrix::OnTreeSelChanged);
  MapCommandRange(m_idThumbFirst, m_idThumbFirst + kThumbnails - 1, &CDlgVendrix::OnThumbnailClicked);
  MapControl(STN_DBLCLK, m_idPreview, &CDlgVendrix::OnPreviewDblClk);
  MapMessage(WM_LBUTTONDOWN, &CDlgVendrix::OnLButtonDownMessage);
  // The three editing buttons exist only in the browser's template.
  if (selectOnly) return;
  MapCommand(IDC_INSERT, &CDlgVendrix::OnInsert);
  MapCommand(IDC_ADD, &CDlgVendrix::OnAdd);
  MapCommand(IDC_DELETE, &CDlgVendrix::OnDelete);
}

void CDlgVendrix::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  // Without SS_NOTIFY a static control reports no clicks or double-clicks, and the pictures could
  // not be chosen.
  constexpr DWORD kPicture = kChild | SS_NOTIFY;
  DialogTemplate t;
  t.id = IDD_VENDRIX;
  t.caption = L"Brenmoor---图库中心";
  t.cx = 500;
  t.cy = 293;
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
  t.controls = {
      {IDC_TREE, ControlKind::TreeView, L"", kChild | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | WS_BORDER | WS_TABSTOP,
       353, 0, 147, 291},
      {IDC_PREVIEW, ControlKind::Static, L"", kPicture, 89, 70, 175, 135},
  };
  const int top[4] = {1, 89, 177, 265};
  for (int i = 0; i < 4; ++i) t.controls.push_back({static_cast<int>(IDC_THUMB_FIRST) + i, ControlKind::Static, L"", kPicture, top[i], 2, 87, 67});
  // The IDs 1027 to 1034 have to continue IDC_THUMB_FIRST + 3 without a gap, because the
  // thumbnails are bound and their clicks mapped as one run of twelve IDs.
  t.controls.push_back({1027, ControlKind::Static, L"", kPicture, 1, 70, 87, 67});
  t.controls.push_back({1028, ControlKind::Static, L"", kPicture, 265, 70, 87, 67});
  t.controls.push_back({1029, ControlKind::Static, L"", kPicture, 1, 138, 87, 67});
  t.controls.push_back({1030, ControlKind::Static, L"", kPicture, 265, 138, 87, 67});
  for (int i = 0; i < 4; ++i) t.controls.push_back({1031 + i, ControlKind::Static, L"", kPicture, top[i], 206, 87, 67});
  t.controls.push_back({IDC_ADD, ControlKind::PushButton, L"増加", kChild | WS_TABSTOP, 1, 275, 87, 17});
  t.controls.push_back({IDC_DELETE, ControlKind::PushButton, L"删除", kChild | WS_TABSTOP, 89, 275, 87, 17});
  t.controls.push_back({IDC_INSERT, ControlKind::PushButton, L"插入", kChild | WS_TABSTOP, 177, 275, 87, 17});
  t.controls.push_back({IDCANCEL, ControlKind::PushButton, L"取消", kChild | WS_TABSTOP, 265, 275, 87, 17});
  korvelAddDialogTemplate(module, std::move(t));
}

// The same tree, thumbnails and preview as the browser, with the buttons "选择" and "取消" only.
void CDlgVendrix::AddSelectTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kPicture = kChild | SS_NOTIFY;
  DialogTemplate t;
  t.id = IDD_VENDRIX_SELECT;
  t.caption = L"选择";
  t.cx = 500;
  t.cy = 293;
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
  t.controls = {
      {IDC_SELECT_TREE, ControlKind::TreeView, L"",
       kChild | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | WS_BORDER | WS_TABSTOP, 353, 0, 147, 291},
      {IDC_SELECT_PREVIEW, ControlKind::Static, L"", kPicture, 89, 70, 175, 135},
  };
  // Twelve thumbnails around the preview: four above, two on each side, four below.
  constexpr int kPlaces[kThumbnails][2] = {{1, 2},   {89, 2},  {177, 2},   {265, 2},   {1, 70},    {265, 70},
                                           {1, 138}, {265, 138}, {1, 206}, {89, 206}, {177, 206}, {265, 206}};
  // The places follow the ID order of the browser's template, so thumbnail k sits at the same spot
  // in both forms.
  for (int k = 0; k < kThumbnails; ++k)
    t.controls.push_back({static_cast<int>(IDC_SELECT_THUMB_FIRST) + k, ControlKind::Static, L"", kPicture,
                          kPlaces[k][0], kPlaces[k][1], 87, 67});
  t.controls.push_back({IDOK, ControlKind::PushButton, L"选择", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 89, 275, 87, 17});
  t.controls.push_back({IDCANCEL, ControlKind::PushButton, L"取消", kChild | WS_TABSTOP, 177, 275, 87, 17});
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgVendrix::DoDataExchange(CDataExchange* pDX) {
  CResizableDialog::DoDataExchange(pDX);
  DDX_Control(pDX, m_idTree, m_tree);
  DDX_Control(pDX, m_idPreview, m_preview);
  for (int i = 0; i < kThumbnails; ++i) DDX_Control(pDX, m_idThumbFirst + i, m_thumbs[i]);
  DDX_Control(pDX, IDCANCEL, m_btnCancel);
  // The remaining buttons are not in the selection-only template, so there is nothing to bind them
  // to.
  if (m_bSelectOnly) return;
  DDX_Control(pDX, IDC_ADD, m_btnAdd);
  DDX_Control(pDX, IDC_DELETE, m_btnDelete);
  DDX_Control(pDX, IDC_INSERT, m_btnInsert);
}

BOOL CDlgVendrix::OnInitDialog() {
  CResizableDialog::OnInitDialog();
  TakeParentIcons(*this);
  // A missing value leaves the folder empty, as the installer's callers expect.
  GetInstallPath(m_strInstallPath);
  // Both paths must be set before a preset category is opened: CataloguePath builds on the install
  // folder and ShowThumbnails on the library folder.
  m_strLibraryPath = m_strInstallPath + L"图库\\";
  m_imageList.Create(IDB_TREE_IMAGES, 16, 0, RGB(255, 255, 255), 3);
  m_tree.SetImageList(&m_imageList, TVSIL_NORMAL);
  // The roots start without children; a double-click or the preset path loads them.
  for (int i = 0; i < 3; ++i) m_hRoots[i] = AppendLibraryItem(m_tree, kRootNames[i], TVI_ROOT, 0);
  m_preview.SetBackColor(0);
  for (CDWGStatic& thumb : m_thumbs) thumb.SetBackColor(0);
  // The tree stretches with the dialog, while the buttons only follow its bottom edge.
  AddAnchor(m_idTree, TOP_LEFT, BOTTOM_RIGHT);
  if (m_bSelectOnly) {
    for (UINT id : {UINT{IDOK}, UINT{IDCANCEL}}) AddAnchor(id, BOTTOM_LEFT);
  } else {
    for (UINT id : {UINT{IDC_ADD}, UINT{IDC_DELETE}, UINT{IDC_INSERT}, UINT{IDCANCEL}}) AddAnchor(id, BOTTOM_LEFT);
  }
  if (!m_strPresetPath.IsEmpty()) SelectCategoryPath(m_strPresetPath);
  CenterWindow(GetParent());
  return TRUE;
}

LRESULT CDlgVendrix::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

// Tells the kinds apart by depth and by the sign of the item data. The sign is tested before the
// depth, since a block also has a grandparent and would otherwise pass for a level-2 category.
CDlgVendrix::Kind CDlgVendrix::KindOf(HTREEITEM item) const {
  HTREEITEM parent = m_tree.GetParentItem(item);
  if (!parent) return Kind::Root;
  if (static_cast<int>(m_tree.GetItemData(item)) < 0) return Kind::Block;
  return m_tree.GetParentItem(parent) ? Kind::Level2 : Kind::Level1;
}

// Undoes the -(k + 1) of the item data: -1 gives 0 and -3 gives 2. The offset of one keeps the
// first block from having data 0 like a category. The result is a list position only for a block
// leaf.
int CDlgVendrix::BlockIndex(HTREEITEM leaf) const { return -static_cast<int>(m_tree.GetItemData(leaf)) - 1; }

CString CDlgVendrix::CataloguePath(const CString& root) const {
  CString path;
  path.Format(L"%sDatabase\\%s.mdb", m_strInstallPath.GetString(), root.GetString());
  return path;
}

HTREEITEM CDlgVendrix::RootOf(HTREEITEM item) const {
  while (HTREEITEM parent = m_tree.GetParentItem(item)) item = parent;
  return item;
}

void CDlgVendrix::OpenRootDatabase(HTREEITEM item) {
  // The open catalogue is compared by its whole path: a root name that also
  // occurs in the install folder's path must not pass for the open one.
  const CString path = CataloguePath(m_tree.GetItemText(RootOf(item)));
  if (m_db.IsConnected() && m_strOpenCatalogue == path) return;
  m_db.OpenMdb(path);
  // The path is kept only for a catalogue that really opened, so after a failure the next call
  // tries again.
  m_strOpenCatalogue = m_db.IsConnected() ? path : CString();
}

// Appends without clearing, so the root must have no children yet, or they would appear twice.
// Because the order of `names` is kept, a position in it is also a child position.
int CDlgVendrix::LoadLevel1(HTREEITEM root, CStringArray& names) {
  AcArray<int> ids;
  if (!m_db.GetIdsAndNames(kLevel1Table, ids, names)) return 0;
  for (INT_PTR i = 0; i < names.GetSize(); ++i) AppendLibraryItem(m_tree, names[i], root, ids[static_cast<int>(i)]);
  return 1;
}

int CDlgVendrix::LoadLevel2(HTREEITEM level1, CStringArray& names) {
  if (!m_db.GetNamesByParentId(kLevel2Table, static_cast<int>(m_tree.GetItemData(level1)), names)) return 0;
  // The data is 0 because a level-2 category is found by its name, which is also the type of its
  // blocks.
  for (INT_PTR i = 0; i < names.GetSize(); ++i) AppendLibraryItem(m_tree, names[i], level1, 0);
  return 1;
}

// Looks the blocks up by the category's name. When the read fails, the current category stays as
// it was. `addLeaves` must be false when the leaves are already in the tree, or they would be
// doubled.
int CDlgVendrix::LoadBlocks(HTREEITEM category, const CString& type, bool addLeaves) {
  if (!m_db.GetBlocksByType(kBlockTable, type, m_arrBlockNames, m_arrDwgFiles, m_arrSldFiles)) return 0;
  m_hCategory = category;
  m_strCategory = m_tree.GetItemText(category);
  if (!addLeaves) return 1;
  // The block at position 0 gets -1, the one at position 4 gets -5; BlockIndex turns this back.
  for (INT_PTR k = 0; k < m_arrBlockNames.GetSize(); ++k)
    AppendLibraryItem(m_tree, m_arrBlockNames[k], category, -static_cast<long>(k + 1));
  return 1;
}

// Walks the path from the root down, loading and expanding one level at a time, and stops at the
// first part that is missing or not found. What was opened until then stays open. It expects roots
// without children, since the loaders append.
void CDlgVendrix::SelectCategoryPath(CString path) {
  CString rootName, rest;
  if (!splitFirst(path, rootName, rest) || rootName.IsEmpty()) return;
  const CString catalogue = CataloguePath(rootName);
  if (_waccess(catalogue, 0) != 0 || !m_db.OpenMdb(catalogue)) return;
  // Recorded here because this opens the catalogue without OpenRootDatabase, which would otherwise
  // open it a second time.
  m_strOpenCatalogue = catalogue;
  HTREEITEM root = rootName == L"平面" ? m_hRoots[0] : rootName == L"立面" ? m_hRoots[1] : m_hRoots[2];
  CStringArray level1Names;
  if (!LoadLevel1(root, level1Names)) return;
  m_tree.Expand(root, TVE_EXPAND);

  CString level1Name, level2Name;
  // "平面\A" ends here with the level-1 categories listed but A not loaded; "平面\A\" goes one step
  // further and lists the children of A.
  if (!splitFirst(rest, level1Name, level2Name)) return;
  level2Name.Trim();
  const long at = ArkFind::Arx_FindstrInstrArr(level1Name, level1Names);
  if (at < 0) return;
  // The position found in the names is the child's position, as LoadLevel1 appended them in that
  // order.
  HTREEITEM level1 = NthChildItem(m_tree, root, at);
  if (!level1) return;
  CStringArray level2Names;
  if (!LoadLevel2(level1, level2Names)) return;
  m_tree.Expand(level1, TVE_EXPAND);

  const long found = level2Name.IsEmpty() ? -1 : ArkFind::Arx_FindstrInstrArr(level2Name, level2Names);
  if (found < 0) return;
  HTREEITEM category = NthChildItem(m_tree, level1, found);
  if (!category || !LoadBlocks(category, level2Name, true)) return;
  m_tree.Expand(category, TVE_EXPAND);
  // An empty category has no first leaf to select; ShowThumbnails then just clears the pictures.
  if (HTREEITEM first = m_tree.GetChildItem(category)) m_tree.SelectItem(first);
  ShowThumbnails(m_arrSldFiles);
}

void CDlgVendrix::OnTreeDblClk(NMHDR*, LRESULT* result) {
  *result = 0;
  HTREEITEM item = m_tree.GetSelectedItem();
  // An item with children has been loaded already, and loading it again would append the same
  // children twice.
  if (!item || m_tree.ItemHasChildren(item)) return;
  OpenRootDatabase(item);
  switch (KindOf(item)) {
    case Kind::Root:
      if (!LoadLevel1(item)) MessageBox(L"读取数据库失败!", L"图库中心", MB_OK);
      return;
    case Kind::Level1:
      LoadLevel2(item);
      return;
    case Kind::Block:
      return;
    case Kind::Level2:
      // Shows the category from its first block, while selecting a leaf shows it from that leaf
      // on.
      if (LoadBlocks(item, m_tree.GetItemText(item), true)) ShowThumbnails(m_arrSldFiles);
      return;
  }
}

// Restores the rule that the leaf at position k holds -(k + 1). After the second of three leaves
// is deleted, -1 and -3 remain and become -1 and -2. Without this, BlockIndex would point past the
// block in the shortened lists.
void CDlgVendrix::RenumberLeaves(HTREEITEM category) {
  long k = 0;
  for (HTREEITEM leaf = m_tree.GetChildItem(category); leaf; leaf = m_tree.GetNextSiblingItem(leaf))
    m_tree.SetItemData(leaf, static_cast<DWORD_PTR>(static_cast<LPARAM>(-(++k))));
}

// With 20 blocks and `first` 15, five drawings are shown and seven thumbnails stay empty.
void CDlgVendrix::ShowSlidesFrom(int first) {
  CStringArray files;
  for (INT_PTR k = first; k < m_arrSldFiles.GetSize(); ++k) files.Add(m_arrSldFiles[k]);
  ShowThumbnails(files);
}

void CDlgVendrix::OnTreeSelChanged(NMHDR* header, LRESULT* result) {
  *result = 0;
  HTREEITEM item = reinterpret_cast<NMTREEVIEW*>(header)->itemNew.hItem;
  // Roots leave the pictures alone. The flag is down while OnThumbnailClicked moves the selection
  // itself.
  if (!item || !m_tree.GetParentItem(item) || !m_bReactToSelection) return;
  // Clearing comes before the switch, so a selected category shows no drawings of the previous
  // one.
  ShowThumbnails(CStringArray());
  switch (KindOf(item)) {
    case Kind::Block: {
      HTREEITEM category = m_tree.GetParentItem(item);
      // The numbers are renewed before BlockIndex reads them, so k is the leaf's present position.
      RenumberLeaves(category);
      const int k = BlockIndex(item);
      OpenRootDatabase(category);
      // The lists may hold another category's blocks and are read again, but the leaves are
      // already there.
      if (LoadBlocks(category, m_tree.GetItemText(category), false)) ShowSlidesFrom(k);
      return;
    }
    case Kind::Level2:
      // The category becomes current with empty lists, so that no block of the former one is taken
      // for its own. A double-click or the selection of a leaf fills them.
      m_hCategory = item;
      m_strCategory = m_tree.GetItemText(item);
      m_arrBlockNames.RemoveAll();
      m_arrDwgFiles.RemoveAll();
      m_arrSldFiles.RemoveAll();
      return;
    default:
      return;
  }
}

// Takes slide file names but shows the drawings whose names LibraryDwgName derives from them.
// Everything is cleared first, since fewer than twelve files would leave old pictures standing;
// files after the twelfth are not shown.
void CDlgVendrix::ShowThumbnails(const CStringArray& files) {
  m_preview.SetDwgFile(L"");
  for (CDWGStatic& thumb : m_thumbs) {
    thumb.SetDwgFile(L"");
    thumb.SetBackColor(0);
  }
  m_nCurrentThumb = 0;
  const int count = static_cast<int>(std::min<INT_PTR>(kThumbnails, files.GetSize()));
  for (int k = 0; k < count; ++k) {
    const CString path = m_strLibraryPath + LibraryDwgName(files[k]);
    m_thumbs[k].SetDwgFile(path);
    // The first picture is marked and previewed, in line with m_nCurrentThumb being 0.
    if (k == 0) {
      m_thumbs[0].SetBackColor(kMarkColour);
      m_preview.SetDwgFile(path);
    }
  }
}

void CDlgVendrix::OnThumbnailClicked(UINT id) {
  const int clicked = static_cast<int>(id - m_idThumbFirst);
  if (m_nCurrentThumb >= 0 && m_nCurrentThumb < kThumbnails) m_thumbs[m_nCurrentThumb].SetBackColor(0);
  m_thumbs[clicked].SetBackColor(kMarkColour);
  CString path = m_thumbs[clicked].GetDwgFile();
  // A click on an empty thumbnail moves the mark but leaves the big preview as it is.
  if (!path.IsEmpty()) m_preview.SetDwgFile(path);
  m_nCurrentThumb = clicked;
  // The block is searched by its drawing, not by the thumbnail's number: the row may start at a
  // later block, so thumbnail 2 can be block 17. If two blocks share a drawing, the first one is
  // taken.
  for (INT_PTR k = 0; k < m_arrDwgFiles.GetSize(); ++k) {
    if (!IsLibraryDrawing(path, m_strLibraryPath, m_arrDwgFiles[k])) continue;
    HTREEITEM leaf = NthChildItem(m_tree, m_hCategory, k);
    if (!leaf) return;
    m_tree.SetFocus();
    // With the flag up, OnTreeSelChanged would rebuild the row to start at the clicked block, and
    // the picture just clicked would jump to the first place.
    m_bReactToSelection = false;
    m_tree.SelectItem(leaf);
    m_bReactToSelection = true;
    return;
  }
}

// The right arrow key moves the mark and the preview to the next filled thumbnail, wherever the
// focus is in the dialog. The tree selection is not moved along by this code.
BOOL CDlgVendrix::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RIGHT) {
    int filled = 0;
    while (filled < kThumbnails && !m_thumbs[filled].GetDwgFile().IsEmpty()) ++filled;
    if (filled > 0) {
      int current = 0;
      for (int i = 0; i < kThumbnails; ++i) {
        if (m_thumbs[i].GetBackColor() == kMarkColour) {
          current = i;
          break;
        }
      }
      // Wraps at the last filled thumbnail: with five filled, 3 goes to 4 and 4 goes to 0. A mark
      // on an empty thumbnail behind them also goes to 0.
      const int next = current + 1 < filled ? current + 1 : 0;
      m_thumbs[current].SetBackColor(0);
      m_thumbs[next].SetBackColor(kMarkColour);
      m_preview.SetDwgFile(m_thumbs[next].GetDwgFile());
      m_nCurrentThumb = next;
    }
  }
  // The key is passed on even after the mark has moved, so the focused control can still act on
  // it.
  return CResizableDialog::PreTranslateMessage(pMsg);
}

// The selection-only form closes only when the big preview shows a drawing; otherwise the preview takes the focus.
void CDlgVendrix::OnOK() {
  if (!m_bSelectOnly) return CResizableDialog::OnOK();
  const CString path = m_preview.GetDwgFile();
  if (path.IsEmpty()) return korvelRefuseOk(m_preview, L"没有选择图块");
  m_strSelectedDwg = path;
  HTREEITEM item = m_tree.GetSelectedItem();
  // The name is empty when a category is selected, for example right after a double-click on it
  // has filled the pictures.
  m_strSelectedName = item && KindOf(item) == Kind::Block ? m_tree.GetItemText(item) : CString();
  EndDialog(IDOK);
}

void CDlgVendrix::OnInsert() {
  const CString path = m_preview.GetDwgFile();
  const int at = path.IsEmpty() ? -1 : path.Find(m_strLibraryPath);
  if (at < 0) return;
  HideForEditor(*this);
  // InsertSelectedBlock wants the file relative to the library folder, so everything up to the end
  // of that folder's path is cut off.
  InsertSelectedBlock(path.Mid(at + m_strLibraryPath.GetLength()));
}

// Handles the tree's context menu. The commands act on the item that was right-clicked, which need
// not be the selected one.
BOOL CDlgVendrix::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (m_bSelectOnly) return CResizableDialog::OnCommand(wParam, lParam);
  CTKTreeCtrl& tree = m_tree;
  HTREEITEM item = tree.m_hRightClicked;
  // The leaf's position is checked against the lists because they are empty after a level-2
  // category has been selected, while its leaves may still be in the tree.
  const auto loadedBlock = [&] { return item && KindOf(item) == Kind::Block && BlockIndex(item) < m_arrDwgFiles.GetSize(); };
  switch (LOWORD(wParam)) {
    case ID_ADD_ITEM:
      AddCategory(item);
      break;
    case ID_DELETE_ITEM:
      DeleteCategory(item);
      break;
    case ID_RENAME_ITEM:
      RenameCategory(item);
      break;
    case ID_ADD_BLOCK:
      AddBlock(item);
      break;
    case ID_DELETE_BLOCK:
      // DeleteSelectedBlock gets a full path, as it looks for the library folder in it.
      if (loadedBlock()) DeleteSelectedBlock(m_strLibraryPath + m_arrDwgFiles[BlockIndex(item)]);
      break;
    case ID_INSERT_BLOCK:
      if (loadedBlock()) {
        HideForEditor(*this);
        InsertSelectedBlock(m_arrDwgFiles[BlockIndex(item)]);
      }
      break;
    case ID_MODIFY_BLOCK:
      // ModifyBlock can return early at several points, so hiding and coming back are paired
      // around the call.
      HideForEditor(*this);
      ModifyBlock(item);
      BackFromEditor(*this);
      break;
    default:
      break;
  }
  // Handled commands are passed to the base class as well.
  return CResizableDialog::OnCommand(wParam, lParam);
}
