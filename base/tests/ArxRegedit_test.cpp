#include "base/ArxRegedit.h"

#include <gtest/gtest.h>

#include "base/tests/registry_fixture.h"

namespace {

constexpr const wchar_t* kProductKey = L"SOFTWARE\\Brenmoor\\KORVEL\\V6";

using ArxRegeditTest = RegistryFixture;

TEST_F(ArxRegeditTest, WrittenValuesReadBackInTheirOwnHive) {
  EXPECT_EQ(ArxRegedit::Arx_SetValueToReg(kProductKey, L"ScheduleTableTH", L"3.5"), 1);
  EXPECT_EQ(ArxRegedit::Arx_SetValueToRegUser(L"Software\\KORVEL", L"路径", L"树木"), 1);
  CString value = L"old";
  EXPECT_EQ(ArxRegedit::Arx_GetValueToReg(L"software\\brenmoor\\korvel\\v6", L"ScheduleTableTH", value), 1);
  EXPECT_EQ(value, CString(L"3.5"));
  EXPECT_EQ(ArxRegedit::Arx_GetValueToRegUser(L"Software\\KORVEL", L"路径", value), 1);
  EXPECT_EQ(value, CString(L"树木"));
  EXPECT_EQ(ArxRegedit::Arx_GetValueToReg(L"Software\\KORVEL", L"路径", value), 0);
  EXPECT_EQ(value, CString(L""));
}

TEST_F(ArxRegeditTest, MissingValueOrKeyReadsEmptyAndCreatesNothing) {
  CString value = L"old";
  EXPECT_EQ(ArxRegedit::Arx_GetValueToReg(kProductKey, L"vendrixPath", value), 0);
  EXPECT_EQ(value, CString(L""));
  EXPECT_FALSE(keyExists(HKEY_LOCAL_MACHINE, kProductKey));
  ASSERT_EQ(ArxRegedit::Arx_SetValueToReg(kProductKey, L"installPath", L"D:\\KORVEL\\"), 1);
  value = L"old";
  EXPECT_EQ(ArxRegedit::Arx_GetValueToReg(kProductKey, L"vendrixPath", value), 0);
  EXPECT_EQ(value, CString(L""));
}

TEST_F(ArxRegeditTest, EmptyTextIsStoredAsAnEmptyStringOfOneCharacter) {
  ASSERT_EQ(ArxRegedit::Arx_SetValueToReg(kProductKey, L"vendrixPath", L""), 1);
  RegKeyGuard key;
  ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, kProductKey, 0, KEY_READ, key.put()), ERROR_SUCCESS);
  DWORD type = 0;
  DWORD size = 0;
  ASSERT_EQ(RegQueryValueExW(key.get(), L"vendrixPath", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_SZ);
  EXPECT_EQ(size, sizeof(wchar_t));
  CString value = L"old";
  EXPECT_EQ(ArxRegedit::Arx_GetValueToReg(kProductKey, L"vendrixPath", value), 1);
  EXPECT_EQ(value, CString(L""));
}

TEST_F(ArxRegeditTest, ValuesUpTo4095CharactersAreReadAndWritten) {
  const CString longest(L'x', 4095);
  const CString tooLong(L'x', 4096);
  EXPECT_EQ(ArxRegedit::Arx_SetValueToReg(kProductKey, L"long", longest), 1);
  EXPECT_EQ(ArxRegedit::Arx_SetValueToReg(kProductKey, L"tooLong", tooLong), 0);
  CString value;
  EXPECT_EQ(ArxRegedit::Arx_GetValueToReg(kProductKey, L"long", value), 1);
  EXPECT_EQ(value, longest);
  storeText(HKEY_LOCAL_MACHINE, kProductKey, L"stored", tooLong.str());
  value = L"old";
  EXPECT_EQ(ArxRegedit::Arx_GetValueToReg(kProductKey, L"stored", value), 0);
  EXPECT_EQ(value, CString(L""));
}

TEST_F(ArxRegeditTest, DataOfAnyTypeReadAsText) {
  // Stored without a terminating zero: the text ends where the data end.
  const std::wstring text = L"C:\\CAD";
  const auto* bytes = reinterpret_cast<const BYTE*>(text.data());
  storeBytes(HKEY_LOCAL_MACHINE, kProductKey, L"raw", REG_BINARY,
             std::vector<BYTE>(bytes, bytes + text.size() * sizeof(wchar_t)));
  CString value;
  EXPECT_EQ(ArxRegedit::Arx_GetValueToReg(kProductKey, L"raw", value), 1);
  EXPECT_EQ(value, CString(L"C:\\CAD"));
}

