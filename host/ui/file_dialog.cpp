#include "ui/file_dialog.h"

#include "ui/file.h"
#include "ui/input_source.h"
#include "ui/output_sink.h"
#include "ui/resources.h"

namespace {

// The path of the next action when it is `@VERB PATH`.
std::optional<std::wstring> answer(const wchar_t* verb) {
  auto& source = korvelInputSource();
  auto line = source.peekAction();
  if (!line) return std::nullopt;
  auto action = korvelParseAction(*line);
  if (!action || action->verb != verb) return std::nullopt;
  source.takeAction();
  if (action->rest.empty()) {
    source.rejectAction(*line, L"no path given");
    return std::nullopt;
  }
  return action->rest;
}

std::optional<std::wstring> choose(const wchar_t* kind, const wchar_t* verb, const wchar_t* title) {
  auto path = answer(verb);
  std::wstring line = std::wstring(L"[") + kind + L"] " + (title && *title ? title : L"") + L" -> ";
  korvelShow(line + (path ? *path : L"cancelled"));
  return path;
}

}  // namespace

std::optional<std::wstring> korvelChooseFile(const wchar_t* title, bool save, const wchar_t*) {
  return choose(save ? L"save file" : L"open file", L"file", title);
}

std::optional<std::wstring> korvelChooseFolder(const wchar_t* title, const wchar_t*) {
  return choose(L"folder", L"folder", title);
}

CFileDialog::CFileDialog(BOOL openFileDialog, LPCTSTR defaultExt, LPCTSTR fileName, DWORD flags, LPCTSTR filter,
                         CWnd*)
    : open_(openFileDialog), defaultExt_(defaultExt), initialName_(fileName), filter_(filter) {
  m_ofn.Flags = flags;
  m_ofn.lpstrFilter = filter_;
  m_ofn.lpstrDefExt = defaultExt_;
}

INT_PTR CFileDialog::DoModal() {
  auto path = korvelChooseFile(m_ofn.lpstrTitle, !open_, initialName_);
  if (!path) return IDCANCEL;
  path_ = path->c_str();
  if (!defaultExt_.IsEmpty() && GetFileExt().IsEmpty()) path_ += L"." + defaultExt_;
  return IDOK;
}

CString CFileDialog::GetFileName() const { return korvelFileNameOf(path_); }

CString CFileDialog::GetFileExt() const {
  CString name = GetFileName();
  int dot = name.ReverseFind(L'.');
  return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString CFileDialog::GetFileTitle() const { return korvelFileTitleOf(path_); }

CString CFileDialog::GetFolderPath() const { return korvelFolderOf(path_); }

CBrowseForFolder::CBrowseForFolder(HWND owner, const void*, LPCTSTR title) : owner_(owner), title_(title) {}

CBrowseForFolder::CBrowseForFolder(HWND owner, const void*, UINT titleStringId) : owner_(owner) { SetTitle(titleStringId); }

void CBrowseForFolder::SetTitle(UINT stringId) {
  const wchar_t* text = korvelFindString(stringId);
  title_ = text ? text : L"";
}

bool CBrowseForFolder::SelectFolder() {
  auto folder = korvelChooseFolder(title_, initial_);
  if (!folder) return false;
  selected_ = folder->c_str();
  return true;
}
