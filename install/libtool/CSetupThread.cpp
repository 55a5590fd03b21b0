/*
 * Copies a folder tree on its own thread and catalogues the slides found in it. Run calls
 * AddLibraryFiles, where CopyFolderAt walks the tree depth first and notes the slides in m_slides;
 * EnterRows then drops those that already have a row and inserts the rest. m_mutex guards
 * m_slides, and m_nStop, tested after an entry is handled, ends the walk early. StopAndRecord
 * joins the thread before it enters rows itself, so the two never use m_database at once.
 */
#include "install/libtool/CSetupThread.h"

#include <utility>

#include "install/common/find_guard.h"
#include "install/common/folder_text.h"
#include "install/common/retry_boxes.h"
#include "ui/file.h"
#include "ui/message_box.h"
#include "win/files.h"
#include "win/paths.h"

namespace {

constexpr const wchar_t* kProgramName = L"Pinnow";

bool folderExists(const CString& path) {
  const DWORD attributes = GetFileAttributes(path.GetString());
  // INVALID_FILE_ATTRIBUTES has all bits set, so without the first test a missing path would pass
  // as a folder.
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

CSetupThread::~CSetupThread() {
  // The object ends with the dialog: a copy still running is stopped and awaited first.
  m_nStop = 1;
  if (isRunning()) Join();
}

int CSetupThread::Run() {
  AddLibraryFiles();
  // CWinThread::Run pumps messages until WM_QUIT. Posting it beforehand lets that loop end;
  // without it the thread would stay alive and Join would not return.
  PostThreadMessage(WM_QUIT, 0, 0);
  return CWinThread::Run();
}

void CSetupThread::AddLibraryFiles() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_slides.clear();
  }
  // After a failure the slides copied so far stay in m_slides, where StopAndRecord finds them when
  // the user has cancelled.
  if (!CopyLibraryFolder(m_strSource, m_strTarget)) {
    m_pMainWnd->PostMessage(WM_LIBCOPY_FAILED, 0, 0);
    return;
  }
  EnterRows(CopiedSlides());
  m_pMainWnd->PostMessage(WM_LIBCOPY_DONE, 0, 0);
}

bool CSetupThread::CopyLibraryFolder(const CString& source, const CString& target) {
  return CopyFolderAt(source, target, CString());
}

bool CSetupThread::CopyFolderAt(const CString& sourceFolder, const CString& target, const CString& below) {
  const CString source = korvelFolderWithSeparator(sourceFolder);
  WIN32_FIND_DATA found{};
  HANDLE handle = FindFirstFile((source + L"*.*").GetString(), &found);
  // Abort ends the whole copy. Ignore leaves the loop with an invalid handle, so the target folder
  // is still made but stays without new files. Other answers search again.
  while (handle == INVALID_HANDLE_VALUE) {
    const int answer = AskMissingSourceFolder(m_pMainWnd, kProgramName, source.GetString());
    if (answer == IDABORT) return false;
    if (answer == IDIGNORE) break;
    handle = FindFirstFile((source + L"*.*").GetString(), &found);
  }
  const FindGuard search(handle);
  if (!CreateFolderPath(target)) return false;
  if (!search.valid()) return true;
  do {
    const CString name = found.cFileName;
    // Following "." would recurse without end. The continue goes on to FindNextFile, so these two
    // names are not reported as progress either.
    if (name == L"." || name == L"..") continue;
    const CString destination = AppendFileName(target, name);
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      // The path below the target grows with the depth: "a" at the top, then "a\b" for a folder b
      // inside it.
      const CString deeper = below.IsEmpty() ? name : below + L"\\" + name;
      if (!CopyFolderAt(source + name, destination, deeper)) return false;
    } else if (CopyFile((source + name).GetString(), destination.GetString(), FALSE)) {
      // CopyFile carries the attributes over, and a read-only copy would make a later overwrite of
      // the same file fail.
      SetFileAttributes(destination.GetString(), FILE_ATTRIBUTE_NORMAL);
      const CString block = SlideBlockName(name);
      if (!block.IsEmpty()) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_slides.push_back({below, block});
      }
    }
    // Sent for a folder after its contents, and for a file whether or not it was copied, because
    // the bar counts entries.
    NotifyProgress(0, destination);
    if (IsStopped()) return false;
  } while (FindNextFile(search.get(), &found));
  return true;
}

