#pragma once
// What the browser's routines share: the catalogue tables, the tree's items
// and the dialogs' drag by the client area.
#include "common/dialog_frame.h"
#include "ui/tree_ctrl.h"

inline constexpr const wchar_t* kLevel1Table = L"一级关联";
inline constexpr const wchar_t* kLevel2Table = L"二级关联";
inline constexpr const wchar_t* kBlockTable = L"DwgSld";

// Appends a child at the end: categories with the folder images (0, 1), blocks with the block image (2).
inline HTREEITEM AppendLibraryItem(CTreeCtrl& tree, const CString& text, HTREEITEM parent, long data) {
  const int image = data < 0 ? 2 : 0;
  const int selectedImage = data < 0 ? 2 : 1;
  return tree.InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM, text, image, selectedImage, 0, 0,
                         static_cast<LPARAM>(data), parent, TVI_LAST);
}

// The `n`-th child of `parent` (counted from 0); null when it has fewer children.
inline HTREEITEM NthChildItem(const CTreeCtrl& tree, HTREEITEM parent, INT_PTR n) {
  HTREEITEM child = parent ? tree.GetChildItem(parent) : nullptr;
  for (INT_PTR i = 0; i < n && child; ++i) child = tree.GetNextSiblingItem(child);
  return child;
}

// The drawing file shown for a library file name: upper case, a slide's
// ".SLD" and what follows it cut off, ".DWG" added when missing.
inline CString LibraryDwgName(CString name) {
  name.MakeUpper();
  if (const int sld = name.Find(L".SLD"); sld >= 0) name = name.Left(sld);
  if (name.Find(L".DWG") < 0) name += L".DWG";
  return name;
}

// Whether `path` is the drawing of the library file `file`: the whole name
// after the library folder compared, in any letter case (a name that merely
// ends in `file`, as ELTREE.DWG does in TREE.DWG, is another file).
inline bool IsLibraryDrawing(const CString& path, const CString& libraryPath, const CString& file) {
  const int folder = libraryPath.GetLength();
  if (file.IsEmpty() || path.GetLength() <= folder || path.Left(folder).CompareNoCase(libraryPath) != 0) return false;
  return path.Mid(folder).CompareNoCase(LibraryDwgName(file)) == 0;
}
