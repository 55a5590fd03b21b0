#pragma once
// The AutoCAD releases the system knows, R15.0 to R19.1, and how the desktop
// programs find one in the registry. Texts are GBK bytes, as the registry
// helpers take them.
#include <span>
#include <string>
#include <vector>

#include "win/base_types.h"

// The profile the installer writes for each release it finds.
inline const std::string kProfileName = "<<KORVEL V6>>";

// The folder under which 64-bit Windows keeps the registry of 32-bit programs.
inline const std::string kWow64Prefix = "Wow6432Node";

struct AcadRelease {
  enum class CurVerRoots { MachineThenUser, UserThenMachine, User };

  std::string release;         // "R18.0"
  int year;                    // 2010: names the support folders and the shortcuts
  std::string defaultProduct;  // stands in when no "CurVer" is found; empty for R15.0
  CurVerRoots curVerRoots;
  bool curVerWithPrefix;   // the release key read for "CurVer" carries the prefix
  bool locationFallback;   // "Location" is read when "AcadLocation" is empty
  std::vector<std::string> profilePrefixes;   // tried in order when writing profiles
  std::vector<std::string> shortcutPrefixes;  // tried in order when making shortcuts
  std::string arxFolder;                      // below the install folder
  std::string menuFile;                       // below the install folder
  std::vector<std::string> baseProfiles;      // tried in order for the base support path
  bool takesPrefix = true;                    // R15.0 is looked for without a prefix only
};

// The shortcut in the install folder that starts a release with the profile:
// "KORVELfor" + year + ".LNK".
inline std::string acadShortcutName(int year) { return "KORVELfor" + std::to_string(year) + ".LNK"; }

// The twelve releases, R15.0 first.
std::span<const AcadRelease> acadReleases();
// The release named (without regard to case), or null.
const AcadRelease* findAcadRelease(const std::string& release);

// "SOFTWARE\\Autodesk\\AutoCAD\\" + release, or with a prefix
// "SOFTWARE\\" + prefix + "\\Autodesk\\AutoCAD\\" + release.
std::string acadReleaseKey(const std::string& release, const std::string& prefix);

// The release's install folder from the registry, ending with a backslash.
// `folder` is emptied first; FALSE when no install folder value was found.
// Reading creates the keys it looks at, as the registry helpers do.
BOOL FindAutoCADRelease(const AcadRelease& release, const std::string& prefix, std::string& folder);

// The product key name the release's profiles lie under: "CurVer" of the
// release key without prefix, from HKEY_CURRENT_USER then
// HKEY_LOCAL_MACHINE, else the release's default; R15.0, which has no
// default, reads HKEY_LOCAL_MACHINE first and gives "" when neither holds it.
std::string AcadProfileProductKey(const AcadRelease& release);
// "Software\\Autodesk\\AutoCAD\\" + release + "\\" + product + "\\Profiles\\".
std::string acadProfilesKey(const AcadRelease& release, const std::string& product);
