// The cells of the land tables computed from plain plot figures, checked against tables worked out by hand.
#include <gtest/gtest.h>

#include <vector>

#include "plots/hectares.h"
#include "plots/tables/AllPlotCollectTable.h"
#include "plots/tables/CityBuildLandTable.h"
#include "plots/tables/HabitLandTable.h"
#include "plots/tables/VillageTownTable.h"

namespace {

// Copies the cells into a vector so that a whole table can be compared with one EXPECT_EQ.
std::vector<CString> Texts(const CStringArray& cells) {
  std::vector<CString> texts;
  for (INT_PTR i = 0; i < cells.GetSize(); ++i) texts.push_back(cells[i]);
  return texts;
}

using Row = std::vector<CString>;

// Lays the rows end to end, the order in which the cell functions fill their array.
std::vector<CString> Join(std::initializer_list<Row> rows) {
  std::vector<CString> all;
  for (const Row& row : rows) all.insert(all.end(), row.begin(), row.end());
  return all;
}

TEST(AllPlotCollectCells, TotalThenFixedRowsThenIndentedSubclasses) {
  CStringArray names;
  names.Add(L"水域");
  names.Add(L"耕地");
  CStringArray cells;
  int rows = 0;
  // Three fixed rows plus one for each name give 5. The leading spaces and tabs of the subclass
  // rows are part of the expected text.
  AllPlotCollectCells(1.5, names, cells, rows);
  EXPECT_EQ(rows, 5);
  EXPECT_EQ(Texts(cells), Join({{L"总体规划用地", L"1.5000", L"100.00"},
                                {L"建设用地", L"0.0000", L"0.00"},
                                {L"水域与其他用地", L"0.0000", L"0.00"},
                                {L"           水域", L"\t0.0000", L"\t\t0.00"},
                                {L"           耕地", L"\t0.0000", L"\t\t0.00"}}));
}

TEST(AllPlotCollectCells, ZeroTotalStillReadsAHundredPercent) {
  CStringArray cells;
  int rows = 0;
  // With a total of 0 a computed share would be zero over zero; the total row is expected to read
  // 100.00 all the same.
  AllPlotCollectCells(0.0, CStringArray(), cells, rows);
  EXPECT_EQ(rows, 3);
  EXPECT_EQ(cells[1], L"0.0000");
  EXPECT_EQ(cells[2], L"100.00");
}

// One R21 plot of 2 ha and 600 people named 住宅用地, one G1 plot whose area text is negative.
TEST(HabitLandCells, ResidentialRowsSharesAndPerHead) {
  const PlotFiguresList plots = {{L"R21", L"2", L"600"}, {L"G1", L"-1.5", L"90"}};
  CStringArray cells;
  // The four code lists belong to the numbered rows 1 to 4 in turn, so R21 fills 住宅用地. Per head is
  // 20000 m2 / 600 = 33.3333; the 90 people of G1 are not in the divisor. G1 counts with its
  // magnitude, so the closing row is 2 + 1.5 = 3.5.
  HabitLandCells(L"R", plots, {{{L"R21"}, {}, {L"S1"}, {}}}, cells);
  EXPECT_EQ(Texts(cells), Join({{L"一. 居住区用地(R)", L"2.0000", L"100.00", L"33.3333"},
                                {L"1. 住宅用地", L"2.0000", L"100.00", L"33.3333"},
                                {L"2. 公共服务设施用地", L"0.0000", L"0.00", L"0.0000"},
                                {L"3. 道路用地", L"0.0000", L"0.00", L"0.0000"},
                                {L"4. 绿地用地", L"0.0000", L"0.00", L"0.0000"},
                                {L"二. 其他用地", L"1.5000", L"-", L"-"},
                                {L"居住区规划总用地", L"3.5000", L"-", L"-"}}));
}

// A code listed twice under one name counts twice; a code contained anywhere in the class counts as residential.
TEST(HabitLandCells, RepeatedCodeCountsTwiceAndNoPlotsGiveZeros) {
  CStringArray cells;
  // Four cells make a row, so indexes 5 to 7 are the area, share and land per head of 住宅用地. The
  // single hectare counts as 2, which is 200 % of the residential 1 ha. Per head agrees with both
  // figures doubled: 20000 m2 / 100 = 200.
  HabitLandCells(L"R", {{L"R1", L"1", L"50"}}, {{{L"R1", L"R1"}, {}, {}, {}}}, cells);
  EXPECT_EQ(cells[5], L"2.0000");
  EXPECT_EQ(cells[6], L"200.00");
  EXPECT_EQ(cells[7], L"200.0000");
  // The array still holds the first table here; the full comparison below passes only if the call
  // replaces its contents.
  HabitLandCells(L"R", {}, {}, cells);
  EXPECT_EQ(Texts(cells), Join({{L"一. 居住区用地(R)", L"0.0000", L"100.00", L"0.0000"},
                                {L"1. 住宅用地", L"0.0000", L"0.00", L"0.0000"},
                                {L"2. 公共服务设施用地", L"0.0000", L"0.00", L"0.0000"},
                                {L"3. 道路用地", L"0.0000", L"0.00", L"0.0000"},
                                {L"4. 绿地用地", L"0.0000", L"0.00", L"0.0000"},
                                {L"二. 其他用地", L"0.0000", L"-", L"-"},
                                {L"居住区规划总用地", L"0.0000", L"-", L"-"}}));
}

TEST(TopLevelCityRows, SubclassRowsAreLeftOutOfTheTotal) {
  struct Case {
    std::vector<CString> codes;
    std::vector<bool> top;
  };
  // C12 and C6 are left out because C is listed, and G1 because G is. In the case with C1 before C
  // the parent comes later, so the order of the rows must not matter.
  const Case cases[] = {
      {{L"R", L"C", L"C12", L"C6", L"G", L"G1"}, {true, true, false, false, true, false}},
      {{L"", L"R"}, {true, false}},
      {{L"C1", L"C"}, {false, true}},
      {{}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(TopLevelCityRows(c.codes), c.top);
}

// A C12 plot of 2 ha and 400 people counts in rows C and C12, but once in the total.
TEST(CityBuildLandCells, RowsAndTotalOverTopLevelRows) {
  const LandClassRows rows = {{L"R", L"居住用地"}, {L"C", L"公共设施用地"}, {L"C12", L"    非市属办公用地"}};
  const PlotFigures office{L"C12", L"2", L"400"};
  CStringArray cells;
  int rowCount = 0;
  int population = 0;
  // The plot lists run parallel to the rows, one list for each. The total takes R and C only: 3 +
  // 2 = 5 ha, 600 + 400 = 1000 people and 50000 m2 / 1000 = 50. The row count of 5 includes the
  // header and the total.
  CityBuildLandCells(rows, {{{L"R", L"3", L"600"}}, {office}, {office}}, cells, rowCount, population);
  EXPECT_EQ(rowCount, 5);
  EXPECT_EQ(population, 1000);
  EXPECT_EQ(Texts(cells), Join({{L"代号", L"用地名称", L"面积(万m2)", L"比例(%)", L"人均面积(m2/人)"},
                                {L"R", L"居住用地", L"3.0000", L"0.00", L"50.00"},
                                {L"C", L"公共设施用地", L"2.0000", L"0.00", L"50.00"},
                                {L"C12", L"    非市属办公用地", L"2.0000", L"0.00", L"50.00"},
                                {L"", L"城市建设用地合计", L"5.0000", L"100%", L"50.00"}}));
}

TEST(CityBuildLandCells, NoRowsGiveHeaderAndTotalWithEmptyPerCapita) {
  CStringArray cells;
  int rowCount = 0;
  int population = 0;
  // Header and total remain, hence 2 rows. With nobody to divide by, the last cell of the total is
  // blank rather than 0.00.
  CityBuildLandCells({}, {}, cells, rowCount, population);
  EXPECT_EQ(rowCount, 2);
  EXPECT_EQ(Texts(cells), Join({{L"代号", L"用地名称", L"面积(万m2)", L"比例(%)", L"人均面积(m2/人)"},
                                {L"", L"城市建设用地合计", L"0.0000", L"100%", L""}}));
}

// A negative population text counts with its magnitude in a row.
TEST(CityBuildLandRowCells, MagnitudesOfAreaAndPopulation) {
  CStringArray cells;
  double area = 0;
  int population = 0;
  // The area is 4 + 1 = 5 ha. The population text "x" is no number and adds 0, so 200 people
  // remain and 50000 m2 / 200 = 250.
  CityBuildLandRowCells({L"M", L"工业用地"}, {{L"M1", L"-4", L"-200"}, {L"M2", L"1", L"x"}}, cells, area, population);
  EXPECT_DOUBLE_EQ(area, 5.0);
  EXPECT_EQ(population, 200);
  EXPECT_EQ(Texts(cells), (Row{L"M", L"工业用地", L"5.0000", L"0.00", L"250.00"}));
}

TEST(BuiltInCityBuildLandRows, ThirteenRowsWithIndentedSubclasses) {
  const LandClassRows rows = BuiltInCityBuildLandRows();
  // Stops the test on a shorter list, which the indexes up to 12 below would overrun.
  ASSERT_EQ(rows.size(), 13u);
  EXPECT_EQ(rows[2].code, L"C12");
  EXPECT_EQ(rows[2].name, L"    非市属办公用地");
  EXPECT_EQ(rows[12].code, L"D");
  EXPECT_EQ(rows[12].name, L"特殊用地");
}

// The planned half counts the existing plots as well.
TEST(VillageTownRowCells, ExistingAndPlannedHalves) {
  CStringArray cells;
  int existing = 0;
  int planned = 0;
  // Existing: 20000 m2 / 100 = 200. Planned: 2 + 3 = 5 ha over 100 + 150 = 250 people, again 200.
  VillageTownRowCells({L"R", L"居住建筑用地"}, {{L"R1", L"2", L"100"}}, {{L"R2", L"3", L"150"}}, cells, existing, planned);
  EXPECT_EQ(existing, 100);
  EXPECT_EQ(planned, 250);
  EXPECT_EQ(Texts(cells), (Row{L"R", L"居住建筑用地", L"2.0000", L"0.00", L"200.00", L"5.0000", L"0.00", L"200.00"}));
  // The array and both counts are reused, so this also checks that a row starts afresh. No people
  // gives 0.00 per person instead of a division by zero.
  VillageTownRowCells({L"E", L"水域"}, {}, {}, cells, existing, planned);
  EXPECT_EQ(Texts(cells), (Row{L"E", L"水域", L"0.0000", L"0.00", L"0.00", L"0.0000", L"0.00", L"0.00"}));
}

TEST(IsVillageTownMainCode, TenMainCodesIgnoringCase) {
  // "R2" and "E1" begin with a main code but are refused, as the whole code has to match.
  const std::pair<const wchar_t*, bool> cases[] = {{L"R", true}, {L"r", true}, {L"E", true},  {L"d", true},
                                                   {L"R2", false}, {L"E1", false}, {L"X", false}, {L"", false}};
  for (const auto& [code, main] : cases) EXPECT_EQ(IsVillageTownMainCode(code), main) << code;
}

TEST(VillageTownTitleCells, TwoTitleRowsOfEight) {
  CStringArray cells;
  VillageTownTitleCells(cells);
  // Each title row has eight texts, matching the eight cells VillageTownRowCells gives a data row.
  EXPECT_EQ(Texts(cells), Join({{L"代号", L"用地名称", L"现状", L"", L"", L"规划", L"", L""},
                                {L"", L"", L"面积(ha)", L"比例(%)", L"人均(m2/人)", L"面积(ha)", L"比例(%)", L"人均(m2/人)"}}));
}

TEST(DrawingAreaToHectares, MetreAndMillimetreDrawings) {
  // With unit 0 the area is in square metres: 15000 / 10000 = 1.5. With unit 1 it is in square
  // millimetres, and 1.5e10 / 1e10 gives the same 1.5.
  EXPECT_DOUBLE_EQ(DrawingAreaToHectares(15000, 0), 1.5);
  EXPECT_DOUBLE_EQ(DrawingAreaToHectares(1.5e10, 1), 1.5);
}

}  // namespace
