/*
 * Checks the AutoCAD profile that the installer writes for a release, and the lookup of the
 * Quendar folder that goes into its trusted paths. Each test fills a registry of its own with the
 * keys of a machine, writes the profile and reads the values back as strings. Several tests write
 * twice, because a repeated install must not lengthen the paths.
 */
#include <gtest/gtest.h>

#include "../../common/tests/registry_machines.h"
#include "acad_profile.h"
#include "reg_helpers.h"
#include "testing/temp_folder.h"
#include "win/regkeyguard.h"

namespace {

using machines::gbk;

// Ends with a backslash, as the install folder does in the installer; the expected paths below
// continue straight after it.
const std::string kInstall = "D:\\KORVEL\\";

class AcadProfileTest : public testing::Test {
protected:
  // The registry lies in the test's own temporary folder, so no values carry over from one test to
  // the next.
  void SetUp() override { korvelSetRegistryPath(folder.file("registry")); }

  // A missing value is recorded as a failure with its key and name, and the test goes on with
  // whatever text was left.
  static std::string user(const std::string& key, const std::string& name) {
    std::string text;
    EXPECT_TRUE(RegReadUserString(key, name, text)) << key << " " << name;
    return text;
  }

  static std::string profile(const std::string& release, const std::string& product) {
    return "Software\\Autodesk\\AutoCAD\\" + release + "\\" + product + "\\Profiles\\<<KORVEL V6>>";
  }

  // The release must be one that findAcadRelease knows, as its result is dereferenced at once. The
  // AutoCAD folder matters to the R15.0 test and stays empty in the others.
  static void write(const char* release, const std::string& acadFolder = "") {
    WriteAcadProfile(*findAcadRelease(release), kInstall, acadFolder);
  }

