/*
 * Makes the installer's shell links. CreateShortcuts reads the shell folders, derives the links'
 * places from them, makes the program group and then sends each link through one helper that
 * replaces the file and logs it. The group has to be made before the links that go into it.
 */
#include "acad_releases.h"
#include "product.h"
#include "rx/text_codec.h"
#include "setup_thread.h"
#include "shell_folders.h"
#include "win/files.h"
#include "win/shelllink.h"

BOOL CreateShortcut(const std::string& workingFolder, const std::string& shortcutFile, const std::string& target,
                    const std::string& arguments, const std::string& iconFile) {
  ShellLink link;
  link.target = korvelFromGbk(target);
  link.arguments = korvelFromGbk(arguments);
  link.iconPath = korvelFromGbk(iconFile);
  link.iconIndex = 0;
  link.workingDirectory = korvelFromGbk(workingFolder);
  const std::wstring file = korvelFromGbk(shortcutFile);
  // MAX_PATH is 260 and counts the closing null, so 259 characters is the longest link path
  // accepted.
  if (file.size() >= MAX_PATH) return FALSE;
  return korvelSaveShellLink(file, link) ? TRUE : FALSE;
}

BOOL CSetupThread::CreateShortcuts() {
  std::string desktop;
  std::string programs;
  if (!ReadShellFolders(desktop, programs)) return FALSE;
  const ShortcutPlaces places = shortcutPlaces(desktop, programs);
  const std::string& install = m_destinationFolder;
  MakeFolder(places.group);

  const auto make = [&](const std::string& file, const std::string& target, const std::string& arguments,
                        const std::string& icon) {
    // The result is ignored: on a first install there is nothing to delete. A link that could not
    // be written gets no log line.
    DeleteFileW(korvelFromGbk(file).c_str());
    if (CreateShortcut(install, file, target, arguments, icon)) LogFileCopy(file);
  };
  const std::string launcher = install + kLauncherProgram;
  make(places.desktopShortcut, launcher, "", "");
  make(places.groupShortcuts[0], launcher, "", "");
  // The prefixes of a release are tried in order and the first one found ends the search, so a
  // release gets at most one link however many of its prefixes match.
  for (const AcadRelease& release : acadReleases())
    for (const std::string& prefix : release.shortcutPrefixes) {
      std::string acadFolder;
      if (!FindAutoCADRelease(release, prefix, acadFolder)) continue;
      // This link goes into the install folder, not the group. The profile name stands in quotes
      // because it contains a space, and would otherwise be split into two arguments.
      make(install + acadShortcutName(release.year), acadFolder + "acad.exe",
           "/p \"" + kProfileName + "\" /t acad.dwt", install + "KORVELV6.0.ICO");
      break;
    }
  make(places.groupShortcuts[1], install + "Brenmoor.url", "", "");
  make(places.groupShortcuts[2], install + kLibraryToolProgram, "", "");
  make(places.groupShortcuts[3], install + kUninstallProgram, "", "");
  LogFileCopy(places.group);
  return TRUE;
}
