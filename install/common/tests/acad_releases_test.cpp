/*
 * Checks the table of releases and the search for an AutoCAD folder against a registry file in a
 * temporary folder. The search tests run on keys written by the registry helpers or the machine
 * builders, and compare the folder found for a release and prefix. A search that fails must also
 * empty its output text.
 */
#include <gtest/gtest.h>

#include "acad_releases.h"
#include "registry_machines.h"
#include "testing/temp_folder.h"
#include "win/regkeyguard.h"

namespace {

class AcadReleasesTest : public testing::Test {
protected:
  void SetUp() override { korvelSetRegistryPath(folder.file("registry")); }

  // Every release and prefix found on the machine, as "R18.0||C:\\...\\".
  static std::vector<std::string> found() {
    std::vector<std::string> result;
    for (const AcadRelease& release : acadReleases())
      for (const std::string& prefix : release.shortcutPrefixes) {
        // A leftover "stale" would make the check below fail, so a search without result has to
        // clear the folder itself.
        std::string folder = "stale";
        const BOOL ok = FindAutoCADRelease(release, prefix, folder);
        EXPECT_EQ(ok == TRUE, !folder.empty()) << release.release;
        if (ok) result.push_back(release.release + "|" + prefix + "|" + folder);
      }
    return result;
  }

  TempFolder folder;
};

// The lookup ignores case: "r16.1" finds the 2005 entry. R15.0 has no default product, so its
// search depends on "CurVer".
TEST_F(AcadReleasesTest, TableNamesTwelveReleasesByYear) {
  struct Case {
    const char* release;
    int year;
    const char* product;
    const char* arx;
    const char* menu;
  };
  for (const Case& c : {Case{"R15.0", 2002, "", "Support\\2002\\arx", "Support\\2002\\Menu\\acad.mnu"},
                        Case{"r16.1", 2005, "ACAD-301:409", "Support\\2005\\arx", "Support\\2005\\Menu\\acad.mnu"},
                        Case{"R16.2", 2006, "ACAD-4001:409", "Support\\2006\\arx", "Support\\2006\\Menu\\acad"},
                        Case{"R18.0", 2010, "ACAD-8001:804", "Support\\2010\\64\\arx", "Support\\2010\\Menu\\acad"},
                        Case{"R19.1", 2014, "ACAD-D001:804", "Support\\2014\\64\\arx", "Support\\2014\\Menu\\acad"}}) {
    const AcadRelease* release = findAcadRelease(c.release);
    ASSERT_NE(release, nullptr) << c.release;
    EXPECT_EQ(release->year, c.year);
    EXPECT_EQ(release->defaultProduct, c.product);
    EXPECT_EQ(release->arxFolder, c.arx);
    EXPECT_EQ(release->menuFile, c.menu);
  }
  EXPECT_EQ(findAcadRelease("R20.0"), nullptr);
  EXPECT_EQ(acadReleases().front().release, "R15.0");
  EXPECT_EQ(acadReleases().back().release, "R19.1");
}

TEST_F(AcadReleasesTest, ReleaseKeysCarryThePrefixAfterSoftware) {
  EXPECT_EQ(acadReleaseKey("R18.0", ""), "SOFTWARE\\Autodesk\\AutoCAD\\R18.0");
  EXPECT_EQ(acadReleaseKey("R16.2", "Wow6432Node"), "SOFTWARE\\Wow6432Node\\Autodesk\\AutoCAD\\R16.2");
}

// The location is stored without a trailing backslash and comes back with one.
TEST_F(AcadReleasesTest, MachineAFindsOnly64BitR18WithoutPrefix) {
  machines::machineA();
  EXPECT_EQ(found(), (std::vector<std::string>{"R18.0||C:\\Program Files\\AutoCAD 2010\\"}));
}

// Without a "CurVer" the table's default product ACAD-4001:409 names the key to read. The stored
// folder already ends with a backslash and gets no second one.
TEST_F(AcadReleasesTest, MachineBFindsR16UnderWowWithTheDefaultProduct) {
  machines::machineB();
  EXPECT_EQ(found(), (std::vector<std::string>{"R16.2|Wow6432Node|C:\\Program Files (x86)\\AutoCAD 2006\\"}));
}

// An empty "AcadLocation" counts as missing. R17.0 has a filled "Location" as well but is not
// found, because that value is a fallback only from R17.1 on.
TEST_F(AcadReleasesTest, MachineCFallsBackToLocationFromR171On) {
  machines::machineC();
  EXPECT_EQ(found(), (std::vector<std::string>{"R17.1||C:\\AutoCAD R17.1\\", "R19.1||C:\\AutoCAD 2014\\"}));
}

TEST_F(AcadReleasesTest, R15NeedsCurVerAndTakesNoPrefix) {
  const AcadRelease& r15 = *findAcadRelease("R15.0");
  RegWriteMachineString("SOFTWARE\\Autodesk\\AutoCAD\\R15.0\\ACAD-1:409", "AcadLocation", "C:\\ACAD2002");
  std::string folder;
  EXPECT_FALSE(FindAutoCADRelease(r15, "", folder));

  // "CurVer" from HKEY_CURRENT_USER counts when HKEY_LOCAL_MACHINE has none.
  RegWriteUserString("SOFTWARE\\Autodesk\\AutoCAD\\R15.0", "CurVer", "ACAD-1:409");
  // The keys were written without a prefix, yet the search succeeds with "Wow6432Node": R15.0
  // ignores the prefix it is given.
  EXPECT_TRUE(FindAutoCADRelease(r15, "Wow6432Node", folder));
  EXPECT_EQ(folder, "C:\\ACAD2002\\");
  // The machine's "CurVer" now comes before the user's. It names ACAD-2:409, which has no
  // location, and the search fails instead of going back to the user's product.
  RegWriteMachineString("SOFTWARE\\Autodesk\\AutoCAD\\R15.0", "CurVer", "ACAD-2:409");
  EXPECT_FALSE(FindAutoCADRelease(r15, "", folder));
  EXPECT_EQ(folder, "");
}

// Searching must open keys without creating them. Both hives are checked, with and without the
// prefix.
TEST_F(AcadReleasesTest, LookingForAMissingReleaseLeavesNoKeys) {
  std::string folder;
  EXPECT_FALSE(FindAutoCADRelease(*findAcadRelease("R17.2"), "Wow6432Node", folder));
  RegKeyGuard key;
  for (const wchar_t* path : {L"SOFTWARE\\Wow6432Node\\Autodesk\\AutoCAD\\R17.2", L"Software\\Autodesk\\AutoCAD\\R17.2"})
    for (HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER})
      EXPECT_NE(RegOpenKeyExW(root, path, 0, KEY_READ, key.put()), ERROR_SUCCESS) << path;
}

}  // namespace
