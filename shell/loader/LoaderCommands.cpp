#include "shell/loader/LoaderCommands.h"

#include <string>

#include "ed/cmdline.h"
#include "ed/docman.h"
#include "ed/printf.h"
#include "ed/sysvars.h"
#include "rx/resbuf.h"
#include "shell/loader/LoaderRegistry.h"
#include "win/files.h"
#include "win/module.h"
#include "win/process.h"

namespace {

// CMDECHO at 0 while a command runs through the command interface, set back to the value read afterwards.
class EchoOff {
 public:
  EchoOff() {
    resbuf value{};
    if (acedGetVar(L"CMDECHO", &value) == RTNORM) saved_ = value.resval.rint;
    Set(0);
  }
  ~EchoOff() { Set(saved_); }
  EchoOff(const EchoOff&) = delete;
  EchoOff& operator=(const EchoOff&) = delete;

 private:
  static void Set(short echo) {
    resbuf value{};
    value.restype = RTSHORT;
    value.resval.rint = echo;
    acedSetVar(L"CMDECHO", &value);
  }
  short saved_ = 0;
};

// Loads a customization file of the install folder as the main menu; nothing without an install folder.
void LoadMenuFile(const wchar_t* file) {
  CString folder;
  if (!GetInstallPath(folder)) return;
  const CString path = folder + L"Support\\2007\\Menu\\" + file;
  EchoOff echo;
  acedCommand(RTSTR, L"MENU", RTSTR, path.GetString(), 0);
}

// Opens a file of the install folder through the shell when it exists, and
// says where it was looked for when it does not.
void OpenInstalledFile(const wchar_t* file) {
  CString folder;
  GetInstallPath(folder);
  const CString path = folder + file;
  if (_waccess(path, 0) != 0) {
    acutPrintf(L"\n找不到文件 %s。", path.GetString());
    return;
  }
  acutPrintf(L"\n打开 %s", path.GetString());
  ShellExecuteW(nullptr, L"OPEN", path, nullptr, nullptr, SW_SHOWNORMAL);
}

std::wstring templateDrawing;

void OpenDrawingInAppContextProc(void* path) {
  if (acDocManager->isApplicationContext())
    acDocManager->appContextOpenDocument(static_cast<std::wstring*>(path)->c_str());
}

// Opens the drawing as a new document once the calling command has ended.
void OpenDrawingInAppContext(const CString& path) {
  templateDrawing = path.GetString();
  if (acDocManager->curDocument()) acDocManager->executeInApplicationContext(OpenDrawingInAppContextProc, &templateDrawing);
}

}  // namespace

void CmdMenuShiftSys() { LoadMenuFile(L"IR_tarvoSoft.cui"); }
void CmdMenuShiftCad() { LoadMenuFile(L"acad.cui"); }
void CmdShowCompanyInfo() { ShowStartupPicture(); }
void CmdOpenPlomGf() { OpenInstalledFile(L"PLOMGF.chm"); }
void CmdOpenPlomHelp() { OpenInstalledFile(L"PlomHelp.chm"); }
void CmdOpenPlomReadme() { OpenInstalledFile(L"Readme.htm"); }

void CmdOpenTemplateDrawing() {
  CString folder;
  if (!GetInstallPath(folder)) {
    acutPrintf(L"\n找不到系统路径!");
    return;
  }
  const CString path = folder + L"sample1.dwg";
  if (_waccess(path, 0) != 0) {
    acutPrintf(L"\n找不到样图!");
    return;
  }
  OpenDrawingInAppContext(path);
}
