#include "win/process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cwctype>

#include "rx/text_codec.h"
#include "win/files.h"
#include "win/operations.h"
#include "win/recordtext.h"
#include "win/shelllink.h"

extern char** environ;

namespace {

std::wstring quoted(const wchar_t* text) { return korvelFromUtf8(korvelQuoteText(text ? text : L"")); }

bool isAddress(const std::wstring& file) { return file.find(L"://") != std::wstring::npos; }

bool endsWithLink(const std::wstring& file) {
  if (file.size() < 4) return false;
  std::wstring end = file.substr(file.size() - 4);
  for (wchar_t& c : end) c = static_cast<wchar_t>(std::towlower(c));
  return end == L".lnk";
}

// A relative file name is taken in the given folder, as the shell does.
std::wstring fileInFolder(const std::wstring& file, LPCWSTR folder) {
  const bool relative = !file.empty() && file[0] != L'/' && file[0] != L'\\';
  if (!relative || !folder || !*folder) return file;
  std::wstring path = folder;
  if (path.back() != L'/' && path.back() != L'\\') path += L'/';
  return path + file;
}

}  // namespace

std::intptr_t ShellExecuteW(void*, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters, LPCWSTR folder, int show) {
  const std::wstring name = fileInFolder(file ? file : L"", folder);
  std::wstring text = L"ShellExecute " + quoted(verb ? verb : L"open") + L" " + quoted(file);
  if (parameters && *parameters) text += L" " + quoted(parameters);
  if (folder && *folder) text += L" in " + quoted(folder);
  text += L" show " + std::to_wstring(show);
  if (endsWithLink(name)) {
    if (const auto link = korvelLoadShellLink(name))
      text += L" -> " + quoted(link->target.c_str()) + L" " + quoted(link->arguments.c_str());
  }
  korvelRecordOperation(text);
  return isAddress(name) || PathFileExistsW(name.c_str()) ? 42 : 2;
}

UINT WinExec(LPCSTR commandLine, UINT) {
  korvelRecordOperation(L"WinExec " + quoted(korvelFromUtf8(commandLine ? commandLine : "").c_str()));
  return 33;
}

BOOL CreateProcessW(LPCWSTR application, LPWSTR commandLine, LPSECURITY_ATTRIBUTES, LPSECURITY_ATTRIBUTES, BOOL, DWORD,
                    void*, LPCWSTR folder, STARTUPINFOW*, PROCESS_INFORMATION* info) {
  std::wstring text = L"CreateProcess " + quoted(application) + L" " + quoted(commandLine);
  if (folder && *folder) text += L" in " + quoted(folder);
  korvelRecordOperation(text);
  if (info) *info = PROCESS_INFORMATION{nullptr, nullptr, 0, 0};
  return TRUE;
}

int korvelRunProgram(const std::vector<std::string>& arguments, const std::string& folder) {
  if (arguments.empty()) return -1;
  std::vector<char*> argv;
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    std::fprintf(stderr, "cannot start %s: %s\n", arguments[0].c_str(), std::strerror(error));
    return -1;
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
