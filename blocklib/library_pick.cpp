/*
 * Opens the selection-only browser at a category guessed from the current drawing's path and
 * returns the drawing chosen there, or nothing on cancel.
 */
#include "blocklib/library_pick.h"

#include "blocklib/CDlgVendrix.h"
#include "ui/message_box.h"
#include "win/files.h"

std::optional<LibraryPick> PickLibraryDrawing(const CString& current, const LibraryCategories& categories,
                                              const wchar_t* caption) {
  CDlgVendrix picker(nullptr, true);
  picker.m_strPresetPath = current.Find(L"立面") >= 0   ? categories.elevation
                           : current.Find(L"三维") >= 0 ? categories.threeD
                                                        : categories.plan;
  if (picker.DoModal() != IDOK) return std::nullopt;
  const CString& file = picker.SelectedDwg();
  LibraryPick pick{file.Left(file.GetLength() - 4) + L".dwg", file, picker.SelectedName()};
  // The message does not stop the pick: a caller gets the chosen names even when the drawing is
  // missing.
  if (_waccess(pick.dwg, 0) != 0) korvelMessageBox(nullptr, L"对应的Dwg文件不存在(可能是图库不全的缘故)!", caption, MB_OK);
  return pick;
}
