/*
 * Counts a folder's entries with one search per folder, recursing into sub-folders and adding
 * their totals.
 */
#include "count_files.h"

#include "find_guard.h"
#include "ui/file.h"

int CountFolderFiles(CString folder, bool descend, bool folders) {
  folder.Trim();
  if (folder.IsEmpty()) return 0;
  folder = korvelFolderWithSeparator(folder);
  WIN32_FIND_DATA found{};
  const FindGuard search(FindFirstFile((folder + L"*.*").GetString(), &found));
  if (!search.valid()) return 0;
  int count = 0;
  do {
    const CString name = found.cFileName;
    if (name == L"." || name == L"..") continue;
    const bool isFolder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    if (!isFolder || folders) ++count;
    // `folder` ends with a separator by now, so the name can be joined directly; a sub-folder that
    // cannot be searched adds 0.
    if (isFolder && descend) count += CountFolderFiles(folder + name, true, folders);
  } while (FindNextFile(search.get(), &found));
  return count;
}
