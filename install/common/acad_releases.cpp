/*
 * Describes the known AutoCAD releases in one table and uses it to locate an installation and its
 * profiles in the registry. Detection goes from the release key to a product name, taken from
 * "CurVer" or the table's default, and from there to the folder stored under the product key. The
 * profile functions build their keys without a prefix, whichever one detection was given. The
 * table is built once and shared by every lookup.
 */
#include "acad_releases.h"

#include <strings.h>

#include "folder_text.h"
#include "reg_helpers.h"
#include "rx/text_codec.h"

namespace {

using Roots = AcadRelease::CurVerRoots;

std::vector<AcadRelease> makeReleases() {
  const std::string unnamed = korvelToGbk(L"<<未命名配置>>");
  const std::string initialBracketed = korvelToGbk(L"<<初始设置配置>>");
  const std::string initial = korvelToGbk(L"初始设置配置");
  const std::vector<std::string> wowOnly{kWow64Prefix};
  const std::vector<std::string> wowThenNone{kWow64Prefix, ""};
  const std::vector<std::string> noneThenWow{"", kWow64Prefix};
  const std::vector<std::string> base16{unnamed, "<<Unnamed Profile>>"};
  const std::vector<std::string> base18{unnamed, initialBracketed};
  const std::vector<std::string> base19{initial, initialBracketed, unnamed};
  // The entries are filled by position, so the order must match the members of AcadRelease; two
  // neighbouring flags or prefix lists that change places would still compile. Entries that leave
  // out the last value take the default of that member.
  return {
      {"R15.0", 2002, "", Roots::MachineThenUser, false, false, {""}, {""}, "Support\\2002\\arx",
       "Support\\2002\\Menu\\acad.mnu", {}, false},
      {"R16.0", 2004, "ACAD-201:804", Roots::UserThenMachine, true, false, wowOnly, noneThenWow, "Support\\2004\\arx",
       "Support\\2004\\Menu\\acad.mnu", base16},
      {"R16.1", 2005, "ACAD-301:409", Roots::User, true, false, wowOnly, noneThenWow, "Support\\2005\\arx",
       "Support\\2005\\Menu\\acad.mnu", base16},
      {"R16.2", 2006, "ACAD-4001:409", Roots::User, true, false, wowOnly, noneThenWow, "Support\\2006\\arx",
       "Support\\2006\\Menu\\acad", base16},
      {"R17.0", 2007, "ACAD-5001:804", Roots::User, true, false, wowOnly, noneThenWow, "Support\\2007\\arx",
       "Support\\2007\\Menu\\acad", base16},
      {"R17.1", 2008, "ACAD-6001:804", Roots::User, true, true, wowOnly, noneThenWow, "Support\\2008\\arx",
       "Support\\2008\\Menu\\acad", base16},
      {"R17.2", 2009, "ACAD-7001:804", Roots::User, true, true, wowThenNone, noneThenWow, "Support\\2009\\arx",
       "Support\\2009\\Menu\\acad", base16},
      {"R18.0", 2010, "ACAD-8001:804", Roots::User, true, true, noneThenWow, noneThenWow, "Support\\2010\\64\\arx",
       "Support\\2010\\Menu\\acad", base18},
      {"R18.1", 2011, "ACAD-9001:804", Roots::User, true, true, noneThenWow, noneThenWow, "Support\\2011\\64\\arx",
       "Support\\2011\\Menu\\acad", base18},
      {"R18.2", 2012, "ACAD-A001:804", Roots::User, true, true, noneThenWow, noneThenWow, "Support\\2012\\64\\arx",
       "Support\\2012\\Menu\\acad", base18},
      {"R19.0", 2013, "ACAD-B001:804", Roots::User, false, true, noneThenWow, noneThenWow, "Support\\2013\\64\\arx",
       "Support\\2013\\Menu\\acad", base19},
      {"R19.1", 2014, "ACAD-D001:804", Roots::User, false, true, noneThenWow, noneThenWow, "Support\\2014\\64\\arx",
       "Support\\2014\\Menu\\acad", base19},
  };
}

// The product key name from "CurVer" of the release key, read from the
// release's roots in their order; else the release's default.
std::string productKeyName(const AcadRelease& release, const std::string& prefix) {
  // The prefix given by the caller counts only when the release keeps "CurVer" under it, so the
  // name may be read from the plain key although the product key itself is prefixed.
  const std::string key = acadReleaseKey(release.release, release.curVerWithPrefix ? prefix : "");
  std::string name;
  // These two flags encode the three orders: User gives the user root alone, UserThenMachine the
  // user root and then the machine root, MachineThenUser the reverse.
  const bool userFirst = release.curVerRoots != Roots::MachineThenUser;
  const bool both = release.curVerRoots != Roots::User;
  if (userFirst ? RegReadUserString(key, "CurVer", name) : RegReadMachineString(key, "CurVer", name)) return name;
  if (both && (userFirst ? RegReadMachineString(key, "CurVer", name) : RegReadUserString(key, "CurVer", name)))
    return name;
  return release.defaultProduct;
}

}  // namespace

