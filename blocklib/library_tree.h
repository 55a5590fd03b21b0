#pragma once
// What the browser's routines share: the catalogue tables, the tree's items
// and the dialogs' drag by the client area.
#include "common/OnLButtonDownMoveDialog.h"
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

// A WM_LBUTTONDOWN on a dialog's client area starts moving the dialog.
inline LRESULT MoveDialogOnPress(CWnd& dialog, WPARAM wParam, LPARAM lParam) {
  OnLButtonDownMoveDialog(dialog, static_cast<UINT>(wParam),
                          CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))));
  return 0;
}