  TempFolder folder;
};

TEST_F(AcadProfileTest, MachineAGetsSupportFoldersBeforeTheBaseProfilePath) {
  machines::machineA();
  write("R18.0");
  const std::string key = profile("R18.0", "ACAD-8001:804");
  // The order is what counts: the release's arx and menu folders, then the fill patterns, and only
  // then the path of the base profile, closed by a semicolon.
  EXPECT_EQ(user(key + "\\General", "ACAD"), "D:\\KORVEL\\Support\\2010\\64\\arx;D:\\KORVEL\\Support\\2010\\Menu;" +
                                                 gbk(L"D:\\KORVEL\\填充图案;") + machines::kBaseSupportA + ";");
  EXPECT_EQ(user(key + "\\General Configuration", "MenuFile"), "D:\\KORVEL\\Support\\2010\\Menu\\acad");
  EXPECT_EQ(user(key + "\\Drawing Window", "ScreenMenuPosition"), "953 95 1025 728");
  EXPECT_EQ(user(key + "\\Drawing Window", "ShowScreenMenu"), "");
  // The empty name reads the key's default value, which holds the profile's own name.
  EXPECT_EQ(user(key, ""), "<<KORVEL V6>>");
  std::string text;
  // R18.0 gets no TRUSTEDPATHS at all; the R19.1 tests below expect one.
  EXPECT_FALSE(RegReadUserString(key + "\\Variables", "TRUSTEDPATHS", text));

  // Writing again gives the same values, not a second copy.
  write("R18.0");
  EXPECT_EQ(user(key + "\\General", "ACAD"), "D:\\KORVEL\\Support\\2010\\64\\arx;D:\\KORVEL\\Support\\2010\\Menu;" +
                                                 gbk(L"D:\\KORVEL\\填充图案;") + machines::kBaseSupportA + ";");
}

TEST_F(AcadProfileTest, SecondBaseProfileAndMissingBaseProfile) {
  // No machine is set up yet, so this second base profile name is the only possible source of the
  // "C:\init" at the end of the path.
  RegWriteUserString("Software\\Autodesk\\AutoCAD\\R18.0\\ACAD-8001:804\\Profiles\\" + gbk(L"<<初始设置配置>>") +
                         "\\General",
                     "ACAD", "C:\\init");
  write("R18.0");
  EXPECT_EQ(user(profile("R18.0", "ACAD-8001:804") + "\\General", "ACAD"),
            "D:\\KORVEL\\Support\\2010\\64\\arx;D:\\KORVEL\\Support\\2010\\Menu;" + gbk(L"D:\\KORVEL\\填充图案;") +
                "C:\\init;");
  // Machine B has no base profile: the path ends with an empty element.
  machines::machineB();
  write("R16.2");
  const std::string key = profile("R16.2", "ACAD-4001:409");
  EXPECT_EQ(user(key + "\\General", "ACAD"),
            "D:\\KORVEL\\Support\\2006\\arx;D:\\KORVEL\\Support\\2006\\Menu;" + gbk(L"D:\\KORVEL\\填充图案;") + ";");
  EXPECT_EQ(user(key + "\\General Configuration", "MenuFile"), "D:\\KORVEL\\Support\\2006\\Menu\\acad");
}

TEST_F(AcadProfileTest, R15BuildsItsPathFromTheAutoCadFolder) {
  // CurVer names the product, and the profile is then expected under that product's key.
  RegWriteMachineString("SOFTWARE\\Autodesk\\AutoCAD\\R15.0", "CurVer", "ACAD-1:804");
  write("R15.0", "C:\\ACAD2002\\");
  const std::string key = profile("R15.0", "ACAD-1:804");
  // Here the tail of the path is built from four subfolders of the AutoCAD folder passed in, not
  // taken from a base profile.
  EXPECT_EQ(user(key + "\\General", "ACAD"),
            "D:\\KORVEL\\Support\\2002\\arx;D:\\KORVEL\\Support\\2002\\Menu;" + gbk(L"D:\\KORVEL\\填充图案;") +
                "C:\\ACAD2002\\support;C:\\ACAD2002\\fonts;C:\\ACAD2002\\help;C:\\ACAD2002\\express;");
  // For R15.0 the menu file carries its extension; the later releases above name it without one.
  EXPECT_EQ(user(key + "\\General Configuration", "MenuFile"), "D:\\KORVEL\\Support\\2002\\Menu\\acad.mnu");
}

TEST_F(AcadProfileTest, R19TrustedPathsNameQuendarAndKeepTheBaseProfilesOwn) {
  machines::machineC();
  std::string quendar;
  ASSERT_TRUE(ReadQuendarPath(quendar));
  EXPECT_EQ(quendar, "D:\\Q\\");

  write("R19.1");
  const std::string trusted = "D:\\KORVEL\\Support\\2014\\64\\arx;D:\\Q\\Support\\2013-15\\64\\arx;";
  // The product's own profile holds just the two new folders, while the base profile keeps its
  // earlier entries in front of them.
  EXPECT_EQ(user(profile("R19.1", "ACAD-D001:804") + "\\Variables", "TRUSTEDPATHS"), trusted);
  const std::string base =
      "Software\\Autodesk\\AutoCAD\\R19.1\\ACAD-D001:804\\Profiles\\" + gbk(L"<<未命名配置>>") + "\\Variables";
  EXPECT_EQ(user(base, "TRUSTEDPATHS"), machines::kBaseTrustedC + trusted);
  // The base profile now already ends with the two folders. A writer that appended without looking
  // would add them a second time here.
  write("R19.1");
  EXPECT_EQ(user(base, "TRUSTEDPATHS"), machines::kBaseTrustedC + trusted);
}

TEST_F(AcadProfileTest, WithoutQuendarTheTrustedPathsHoldTheInstallFolderAlone) {
  // Starts with a text so that the check below shows the failed lookup clearing it, not merely
  // leaving it empty.
  std::string quendar = "stale";
  EXPECT_FALSE(ReadQuendarPath(quendar));
  EXPECT_EQ(quendar, "");
  write("R19.1");
  EXPECT_EQ(user(profile("R19.1", "ACAD-D001:804") + "\\Variables", "TRUSTEDPATHS"),
            "D:\\KORVEL\\Support\\2014\\64\\arx;");
}

}  // namespace
