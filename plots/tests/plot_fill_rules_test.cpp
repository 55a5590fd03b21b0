/*
 * Checks the naming and ordering rules behind plot fills on plain strings and lists, without a
 * drawing. Layer names are tested in both directions, from a class code to its layers and from a
 * layer name to its kind. The two helpers convert between the string arrays the rules use and
 * vectors that an assertion can compare whole.
 */
#include "plots/plot_fill_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

CStringArray List(std::vector<const wchar_t*> items) {
  CStringArray list;
  for (const wchar_t* item : items) list.Add(item);
  return list;
}

std::vector<CString> Items(const CStringArray& list) { return std::vector<CString>(list.GetData(), list.GetData() + list.GetSize()); }

TEST(PlotFillRules, FillLayersAreNamedAfterTheClass) {
  EXPECT_EQ(ColourBlockLayer(L"R"), CString(L"地块-R-色块"));
  EXPECT_EQ(PatternLayer(L"R21"), CString(L"地块-R21-图案"));
}

TEST(PlotFillRules, LayerKinds) {
  struct Case {
    const wchar_t* layer;
    FillLayerKind kind;
  } cases[] = {{L"地块-R1-色块", FillLayerKind::kColourBlock}, {L"地块-G-图案", FillLayerKind::kPattern},
               {L"地块-R1", FillLayerKind::kOther},           {L"色块", FillLayerKind::kOther},
               {L"地块色块图案", FillLayerKind::kColourBlock}, {L"0", FillLayerKind::kOther}};
  // The bare 色块 does not count as a fill layer, while a name holding both words is a colour block.
  for (const auto& c : cases) EXPECT_EQ(ClassifyFillLayer(c.layer), c.kind) << CString(c.layer).GetString();
}

TEST(PlotFillRules, DisplayKeywords) {
  struct Case {
    const wchar_t* keyword;
    bool blocksOff, patternsOff, restack;
  } cases[] = {{L"1", true, false, false}, {L"2", false, true, false}, {L"3", false, false, true},
               {L"4", true, true, false}};
  for (const auto& c : cases) {
    FillDisplay display;
    ASSERT_TRUE(FillDisplayOfKeyword(c.keyword, display));
    EXPECT_EQ(display.blocksOff, c.blocksOff);
    EXPECT_EQ(display.patternsOff, c.patternsOff);
    EXPECT_EQ(display.restack, c.restack);
  }
  FillDisplay display;
  EXPECT_FALSE(FillDisplayOfKeyword(L"", display));
}

TEST(PlotFillRules, SolidInAnyCase) {
  EXPECT_TRUE(IsSolidPattern(L"solid"));
  EXPECT_TRUE(IsSolidPattern(L"SOLID"));
  EXPECT_FALSE(IsSolidPattern(L"居住"));
}

TEST(PlotFillRules, PatternListPutsClassPatternsFirstAndMaterialsLast) {
  // 居住 and 绿地 change places in the result, and the upper-case extension does not matter; 石料1 goes
  // last because the material list names it.
  const CStringArray all = List({L"a.pat", L"绿地.pat", L"石料1.pat", L"居住.PAT", L"b.pat"});
  const CStringArray materials = List({L"石料1.pat"});
  const std::vector<CString> expected = {L"居住.PAT", L"绿地.pat", L"a.pat", L"b.pat", L"石料1.pat"};
  EXPECT_EQ(Items(OrderPatternFiles(all, materials)), expected);
}

TEST(PlotFillRules, PatternNameOfFile) {
  EXPECT_EQ(PatternNameOfFile(L"居住.pat"), CString(L"居住"));
  EXPECT_EQ(PatternNameOfFile(L"C:\\x\\填充图案\\石料1.pat  "), CString(L"石料1"));
  // A text shorter than the four characters of .pat gives an empty name.
  EXPECT_EQ(PatternNameOfFile(L".pa"), CString(L""));
}

TEST(PlotFillRules, MainClassTableOrder) {
  const wchar_t* codes = L"RCMWTSUGDE";
  // Only the first character of each code is compared, which pins the row order and not the whole
  // code.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(kMainClassFills[i].code[0], codes[i]);
  EXPECT_EQ(kMainClassFills[0].colorIndex, 50);
  EXPECT_EQ(CString(kMainClassFills[9].pattern), CString(L"水域"));
}

}  // namespace
