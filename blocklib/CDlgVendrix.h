#pragma once
// CDlgVendrix: the library browser "Brenmoor---图库中心". The tree on the right
// holds the three root catalogues 平面, 立面 and 三维, their level-1 and level-2
// categories and, under a level-2 category, its blocks; twelve thumbnails
// around the big preview show the drawings of the current category. From
// here blocks are inserted and the library's categories and blocks edited.
//
// Its selection-only form (dialog 104 "选择") only lets the user choose a
// block: OK ("选择") closes it when the big preview shows a drawing, and the
// caller reads SelectedDwg and SelectedName.
//
// Item data of the tree: a root 0; a level-1 category its ID; a level-2
// category 0; the block at position k of the category's lists -(k + 1).
#include "blocklib/CBlockLibraryDatabase.h"
#include "blocklib/CTKTreeCtrl.h"
#include "common/CDWGStatic.h"
#include "db/objectid.h"
#include "ge/point3d.h"
#include "ge/scale3d.h"
#include "ui/acui_dialog.h"
#include "ui/button.h"

class CDlgVendrix : public CResizableDialog {
 public:
  explicit CDlgVendrix(CWnd* pParent = nullptr, bool selectOnly = false);
  static void AddTemplate(HINSTANCE module);
  static void AddSelectTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void OnOK() override;

  // Root, level-1 and level-2 names joined by backslashes; set before DoModal.
  CString m_strPresetPath;

  static constexpr int kThumbnails = 12;
  static constexpr COLORREF kMarkColour = 0xC80000;

  // Browsing (the tree, loading and thumbnails).
  void OpenRootDatabase(HTREEITEM item);
  void SelectCategoryPath(CString path);
  void ShowThumbnails(const CStringArray& files);
  void OnTreeDblClk(NMHDR* header, LRESULT* result);
  void OnTreeSelChanged(NMHDR* header, LRESULT* result);
  void OnThumbnailClicked(UINT id);
  void OnInsert();

  // Editing (the buttons and the tree's context menu).
  void OnAdd();
  void OnDelete();
  void AddCategory(HTREEITEM item);
  void RenameCategory(HTREEITEM item);
  void DeleteCategory(HTREEITEM item);
  void AddBlock(HTREEITEM item);
  void ModifyBlock(HTREEITEM item);
  void DeleteSelectedBlock(CString path);
  void RemoveBlockLeaf(int index);

  // Inserting the block whose drawing file (relative to the library folder) is given.
  void InsertSelectedBlock(CString file);

  // After IDOK of the selection-only form: the drawing the big preview shows, and the name of the selected
  // block entry of the tree (empty when no block entry is selected).
  const CString& SelectedDwg() const { return m_strSelectedDwg; }
  const CString& SelectedName() const { return m_strSelectedName; }

  // What the tests look at.
  CTKTreeCtrl& Tree() { return m_tree; }
  CDWGStatic& Preview() { return m_preview; }
  CDWGStatic& Thumbnail(int i) { return m_thumbs[i]; }
  int CurrentThumbnail() const { return m_nCurrentThumb; }
  const CStringArray& BlockNames() const { return m_arrBlockNames; }
  const CStringArray& DwgFiles() const { return m_arrDwgFiles; }
  const CString& CurrentCategory() const { return m_strCategory; }
  const CString& LibraryPath() const { return m_strLibraryPath; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  enum class Kind { Root, Level1, Level2, Block };
  Kind KindOf(HTREEITEM item) const;
  CString CataloguePath(const CString& root) const;
  HTREEITEM RootOf(HTREEITEM item) const;
  // Appends the level-1 categories of the open catalogue under `root`, their names
  // also in `names`; 0 when the read fails. LoadLevel2 does so for a level-1 category.
  int LoadLevel1(HTREEITEM root, CStringArray& names);
  int LoadLevel1(HTREEITEM root) {
    CStringArray names;
    return LoadLevel1(root, names);
  }
  int LoadLevel2(HTREEITEM level1, CStringArray& names);
  int LoadLevel2(HTREEITEM level1) {
    CStringArray names;
    return LoadLevel2(level1, names);
  }
  // Reads the category's blocks into the lists and makes it current; with `addLeaves` also appends its leaves.
  int LoadBlocks(HTREEITEM category, const CString& type, bool addLeaves);
  void RenumberLeaves(HTREEITEM category);
  void ShowSlidesFrom(int first);
  int BlockIndex(HTREEITEM leaf) const;
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);
  // The blocks of a 3D category go through the host's INSERT at the insertion point (UCS).
  void InsertWithHostCommand(const CString& blockName, const AcGePoint3d& insertion);
  // Places further references of `block` where the user points, until Done (the browser
  // closes) or Esc/Enter (it comes back); with `scaleAfterward` the scale is set after placing.
  void PlaceAgain(AcDbObjectId last, AcDbObjectId block, const AcGeScale3d& factors, double rotation,
                  bool scaleAfterward);
  void OnPreviewDblClk() { m_bSelectOnly ? OnOK() : OnInsert(); }

  const bool m_bSelectOnly;
  const UINT m_idTree;
  const UINT m_idPreview;
  const UINT m_idThumbFirst;
  CString m_strSelectedDwg;
  CString m_strSelectedName;
  CBlockLibraryDatabase m_db;
  CString m_strOpenCatalogue;
  CString m_strInstallPath;
  CString m_strLibraryPath;
  CImageList m_imageList;
  HTREEITEM m_hRoots[3] = {nullptr, nullptr, nullptr};
  HTREEITEM m_hCategory = nullptr;
  CString m_strCategory;
  CStringArray m_arrBlockNames;
  CStringArray m_arrDwgFiles;
  CStringArray m_arrSldFiles;
  int m_nCurrentThumb = 0;
  bool m_bReactToSelection = true;

  CTKTreeCtrl m_tree;
  CDWGStatic m_preview;
  CDWGStatic m_thumbs[kThumbnails];
  CButton m_btnAdd;
  CButton m_btnDelete;
  CButton m_btnInsert;
  CButton m_btnCancel;
};
