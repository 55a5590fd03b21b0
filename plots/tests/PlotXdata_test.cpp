/*
 * Checks the plot record kept as xdata on an entity: writing and reading it whole, changing the
 * area alone, and the answers derived from its fields. Values go to the entity through
 * SetPlotXdata or SetPlotArea and come back through the getters; one test reads them with
 * ArxDbgAppXdataX instead, which ties the stored keys to their exact texts. With the answer 0 some
 * outputs may still be filled.
 */
#include "plots/PlotXdata.h"

#include <string>

#include "base/ArxEntity.h"
#include "pellmark/app_xdata.h"
#include "plot_fixture.h"

namespace {

using PlotXdataTest = PlotDrawing;

TEST_F(PlotXdataTest, FullRecordReadsBackAndTheAreaChangesAlone) {
  const AcDbObjectId id = rectangle(0, 0, 100, 100);
  PlotValues values = Record(L"7", L"R21");
  values[kPlotRoadOpening] = L"东;南";
  ASSERT_EQ(SetPlotXdata(id, values), 1);
  ASSERT_EQ(SetPlotArea(id, L"0.9900"), 1);
  PlotValues read;
  ASSERT_EQ(GetPlotXdata(id, read), 1);
  // Only this field may differ from what was written first; the comparison covers the others too.
  values[kPlotArea] = L"0.9900";
  EXPECT_EQ(read, values);
  CString number, code;
  EXPECT_EQ(GetPlotNumber(id, number), 1);
  EXPECT_EQ(number.str(), L"7");
  EXPECT_EQ(GetPlotClass(id, code), 1);
  EXPECT_EQ(code.str(), L"R21");
}

// The keys as other modules read them, in record order.
TEST_F(PlotXdataTest, KeysAreTheRecordsOwn) {
  const wchar_t* expected[kPlotFieldCount] = {L"地块编号", L"地块类别", L"地块面积", L"地块平均标高", L"地块坡度",
                                              L"建筑密度", L"建筑控制高度", L"容积率", L"绿地率", L"人口密度",
                                              L"道路开口方向", L"用地分类", L"用地性质"};
  const AcDbObjectId id = rectangle(0, 0, 10, 10);
  PlotValues values;
  // Each field gets its own text, v0, v1 and so on, so two exchanged keys would show.
  for (int f = 0; f < kPlotFieldCount; ++f) values[f].Format(L"v%d", f);
  ASSERT_EQ(SetPlotXdata(id, values), 1);
  ArxDbgAppXdataX record(L"地块类", &db_);
  ASSERT_EQ(record.getXdata(id), Acad::eOk);
  for (int f = 0; f < kPlotFieldCount; ++f) {
    CString value;
    EXPECT_TRUE(record.getString(expected[f], value)) << f;
    EXPECT_EQ(value.str(), values[f].str());
    EXPECT_STREQ(PlotKey(static_cast<PlotField>(f)), expected[f]);
  }
}

TEST_F(PlotXdataTest, AnAreaAloneMakesNoPlot) {
  const AcDbObjectId id = rectangle(0, 0, 10, 10);
  ASSERT_EQ(SetPlotArea(id, L"0.0100"), 1);
  EXPECT_EQ(IsPlot(id), 0);
  PlotValues read;
  EXPECT_EQ(GetPlotXdata(id, read), 0);
  // The failed read still hands over the area it found, so a caller has to check the answer and
  // not the values.
  EXPECT_EQ(read[kPlotArea].str(), L"0.0100");
  EXPECT_TRUE(read[kPlotNumber].IsEmpty());
}

TEST_F(PlotXdataTest, AnErasedPlotIsStillAPlotButIsNeitherReadNorWritten) {
  const AcDbObjectId id = plot(0, 0, 10, 10, L"4", L"R1");
  ArxEntity::Arx_EraseEntity(id);
  // IsPlot says nothing about erasure, so a caller cannot rely on it to know that reading or
  // writing will work.
  EXPECT_EQ(IsPlot(id), 1);
  PlotValues read;
  // An old value must be cleared by the failing read.
  read[kPlotClass] = L"x";
  EXPECT_EQ(GetPlotXdata(id, read), 0);
  EXPECT_TRUE(read[kPlotClass].IsEmpty());
  EXPECT_EQ(SetPlotXdata(id, Record(L"5", L"R2")), 0);
  EXPECT_EQ(SetPlotArea(id, L"1"), 0);
}

TEST_F(PlotXdataTest, CityAndPlannedFollowTheirKeys) {
  struct Case {
    const wchar_t* kind;
    const wchar_t* status;
    int city;
    int planned;
  };
  // 新城市 and 已规划 count as well, so it is enough that the texts contain 城市 and 规划.
  const Case cases[] = {
      {L"城市用地", L"规划用地", 1, 1},
      {L"村镇用地", L"现状用地", 0, 0},
      {L"新城市", L"已规划", 1, 1},
      {L"", L"", 0, 0},
  };
  for (const Case& c : cases) {
    const AcDbObjectId id = rectangle(0, 0, 10, 10);
    ASSERT_EQ(SetPlotXdata(id, Record(L"1", L"R", L"1", c.kind, c.status)), 1);
    EXPECT_EQ(IsCityPlot(id), c.city) << std::wstring(c.kind);
    EXPECT_EQ(IsPlannedPlot(id), c.planned) << std::wstring(c.status);
  }
  const AcDbObjectId bare = rectangle(0, 0, 10, 10);
  EXPECT_EQ(IsCityPlot(bare), 0);
  EXPECT_EQ(IsPlannedPlot(bare), 0);
}

TEST_F(PlotXdataTest, PopulationIsTheAreaTimesTheDensityCutTowardZero) {
  struct Case {
    const wchar_t* area;
    const wchar_t* density;
    const wchar_t* population;
  };
  // 1.5 times 25 is 37.5, cut to 37; -37.5 gives -37, where rounding down would give -38. A
  // density without digits counts 0, and a product beyond the range of int stops at 2147483647.
  const Case cases[] = {
      {L"1.5", L"25.0", L"37"},
      {L"-1.5", L"25.0", L"-37"},
      {L"2.0000", L"abc", L"0"},
      {L"1e300", L"1e300", L"2147483647"},
  };
  for (const Case& c : cases) {
    const AcDbObjectId id = rectangle(0, 0, 10, 10);
    PlotValues values = Record(L"1", L"R", c.area);
    values[kPlotPopDensity] = c.density;
    ASSERT_EQ(SetPlotXdata(id, values), 1);
    CString area, population;
    EXPECT_EQ(GetPlotAreaAndPopulation(id, area, population), 1);
    EXPECT_EQ(area.str(), c.area);
    EXPECT_EQ(population.str(), c.population) << std::wstring(c.area);
  }
  // Without a density the population is still given, as 0, but the answer is 0.
  const AcDbObjectId partial = rectangle(0, 0, 10, 10);
  ASSERT_EQ(SetPlotArea(partial, L"3.0"), 1);
  CString area, population;
  EXPECT_EQ(GetPlotAreaAndPopulation(partial, area, population), 0);
  EXPECT_EQ(area.str(), L"3.0");
  EXPECT_EQ(population.str(), L"0");
}

TEST_F(PlotXdataTest, NumbersCountByTheirLeadingInteger) {
  const std::pair<const wchar_t*, int> cases[] = {{L"12", 12}, {L"12A", 12}, {L"A-3", 0}, {L"", 0}, {L" -4", -4}};
  // The integer must stand at the beginning, after blanks at most: A-3 gives 0 and not -3, while
  // 12A gives 12.
  for (const auto& [text, value] : cases) EXPECT_EQ(PlotNumberValue(text), value) << std::wstring(text);
}

}  // namespace
