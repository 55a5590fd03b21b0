#include "base/ArkFind.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "testing/temp_folder.h"
#include "rx/text_codec.h"

namespace fs = std::filesystem;

namespace {

TEST(ArkFind, StringsCompareWithoutCaseAndTheFirstWins) {
  CStringArray texts;
  for (const wchar_t* t : {L"x", L"ABC", L"abc"}) texts.Add(t);
  EXPECT_EQ(ArkFind::Arx_FindstrInstrArr(L"abc", texts), 1);
  EXPECT_EQ(ArkFind::Arx_FindstrInstrArr(L"ab", texts), -1);
  CStringArray empty;
  EXPECT_EQ(ArkFind::Arx_FindstrInstrArr(L"x", empty), -1);
}

TEST(ArkFind, RealsMatchWithin1e8) {
  struct Case {
    AcArray<double> numbers;
    long expected;
  };
  const Case cases[] = {{{0.5, 1.000000005}, 1}, {{1.00000002}, -1}, {{1.0, 1.0}, 0}, {{}, -1}};
  for (const Case& c : cases) EXPECT_EQ(ArkFind::Arx_FindNumInNumArr(1.0, c.numbers), c.expected);
}

TEST(ArkFind, IntegersPointsAndIdsGiveTheFirstPosition) {
  EXPECT_EQ(ArkFind::Arx_FindNumInNumArr(7, AcArray<int>{3, 7, 7}), 1);
  EXPECT_EQ(ArkFind::Arx_FindNumInNumArr(8, AcArray<int>{3, 7}), -1);
  const AcArray<AcGePoint3d> points{AcGePoint3d(0, 0, 0), AcGePoint3d(1, 2, 3), AcGePoint3d(1, 2, 3)};
  EXPECT_EQ(ArkFind::Arx_FindPointInPtArr(AcGePoint3d(1, 2, 3 + 1e-12), points), 1);
  EXPECT_EQ(ArkFind::Arx_FindPointInPtArr(AcGePoint3d(1, 2, 3.001), points), -1);
  AcDbStub stubs[2];
  const AcDbObjectId a(&stubs[0]), b(&stubs[1]);
  EXPECT_EQ(ArkFind::Arx_FindIdInIdArr(b, AcArray<AcDbObjectId>{a, b, b}), 1);
  EXPECT_EQ(ArkFind::Arx_FindIdInIdArr(b, AcArray<AcDbObjectId>{a}), -1);
  EXPECT_EQ(ArkFind::Arx_FindIdInIdArr(a, AcArray<AcDbObjectId>{}), -1);
}

class FolderListing : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"石料01.pat", "石料A.pat", "石料", "花岗石料.pat", "ABc.pat", "txt.shx", "粗体.SHX"})
      writeText(folder_.file(name), "");
    fs::create_directory(folder_.path() / "子目录.pat");
    fs::create_directory(folder_.path() / "sub");
    writeText((folder_.path() / "sub" / "inner.pat").string(), "");
  }
  CString folder() const { return CString(korvelFromUtf8(folder_.path().string())); }
  static std::set<std::wstring> set(const CStringArray& names) {
    std::set<std::wstring> out;
    for (INT_PTR i = 0; i < names.GetSize(); ++i) out.insert(names[i].str());
    return out;
  }
  TempFolder folder_;
};

TEST_F(FolderListing, ListsBareFileNamesWithoutSubFoldersAndKeepsTheCurrentDirectory) {
  const fs::path before = fs::current_path();
  CStringArray names;
  names.Add(L"stale");
  ArkFind::Arx_FindFile(folder(), L"*.shx", names);
  EXPECT_EQ(set(names), (std::set<std::wstring>{L"txt.shx", L"粗体.SHX"}));
  ArkFind::Arx_FindFile(folder(), L"*.pat", names);
  EXPECT_EQ(set(names), (std::set<std::wstring>{L"石料01.pat", L"石料A.pat", L"花岗石料.pat", L"ABc.pat"}));
  EXPECT_EQ(fs::current_path(), before);
}

TEST_F(FolderListing, PrefixKeepsLongerNamesThatBeginWithIt) {
  struct Case {
    const wchar_t* prefix;
    std::set<std::wstring> expected;
  };
  const Case cases[] = {{L"石料", {L"石料01.pat", L"石料A.pat"}},
                        {L"ab", {L"ABc.pat"}},
                        {L"ABc.pat", {}},
                        {L"", {L"石料01.pat", L"石料A.pat", L"花岗石料.pat", L"ABc.pat"}}};
  for (const Case& c : cases) {
    CStringArray names;
    EXPECT_TRUE(ArkFind::Arx_FindFile(folder(), c.prefix, L"*.pat", names)) << c.prefix;
    EXPECT_EQ(set(names), c.expected) << c.prefix;
  }
}

TEST_F(FolderListing, ExactNameAsPrefixIsDropped) {
  CStringArray names;
  EXPECT_TRUE(ArkFind::Arx_FindFile(folder(), L"石料", L"*", names));
  EXPECT_EQ(set(names), (std::set<std::wstring>{L"石料01.pat", L"石料A.pat"}));
}

TEST_F(FolderListing, MissingFolderGivesAnEmptyList) {
  CStringArray names;
  names.Add(L"stale");
  ArkFind::Arx_FindFile(folder() + L"\\missing", L"*.pat", names);
  EXPECT_EQ(names.GetSize(), 0);
  names.Add(L"stale");
  EXPECT_FALSE(ArkFind::Arx_FindFile(folder() + L"\\missing", L"", L"*.pat", names));
  EXPECT_EQ(names.GetSize(), 0);
}

TEST_F(FolderListing, EmptyFolderOrPatternLeavesTheListUntouched) {
  CStringArray names;
  names.Add(L"kept");
  EXPECT_FALSE(ArkFind::Arx_FindFile(L"", L"", L"*.pat", names));
  EXPECT_FALSE(ArkFind::Arx_FindFile(folder(), L"", L"", names));
  EXPECT_EQ(set(names), (std::set<std::wstring>{L"kept"}));
}

TEST_F(FolderListing, FolderWithBackslashesAndAnAbsolutePattern) {
  CStringArray names;
  const CString sub = folder() + L"\\sub";
  ArkFind::Arx_FindFile(folder(), sub + L"\\*.pat", names);
  EXPECT_EQ(set(names), (std::set<std::wstring>{L"inner.pat"}));
}

}  // namespace