CString CSetupThread::SlideBlockName(const CString& fileName) {
  CString upper = fileName;
  upper.MakeUpper();
  const int at = upper.Find(L".SLD");
  // "Gate.sld" is searched as "GATE.SLD", found at 4, and gives "GATE". A file named just ".sld"
  // gives an empty name and is not recorded.
  return at < 0 ? CString() : upper.Left(at);
}

bool CSetupThread::CreateFolderPath(const CString& path) {
  const int length = path.GetLength();
  // For "C:\K\图库\" the separator at 2 is skipped, the one at 4 makes "C:\K" and the one at 7 makes
  // "C:\K\图库". Without a trailing separator, the last character triggers the final folder.
  for (int i = 0; i < length; ++i) {
    const bool separator = korvelIsFolderSeparator(path[i]);
    const bool last = i == length - 1 && !separator;
    if (!separator && !last) continue;
    // A separator first (a rooted path) or after a drive names no folder to make.
    if (separator && (i == 0 || path[i - 1] == L':')) continue;
    const CString folder = path.Left(last ? length : i);
    if (folderExists(folder)) continue;
    while (!CreateDirectory(folder.GetString(), nullptr)) {
      if (AskFolderNotCreated(m_pMainWnd, kProgramName, folder.GetString()) != IDRETRY) return false;
    }
  }
  return true;
}

CString CSetupThread::AppendFileName(const CString& folder, const CString& name) {
  if (folder.GetLength() < 3) return name;
  return korvelIsFolderSeparator(folder[folder.GetLength() - 1]) ? folder + name : folder + L"\\" + name;
}

void CSetupThread::NotifyProgress(WPARAM wParam, const CString& destination) {
  // Sent and not posted, because lParam points into the caller's string, which must outlive its
  // use by the dialog.
  m_pMainWnd->SendMessage(WM_LIBCOPY_PROGRESS, wParam, reinterpret_cast<LPARAM>(destination.GetString()));
}

CString CSetupThread::CataloguePath(const CopiedSlide& slide, const wchar_t* extension) const {
  // Sub-folder "doors", slide folder "a\b" and name "GATE" give "doors\a\b\GATE.sld"; with both
  // folders empty the result is "GATE.sld", without a leading backslash.
  CString path = m_strSubFolder;
  if (!slide.folder.IsEmpty()) path = path.IsEmpty() ? slide.folder : path + L"\\" + slide.folder;
  return (path.IsEmpty() ? CString() : path + L"\\") + slide.name + extension;
}

void CSetupThread::RemoveCatalogued(std::vector<CopiedSlide>& slides) {
  for (auto it = slides.begin(); it != slides.end();) {
    int count = 0;
    // The path must be built just as BuildCatalogueRows stores it, or known slides would be
    // entered again.
    m_database.CountRows(AdoQuery(L" SELECT * FROM  %t  Where Sld文件=? ")
                             .table(L"DwgSld")
                             .value(_variant_t(CataloguePath(*it, L".sld").GetString())),
                         count);
    it = count > 0 ? slides.erase(it) : it + 1;
  }
}

void CSetupThread::BuildCatalogueRows(const std::vector<CopiedSlide>& slides, CStringArray& types,
                                      CStringArray& names, CStringArray& dwgFiles, CStringArray& sldFiles) const {
  types.RemoveAll();
  names.RemoveAll();
  dwgFiles.RemoveAll();
  sldFiles.RemoveAll();
  // One entry goes into each list per slide, which keeps the indexes in step for InsertBlocks. The
  // .dwg path is formed from the slide's own name.
  for (const CopiedSlide& slide : slides) {
    types.Add(m_strCategory);
    names.Add(slide.name);
    dwgFiles.Add(CataloguePath(slide, L".dwg"));
    sldFiles.Add(CataloguePath(slide, L".sld"));
  }
}

void CSetupThread::EnterRows(std::vector<CopiedSlide> slides) {
  RemoveCatalogued(slides);
  CStringArray types, names, dwgFiles, sldFiles;
  BuildCatalogueRows(slides, types, names, dwgFiles, sldFiles);
  m_database.InsertBlocks(L"DwgSld", types, names, dwgFiles, sldFiles);
}

std::vector<CopiedSlide> CSetupThread::CopiedSlides() const {
  // The list is copied under the lock, so callers can work on it without holding the mutex.
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_slides;
}

void CSetupThread::StopAndRecord() {
  // Set before the Join, which would otherwise wait for the whole copy.
  m_nStop = 1;
  if (isRunning()) Join();
  // If the worker had already entered its rows, the same slides come through here again, and
  // RemoveCatalogued looks them up before anything is inserted.
  EnterRows(CopiedSlides());
}
