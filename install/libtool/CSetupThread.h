#pragma once
// CSetupThread: Pinnow's copy worker. It copies the chosen folder under the
// install folder's 图库, collects the upper-cased names of the slides it
// copied, drops those the catalogue already has and enters one DwgSld row for
// each of the others. It reports to the dialog only by its own messages.
#include <atomic>
#include <mutex>
#include <vector>

#include "install/libtool/CPinnowDatabase.h"
#include "ui/win_thread.h"
#include "ui/wnd.h"

constexpr UINT WM_LIBCOPY_PROGRESS = 0x7DC;  // sent: lParam the destination path of the entry handled
constexpr UINT WM_LIBCOPY_DONE = 0x7DE;      // posted: copy finished and rows entered
constexpr UINT WM_LIBCOPY_FAILED = 0x7DF;    // posted: copy ended early, nothing entered

// One slide copied: its block name and its folder below the target, "" for
// the target itself.
struct CopiedSlide {
  CString folder;
  CString name;
};

class CSetupThread : public CWinThread {
 public:
  CSetupThread() { m_bAutoDelete = FALSE; }
  ~CSetupThread() override;

  BOOL InitInstance() override { return TRUE; }
  int Run() override;

  // The whole job: copy, duplicate test, rows, then the message that ends it.
  void AddLibraryFiles();
  bool CopyLibraryFolder(const CString& source, const CString& target);
  bool CreateFolderPath(const CString& path);
  static CString AppendFileName(const CString& folder, const CString& name);
  void NotifyProgress(WPARAM wParam, const CString& destination);
  int IsStopped() const { return m_nStop.load(); }
  void RemoveCatalogued(std::vector<CopiedSlide>& slides);
  void BuildCatalogueRows(const std::vector<CopiedSlide>& slides, CStringArray& types, CStringArray& names,
                          CStringArray& dwgFiles, CStringArray& sldFiles) const;
  // The dialog's cancel: stops the copy, waits for it, then records the slides copied so far.
  void StopAndRecord();

  // The block's file path relative to 图库, with the given extension (".dwg", ".sld").
  CString CataloguePath(const CopiedSlide& slide, const wchar_t* extension) const;
  // The block name a copied file gives: the upper-cased name up to its first
  // ".SLD"; empty when the name holds no ".SLD".
  static CString SlideBlockName(const CString& fileName);

  CWnd* m_pMainWnd = nullptr;
  CString m_strSource;     // ends with a backslash
  CString m_strTarget;     // install folder + "图库\" [+ sub-folder + "\"]
  CString m_strCategory;   // the level-2 category
  CString m_strSubFolder;  // may be empty
  CPinnowDatabase m_database;

  // The slides copied so far, in copy order.
  std::vector<CopiedSlide> CopiedSlides() const;

 private:
  bool CopyFolderAt(const CString& source, const CString& target, const CString& below);
  void EnterRows(std::vector<CopiedSlide> slides);

  std::atomic<int> m_nStop{0};
  mutable std::mutex m_mutex;
  std::vector<CopiedSlide> m_slides;
};