std::span<const AcadRelease> acadReleases() {
  // Built on the first call and not changed afterwards, so the span, and the pointers
  // findAcadRelease returns into it, stay valid.
  static const std::vector<AcadRelease> releases = makeReleases();
  return releases;
}

// The whole name must match but case does not matter: "r18.0" finds R18.0, "R18" finds nothing and
// gives null.
const AcadRelease* findAcadRelease(const std::string& release) {
  for (const AcadRelease& r : acadReleases())
    if (strcasecmp(r.release.c_str(), release.c_str()) == 0) return &r;
  return nullptr;
}

// A prefix goes in right after SOFTWARE as a key level of its own, and is passed without
// backslashes; an empty one leaves the plain path.
std::string acadReleaseKey(const std::string& release, const std::string& prefix) {
  return prefix.empty() ? "SOFTWARE\\Autodesk\\AutoCAD\\" + release
                        : "SOFTWARE\\" + prefix + "\\Autodesk\\AutoCAD\\" + release;
}

BOOL FindAutoCADRelease(const AcadRelease& release, const std::string& givenPrefix, std::string& folder) {
  folder.clear();
  // A release that takes no prefix is looked up under the plain key, whatever the caller passes.
  const std::string prefix = release.takesPrefix ? givenPrefix : "";
  const std::string product = productKeyName(release, prefix);
  // Happens when "CurVer" is not found and the release has no default product.
  if (product.empty()) return FALSE;
  const std::string productKey = acadReleaseKey(release.release, prefix) + "\\" + product;
  RegReadMachineString(productKey, "AcadLocation", folder);
  // The results of the reads are not tested; an empty folder is what counts as not found, which is
  // why it is cleared at the start.
  if (folder.empty() && release.locationFallback) RegReadMachineString(productKey, "Location", folder);
  if (folder.empty()) return FALSE;
  folder = withSeparator(folder);
  return TRUE;
}

std::string AcadProfileProductKey(const AcadRelease& release) {
  // R15.0's "CurVer" is taken from HKEY_CURRENT_USER too, as detection does,
  // so that its profile lands under the release that was found.
  const std::string key = acadReleaseKey(release.release, "");
  std::string name;
  // Without a default product the machine root is asked first, and an empty result tells the
  // caller that no product was found.
  if (release.defaultProduct.empty()) {
    if (RegReadMachineString(key, "CurVer", name) || RegReadUserString(key, "CurVer", name)) return name;
    return "";
  }
  // Both roots are asked here whatever curVerRoots says, so a release that detection reads from
  // the user root alone can still take its name from the machine root before the default applies.
  if (RegReadUserString(key, "CurVer", name) || RegReadMachineString(key, "CurVer", name)) return name;
  return release.defaultProduct;
}

// The key ends in a separator so that a profile name can be appended directly. An empty product
// would leave two separators in a row, so callers check the result of AcadProfileProductKey first.
std::string acadProfilesKey(const AcadRelease& release, const std::string& product) {
  return "Software\\Autodesk\\AutoCAD\\" + release.release + "\\" + product + "\\Profiles\\";
}