TEST_F(ArxRegeditTest, ReleaseFolderFollowsCurVerOfTheUserThenTheMachine) {
  const wchar_t* release = L"SOFTWARE\\Autodesk\\AutoCAD\\R18.0";
  storeText(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Autodesk\\AutoCAD\\R18.0\\ACAD-8001:804", L"AcadLocation", L"C:\\Fallback");
  storeText(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Autodesk\\AutoCAD\\R18.0\\ACAD-8001:409", L"AcadLocation", L"C:\\Machine\\");
  storeText(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Autodesk\\AutoCAD\\R18.0\\ACAD-8002:804", L"AcadLocation", L"C:\\User");
  CString folder;
  EXPECT_EQ(ArxRegedit::Arx_GetCAD2010Path(folder), 1);
  EXPECT_EQ(folder, CString(L"C:\\Fallback\\"));
  storeText(HKEY_LOCAL_MACHINE, release, L"CurVer", L"ACAD-8001:409");
  EXPECT_EQ(ArxRegedit::Arx_GetCAD2010Path(folder), 1);
  EXPECT_EQ(folder, CString(L"C:\\Machine\\"));
  storeText(HKEY_CURRENT_USER, release, L"CurVer", L"ACAD-8002:804");
  EXPECT_EQ(ArxRegedit::Arx_GetCAD2010Path(folder), 1);
  EXPECT_EQ(folder, CString(L"C:\\User\\"));
}

TEST_F(ArxRegeditTest, EveryReleaseHasItsOwnKeys) {
  struct Case {
    int (*lookup)(CString&);
    const wchar_t* productKey;
  };
  const Case cases[] = {{ArxRegedit::Arx_GetCAD2004Path, L"SOFTWARE\\Autodesk\\AutoCAD\\R16.0\\ACAD-201:804"},
                        {ArxRegedit::Arx_GetCAD2005Path, L"SOFTWARE\\Autodesk\\AutoCAD\\R16.1\\ACAD-301:409"},
                        {ArxRegedit::Arx_GetCAD2006Path, L"SOFTWARE\\Autodesk\\AutoCAD\\R16.2\\ACAD-4001:409"},
                        {ArxRegedit::Arx_GetCAD2007Path, L"SOFTWARE\\Autodesk\\AutoCAD\\R17.0\\ACAD-5001:804"},
                        {ArxRegedit::Arx_GetCAD2008Path, L"SOFTWARE\\Autodesk\\AutoCAD\\R17.1\\ACAD-6001:804"},
                        {ArxRegedit::Arx_GetCAD2009Path, L"SOFTWARE\\Autodesk\\AutoCAD\\R17.2\\ACAD-7001:804"}};
  for (const Case& c : cases) {
    CString folder = L"old";
    EXPECT_EQ(c.lookup(folder), 0) << c.productKey;
    EXPECT_EQ(folder, CString(L"")) << c.productKey;
    storeText(HKEY_LOCAL_MACHINE, c.productKey, L"AcadLocation", c.productKey);
    EXPECT_EQ(c.lookup(folder), 1) << c.productKey;
    EXPECT_EQ(folder, CString(c.productKey) + L"\\");
  }
}

TEST_F(ArxRegeditTest, Release2000ReadsCurVerOfTheMachineOnly) {
  const wchar_t* release = L"SOFTWARE\\Autodesk\\AutoCAD\\R15.0";
  storeText(HKEY_CURRENT_USER, release, L"CurVer", L"ACAD-1:804");
  storeText(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Autodesk\\AutoCAD\\R15.0\\ACAD-1:804", L"AcadLocation", L"C:\\R15");
  CString folder;
  EXPECT_EQ(ArxRegedit::Arx_GetCAD2000Path(folder), 0);
  storeText(HKEY_LOCAL_MACHINE, release, L"CurVer", L"ACAD-1:804");
  EXPECT_EQ(ArxRegedit::Arx_GetCAD2000Path(folder), 1);
  EXPECT_EQ(folder, CString(L"C:\\R15\\"));
}

TEST_F(ArxRegeditTest, MapEditionIsTheFirstProductNamingMapElseTheSecond) {
  const wchar_t* first = L"SOFTWARE\\Autodesk\\AutoCAD\\R15.0\\ACAD-1:804";
  const wchar_t* second = L"SOFTWARE\\Autodesk\\AutoCAD\\R15.0\\ACAD-2:804";
  CString folder = L"old";
  EXPECT_EQ(ArxRegedit::Arx_GetMap2000Path(folder), 0);
  EXPECT_EQ(folder, CString(L""));
  storeText(HKEY_LOCAL_MACHINE, second, L"AcadLocation", L"D:\\Map 2000");
  EXPECT_EQ(ArxRegedit::Arx_GetMap2000Path(folder), 1);
  EXPECT_EQ(folder, CString(L"D:\\Map 2000\\"));
  storeText(HKEY_LOCAL_MACHINE, first, L"AcadLocation", L"c:\\acad2000");
  EXPECT_EQ(ArxRegedit::Arx_GetMap2000Path(folder), 1);
  EXPECT_EQ(folder, CString(L"D:\\Map 2000\\"));
  storeText(HKEY_LOCAL_MACHINE, first, L"AcadLocation", L"c:\\map2000\\");
  EXPECT_EQ(ArxRegedit::Arx_GetMap2000Path(folder), 1);
  EXPECT_EQ(folder, CString(L"C:\\MAP2000\\"));
}

TEST_F(ArxRegeditTest, MapEditionStopsAtAFirstProductWithoutLocation) {
  storeText(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Autodesk\\AutoCAD\\R15.0\\ACAD-1:804", L"Other", L"x");
  storeText(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Autodesk\\AutoCAD\\R15.0\\ACAD-2:804", L"AcadLocation", L"D:\\Map");
  CString folder;
  EXPECT_EQ(ArxRegedit::Arx_GetMap2000Path(folder), 0);
  EXPECT_EQ(folder, CString(L""));
}

}  // namespace
