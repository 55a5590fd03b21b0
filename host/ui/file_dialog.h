#pragma once
// File and folder choosers. Each is printed to the output sink with its title
// and the answer; the answer is the next action when it is "@file PATH" (or
// "@folder PATH"), otherwise the chooser is cancelled.
#include <optional>
#include <string>

#include "ui/cstring.h"
#include "ui/wnd.h"

// The chooser itself: `save` tells an open chooser from a save chooser.
std::optional<std::wstring> korvelChooseFile(const wchar_t* title, bool save, const wchar_t* initialName);
std::optional<std::wstring> korvelChooseFolder(const wchar_t* title, const wchar_t* initialFolder);

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
constexpr DWORD OFN_EXPLORER = 0x00080000;

struct OPENFILENAME {
  DWORD Flags = 0;
  LPCTSTR lpstrTitle = nullptr;
  LPCTSTR lpstrInitialDir = nullptr;
  LPCTSTR lpstrFilter = nullptr;
  LPCTSTR lpstrDefExt = nullptr;
};

class CFileDialog : public CObject {
 public:
  explicit CFileDialog(BOOL openFileDialog, LPCTSTR defaultExt = nullptr, LPCTSTR fileName = nullptr,
                       DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR filter = nullptr,
                       CWnd* parent = nullptr);
  // IDOK with the chosen path, or IDCANCEL. A name without an extension takes the default extension.
  virtual INT_PTR DoModal();
  CString GetPathName() const { return path_; }
  CString GetFileName() const;
  CString GetFileExt() const;
  CString GetFileTitle() const;
  CString GetFolderPath() const;

  OPENFILENAME m_ofn;

 private:
  BOOL open_;
  CString defaultExt_;
  CString initialName_;
  CString filter_;
  CString path_;
};

// The folder-picker kit: a folder browser with a title, flags and an initial selection.
class CBrowseForFolder {
 public:
  CBrowseForFolder(HWND owner = nullptr, const void* root = nullptr, LPCTSTR title = nullptr);
  CBrowseForFolder(HWND owner, const void* root, UINT titleStringId);
  virtual ~CBrowseForFolder() = default;
  void SetOwner(HWND owner) { owner_ = owner; }
  void SetTitle(LPCTSTR title) { title_ = title; }
  void SetTitle(UINT stringId);
  void SetFlags(UINT flags) { flags_ = flags; }
  UINT GetFlags() const { return flags_; }
  void SetInitialSelection(const CString& folder) { initial_ = folder; }
  // True when the user chose a folder.
  bool SelectFolder();
  CString GetSelectedFolder() const { return selected_; }

 private:
  HWND owner_;
  CString title_;
  UINT flags_ = 0;
  CString initial_;
  CString selected_;
};

class CSBDestination : public CBrowseForFolder {
 public:
  using CBrowseForFolder::CBrowseForFolder;
};
