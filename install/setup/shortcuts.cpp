#include "acad_releases.h"
#include "folder_text.h"
#include "reg_helpers.h"
#include "rx/text_codec.h"
#include "setup_thread.h"
#include "win/files.h"
#include "win/shelllink.h"

namespace {

const std::string kShellFolders = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
const std::string kShellFoldersNt = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Explorer\\Shell Folders";

// The desktop and programs folders: the user's, else the machine's common ones.
bool readShellFolders(std::string& desktop, std::string& programs) {
  for (const std::string& key : {kShellFolders, kShellFoldersNt})
    if (RegReadUserString(key, "Desktop", desktop) && RegReadUserString(key, "Programs", programs)) return true;
  for (const std::string& key : {kShellFolders, kShellFoldersNt})
    if (RegReadMachineString(key, "Common Desktop", desktop) && RegReadMachineString(key, "Common Programs", programs))
      return true;
  return false;
}

}  // namespace

BOOL CreateShortcut(const std::string& workingFolder, const std::string& shortcutFile, const std::string& target,
                    const std::string& arguments, const std::string& iconFile) {
  ShellLink link;
  link.target = korvelFromGbk(target);
  link.arguments = korvelFromGbk(arguments);
  link.iconPath = korvelFromGbk(iconFile);
  link.iconIndex = 0;
  link.workingDirectory = korvelFromGbk(workingFolder);
  const std::wstring file = korvelFromGbk(shortcutFile);
  if (file.size() >= MAX_PATH) return FALSE;
  return korvelSaveShellLink(file, link) ? TRUE : FALSE;
}

BOOL CSetupThread::CreateShortcuts() {
  std::string desktop;
  std::string programs;
  if (!readShellFolders(desktop, programs)) return FALSE;
  desktop = trimmedFolder(desktop);
  programs = trimmedFolder(programs);
  const std::string& install = m_destinationFolder;
  const std::string group = AppendPath(programs, korvelToGbk(L"园林景观设计软件 KORVEL V6.0"));
  MakeFolder(group);

  const auto make = [&](const std::string& file, const std::string& target, const std::string& arguments,
                        const std::string& icon) {
    DeleteFileW(korvelFromGbk(file).c_str());
    if (CreateShortcut(install, file, target, arguments, icon)) LogFileCopy(file);
  };
  const std::string launcher = install + "KORVEL-64.exe";
  const std::string name = korvelToGbk(L"园林景观设计软件.LNK");
  make(desktop + name, launcher, "", "");
  make(AppendPath(group, name), launcher, "", "");
  for (const AcadRelease& release : acadReleases())
    for (const std::string& prefix : release.shortcutPrefixes) {
      std::string acadFolder;
      if (!FindAutoCADRelease(release, prefix, acadFolder)) continue;
      make(install + "KORVELfor" + std::to_string(release.year) + ".LNK", acadFolder + "acad.exe",
           "/p \"<<KORVEL V6>>\" /t acad.dwt", install + "KORVELV6.0.ICO");
      break;
    }
  make(AppendPath(group, korvelToGbk(L"Brenmoor网站.LNK")), install + "Brenmoor.url", "", "");
  make(AppendPath(group, korvelToGbk(L"批量导入图库.LNK")), install + "Pinnow-64.exe", "", "");
  make(AppendPath(group, korvelToGbk(L"KORVEL V6.0 卸载程序.LNK")), install + "Uninstall-64.exe", "", "");
  LogFileCopy(group);
  return TRUE;
}
