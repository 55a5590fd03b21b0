#pragma once
// Starting programs and opening documents. The desktop programs the modules
// start (the CAD program, a help viewer, a batch file) do not exist here, so
// ShellExecute, WinExec and CreateProcess record what they were asked to do
// (operations.h) and answer as the desktop system does when it succeeds.
// korvelRunProgram really runs a program of this system.
#include <cstdint>
#include <string>
#include <vector>

#include "win/wintypes.h"

constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_SHOW = 5;

constexpr DWORD CREATE_SUSPENDED = 0x00000004;
constexpr DWORD IDLE_PRIORITY_CLASS = 0x00000040;
constexpr DWORD STARTF_USESHOWWINDOW = 0x00000001;

struct STARTUPINFOW {
  DWORD cb;
  LPWSTR lpReserved;
  LPWSTR lpDesktop;
  LPWSTR lpTitle;
  DWORD dwX;
  DWORD dwY;
  DWORD dwXSize;
  DWORD dwYSize;
  DWORD dwXCountChars;
  DWORD dwYCountChars;
  DWORD dwFillAttribute;
  DWORD dwFlags;
  WORD wShowWindow;
  WORD cbReserved2;
  BYTE* lpReserved2;
  HANDLE hStdInput;
  HANDLE hStdOutput;
  HANDLE hStdError;
};

struct PROCESS_INFORMATION {
  HANDLE hProcess;
  HANDLE hThread;
  DWORD dwProcessId;
  DWORD dwThreadId;
};

// Records "ShellExecute VERB FILE [PARAMETERS] [in FOLDER]" (a shell link also
// shows its target and arguments). Answers 42 (success) when the file exists
// or is an address ("scheme://..."), else 2 (file not found), as the desktop
// system's values above and below 32 say.
std::intptr_t ShellExecuteW(void* window, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters, LPCWSTR folder, int show);
inline std::intptr_t ShellExecute(void* window, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters, LPCWSTR folder, int show) {
  return ShellExecuteW(window, verb, file, parameters, folder, show);
}
// Records "WinExec COMMAND"; answers 33 (success).
UINT WinExec(LPCSTR commandLine, UINT show);
// Records "CreateProcess APPLICATION COMMAND [in FOLDER]"; no process exists,
// so the handles in info are null. Answers TRUE.
BOOL CreateProcessW(LPCWSTR application, LPWSTR commandLine, LPSECURITY_ATTRIBUTES processSecurity,
                    LPSECURITY_ATTRIBUTES threadSecurity, BOOL inheritHandles, DWORD flags, void* environment,
                    LPCWSTR folder, STARTUPINFOW* startup, PROCESS_INFORMATION* info);

// Runs a program with the given arguments (arguments[0] is the program,
// looked up on PATH when it has no "/"), without a shell, in folder when it is
// not empty, and waits for it. The exit status, or -1 when it could not start
// (a one-line reason on standard error).
int korvelRunProgram(const std::vector<std::string>& arguments, const std::string& folder = {});
