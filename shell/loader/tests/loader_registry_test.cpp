/*
 * Exercises the profile resets and the registry readers against a registry redirected into a
 * temporary folder. Each test first writes the values an installed AutoCAD or KORVEL would have
 * left, then calls the loader's function and reads the result back. Because gtest builds a new
 * fixture for each test, the setup of one test is not carried in the fixture to the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "testing/temp_folder.h"
#include "shell/loader/LoaderRegistry.h"
#include "win/registry.h"
#include "win/regkeyguard.h"

namespace {

class ProfileReset : public ::testing::Test {
 protected:
  void SetUp() override { korvelSetRegistryPath(folder_.file("registry")); }

  // A failed ASSERT leaves only this helper, so the calling test still runs on.
  static void SetMachineString(const wchar_t* key, const wchar_t* name, const std::wstring& value) {
    RegKeyGuard opened;
    ASSERT_EQ(RegCreateKeyW(HKEY_LOCAL_MACHINE, key, opened.put()), ERROR_SUCCESS);
    // The byte count includes the closing null: the 13 characters of "ACAD-A004:804" are stored as
    // 14 wide characters.
    ASSERT_EQ(RegSetValueExW(opened.get(), name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                             static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))),
              ERROR_SUCCESS);
  }

  // A missing key and a missing value both read as 0, so an expected 1 can only come from a value
  // that was written.
  static DWORD Dword(const CString& key, const wchar_t* name) {
    RegKeyGuard opened;
    DWORD value = 0;
    DWORD size = sizeof(value);
    if (RegOpenKeyExW(HKEY_CURRENT_USER, key, 0, KEY_READ, opened.put()) != ERROR_SUCCESS) return 0;
    if (RegQueryValueExW(opened.get(), name, nullptr, nullptr, reinterpret_cast<LPBYTE>(&value), &size) !=
        ERROR_SUCCESS)
      return 0;
    return value;
  }

  TempFolder folder_{"loader-registry"};
};

TEST_F(ProfileReset, WritesEveryReleaseWithItsOwnOrDefaultProduct) {
  // Only AutoCAD 2011 is installed: its product comes from "CurVer", the other two take their defaults.
  ASSERT_TRUE(SetUserStringValue(L"SOFTWARE\\Autodesk\\AutoCAD\\R18.1", L"CurVer", L"ACAD-9009:409"));
  // An older current profile is put in place first, so the empty string read later shows that the
  // reset replaced it.
  ASSERT_TRUE(SetUserStringValue(L"Software\\Autodesk\\AutoCAD\\R18.1\\ACAD-9009:409\\Profiles", L"", L"<<KORVEL V6>>"));
  ResetAcadProfile2010(L"");
  ResetAcadProfile2011(L"");
  ResetAcadProfile2012(L"");
  const wchar_t* const products[] = {L"R18.0\\ACAD-8001:804", L"R18.1\\ACAD-9009:409", L"R18.2\\ACAD-A001:804"};
  for (const wchar_t* product : products) {
    const CString profiles = CString(L"Software\\Autodesk\\AutoCAD\\") + product + L"\\Profiles";
    CString current = L"unread";
    EXPECT_TRUE(GetUserStringValue(profiles, L"", current)) << profiles.GetString();
    EXPECT_EQ(current, CString(L""));
    EXPECT_EQ(Dword(profiles + L"\\<<PLOM V7>>\\General", L"NoStartUpDialog"), 1u) << profiles.GetString();
  }
}

TEST_F(ProfileReset, TheMachineProductIsTakenWhenTheUserHasNone) {
  // The build recorded here, A004, differs from the default A001, so the key that gets written
  // tells which source was used.
  SetMachineString(L"SOFTWARE\\Autodesk\\AutoCAD\\R18.2", L"CurVer", L"ACAD-A004:804");
  ResetAcadProfile2012(L"<<KORVEL V6>>");
  CString current;
  EXPECT_TRUE(GetUserStringValue(L"Software\\Autodesk\\AutoCAD\\R18.2\\ACAD-A004:804\\Profiles", L"", current));
  EXPECT_EQ(current, CString(L"<<KORVEL V6>>"));
}

TEST_F(ProfileReset, AMissingValueReadsAsEmptyAndFalse) {
  CString value = L"before";
  EXPECT_FALSE(GetMachineStringValue(L"SOFTWARE\\Nowhere", L"CurVer", value));
  EXPECT_EQ(value, CString(L""));
}

TEST_F(ProfileReset, TheInstallFolderEndsWithASeparatorAndIsFalseWhenUnrecorded) {
  CString folder = L"before";
  // This must run before the loop, while no install path is recorded.
  EXPECT_FALSE(GetInstallPath(folder));
  EXPECT_EQ(folder, CString(L""));
  const struct {
    const wchar_t* recorded;
    const wchar_t* expected;
  } cases[] = {{L"D:\\KORVEL", L"D:\\KORVEL\\"}, {L"D:\\KORVEL\\", L"D:\\KORVEL\\"}, {L"/opt/korvel/", L"/opt/korvel/"}};
  // Each pass overwrites the same registry value. A separator is added only where the recorded
  // path lacks one, and a forward slash counts as one.
  for (const auto& c : cases) {
    SetMachineString(L"SOFTWARE\\Brenmoor\\KORVEL\\V6", L"installPath", c.recorded);
    EXPECT_TRUE(GetInstallPath(folder));
    EXPECT_EQ(folder, CString(c.expected));
  }
}

}  // namespace
