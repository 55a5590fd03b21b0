/*
 * Builds an AutoCAD profile in the user's registry from the install folder and from what the
 * release already has there. The support path starts with the product's folders and goes on with
 * AutoCAD's own, taken from a base profile or from the AutoCAD folder. For the 2014 release the
 * trusted paths go both into the new profile and into the base one.
 */
#include "acad_profile.h"

#include "folder_text.h"
#include "reg_helpers.h"
#include "rx/text_codec.h"

namespace {

std::string menuFolder(const AcadRelease& release) {
  // Support\menu\a.mnu gives Support\menu, without a trailing backslash.
  return release.menuFile.substr(0, release.menuFile.rfind('\\'));
}

// The entries of `extra` (each ending with ";") that `trusted` lacks, added
// to its end: the base profile keeps the paths its user trusted.
std::string mergedTrustedPaths(std::string trusted, const std::string& extra) {
  // With trusted "A" and extra "A;B;", A is found and skipped, then a separator and "B;" are
  // added, giving "A;B;".
  std::size_t start = 0;
  while (start < extra.size()) {
    const std::size_t end = extra.find(';', start);
    const std::string entry = extra.substr(start, end - start);
    // A last entry without its semicolon is still taken, and the loop then ends.
    start = end == std::string::npos ? extra.size() : end + 1;
    // The semicolons around both sides make whole entries match, so C:\A is not found inside
    // C:\AB. Case counts in the comparison.
    if (entry.empty() || (";" + trusted + ";").find(";" + entry + ";") != std::string::npos) continue;
    if (!trusted.empty() && trusted.back() != ';') trusted += ';';
    trusted += entry + ";";
  }
  return trusted;
}

}  // namespace

BOOL ReadQuendarPath(std::string& folder) {
  if (!RegReadMachineString("SOFTWARE\\Brenmoor\\QUENDAR\\V9", "installPath", folder)) return FALSE;
  folder = trimmedFolder(folder);
  return TRUE;
}

void WriteAcadProfile(const AcadRelease& release, const std::string& installFolder, const std::string& acadFolder) {
  const std::string product = AcadProfileProductKey(release);
  // Without a product key there is no place for the profile, and nothing is written.
  if (product.empty()) return;
  const std::string profiles = acadProfilesKey(release, product);
  const std::string profile = profiles + kProfileName;
  const std::string hatchFolder = korvelToGbk(L"填充图案");

  // The folders are joined without adding a separator, so installFolder has to end with one.
  std::string support = installFolder + release.arxFolder + ";" + installFolder + menuFolder(release) + ";" +
                        installFolder + hatchFolder + ";";
  std::string baseProfile;
  if (release.baseProfiles.empty()) {
    for (const char* sub : {"support", "fonts", "help", "express"}) support += acadFolder + sub + ";";
  } else {
    std::string basePath;
    // The first base profile whose support path can be read wins, so their order in the release
    // matters. Its name is kept for the trusted paths below.
    for (const std::string& base : release.baseProfiles)
      if (RegReadUserString(profiles + base + "\\General", "ACAD", basePath)) {
        baseProfile = base;
        break;
      }
    support += basePath + ";";
  }
  RegWriteUserString(profile + "\\General", "ACAD", support);

  RegWriteUserDword(profile + "\\Drawing Window", "ShowScreenMenu", 0);
  RegWriteUserString(profile + "\\Drawing Window", "ScreenMenuPosition", "953 95 1025 728");
  RegWriteUserDword(profile + "\\Drawing Window", "ScreenMenuStyle", 0);
  RegWriteUserString(profile + "\\General Configuration", "MenuFile", installFolder + release.menuFile);

  if (release.year == 2014) {
    std::string trusted = installFolder + "Support\\2014\\64\\arx;";
    std::string quendar;
    ReadQuendarPath(quendar);
    // The other product's folder is trusted only when its install path was found.
    if (!quendar.empty()) trusted += quendar + "Support\\2013-15\\64\\arx;";
    RegWriteUserString(profile + "\\Variables", "TRUSTEDPATHS", trusted);
    // When no base profile was found above, the trusted paths are merged into the profile of this
    // name.
    if (baseProfile.empty()) baseProfile = korvelToGbk(L"<<未命名配置>>");
    const std::string baseVariables = profiles + baseProfile + "\\Variables";
    std::string baseTrusted;
    RegReadUserString(baseVariables, "TRUSTEDPATHS", baseTrusted);
    // Merged rather than overwritten, so a repeated install into the same folders adds no second
    // copy of an entry.
    RegWriteUserString(baseVariables, "TRUSTEDPATHS", mergedTrustedPaths(baseTrusted, trusted));
  }
  RegWriteUserString(profile, "", kProfileName);
}
