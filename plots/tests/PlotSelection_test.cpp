/*
 * Checks how plots and red lines are gathered from the drawing, narrowed by class, land kind and
 * status, sorted by number and found by a point. The tests draw rectangles with records, select or
 * sort their ids, and mostly compare the plot numbers in order. Selecting goes by the
 * application's data, so a selection can hold an entity that IsPlot denies.
 */
#include "plots/PlotSelection.h"

#include <string>
#include <vector>

#include "base/ArxEntity.h"
#include "pellmark/app_xdata.h"
#include "plot_fixture.h"

namespace {

class PlotSelectionTest : public PlotDrawing {
 protected:
  // Keeps the order of the ids, so a comparison checks the order as well as the members.
  std::vector<std::wstring> numbers(const AcArray<AcDbObjectId>& ids) {
    std::vector<std::wstring> out;
    for (const AcDbObjectId& id : ids) {
      CString number;
      GetPlotNumber(id, number);
      out.push_back(number.str());
    }
    return out;
  }
};

using Numbers = std::vector<std::wstring>;

TEST_F(PlotSelectionTest, TheWholeDrawingSelectionGoesByTheApplication) {
  const AcDbObjectId first = plot(0, 0, 10, 10, L"1", L"R1");
  rectangle(20, 0, 10, 10);
  const AcDbObjectId areaOnly = rectangle(40, 0, 10, 10);
  ASSERT_EQ(SetPlotArea(areaOnly, L"0.01"), 1);
  const AcDbObjectId erased = plot(60, 0, 10, 10, L"3", L"R1");
  ArxEntity::Arx_EraseEntity(erased);
  AcArray<AcDbObjectId> all;
  SelectAllPlots(all);
  // The bare rectangle has no record and the last plot is erased; the one with only an area stays,
  // since it carries the application's data.
  ASSERT_EQ(all.length(), 2);
  EXPECT_EQ(all[0], first);
  EXPECT_EQ(all[1], areaOnly);
  EXPECT_EQ(IsPlot(all[1]), 0);

  const AcDbObjectId redLine = rectangle(0, 50, 100, 100);
  ArxDbgAppXdataX record(L"规划红线", &db_);
  record.setString(L"红线", L"1");
  ASSERT_EQ(record.setXdata(redLine), Acad::eOk);
  AcArray<AcDbObjectId> redLines;
  SelectAllRedLines(redLines);
  ASSERT_EQ(redLines.length(), 1);
  EXPECT_EQ(redLines[0], redLine);
}

TEST_F(PlotSelectionTest, ClassesMatchExactlyOrByTheirBeginning) {
  plot(0, 0, 10, 10, L"1", L"R");
  plot(20, 0, 10, 10, L"2", L"R1");
  plot(40, 0, 10, 10, L"3", L"R21");
  plot(60, 0, 10, 10, L"4", L"r1");
  plot(80, 0, 10, 10, L"5", L"R12");
  plot(100, 0, 10, 10, L"6", L"XR1");
  struct Case {
    const wchar_t* code;
    int subclasses;
    Numbers expected;
  };
  const Case cases[] = {
      {L"R", 1, {L"1", L"2", L"3", L"5"}},
      {L"R", 0, {L"1"}},
      {L"R1", 1, {L"2", L"5"}},
      {L"R1", 0, {L"2"}},
      {L"r1", 1, {L"4"}},
      {L"C", 1, {}},
  };
  // XR1 holds R1 but does not begin with it, and r1 differs by its case, so neither belongs to R1.
  // R12 belongs to R1 only when subclasses are asked for.
  for (const Case& c : cases) {
    AcArray<AcDbObjectId> ids;
    SelectPlotsByClass(c.code, c.subclasses, ids);
    EXPECT_EQ(numbers(ids), c.expected) << std::wstring(c.code) << c.subclasses;
  }
  AcArray<AcDbObjectId> all, filtered;
  SelectAllPlots(all);
  // Reversed input shows that the filter keeps the order it is given: 5 before 2.
  all.reverse();
  FilterPlotsByClass(all, L"R1", 1, filtered);
  EXPECT_EQ(numbers(filtered), (Numbers{L"5", L"2"}));
}

TEST_F(PlotSelectionTest, KindAndStatusNarrowTheClass) {
  const std::pair<const wchar_t*, const wchar_t*> kinds[] = {
      {L"城市用地", L"规划用地"}, {L"城市用地", L"现状用地"}, {L"村镇用地", L"规划用地"}, {L"村镇用地", L"现状用地"}};
  int n = 0;
  for (const auto& [kind, status] : kinds) {
    const AcDbObjectId id = rectangle(20.0 * n, 0, 10, 10);
    CString number;
    number.Format(L"%d", ++n);
    ASSERT_EQ(SetPlotXdata(id, Record(number, L"C12", L"1", kind, status)), 1);
  }
  plot(200, 0, 10, 10, L"9", L"M1");
  // The first flag asks for 城市用地, the second for 规划用地, and 0 asks for the other value, not for
  // both. So {1, 0} finds plot 2, with 城市用地 and 现状用地.
  const std::pair<std::pair<int, int>, const wchar_t*> cases[] = {
      {{1, 1}, L"1"}, {{1, 0}, L"2"}, {{0, 1}, L"3"}, {{0, 0}, L"4"}};
  for (const auto& [flags, expected] : cases) {
    AcArray<AcDbObjectId> ids;
    SelectPlotsByClassAndKind(L"C", flags.first, flags.second, ids);
    EXPECT_EQ(numbers(ids), Numbers{expected}) << flags.first << flags.second;
  }
}

TEST_F(PlotSelectionTest, SortingGoesByTheLeadingIntegerWithAFixedOrderAmongEquals) {
  AcArray<AcDbObjectId> ids;
  for (const wchar_t* number : {L"10", L"2", L"1"}) ids.append(plot(0, 0, 10, 10, number, L"R"));
  // Compared as texts, 10 would come before 2.
  SortPlotsByNumber(ids, 1);
  EXPECT_EQ(numbers(ids), (Numbers{L"1", L"2", L"10"}));
  SortPlotsByNumber(ids, 0);
  EXPECT_EQ(numbers(ids), (Numbers{L"10", L"2", L"1"}));

  // Equal numbers end as the fixed exchanges leave them (worked by hand: 3a, 1, 3b, 2, x becomes x, 1, 3b, 3a, 2
  // after the second pass, then x, 1, 2, 3a, 3b); a number without digits counts 0.
  AcArray<AcDbObjectId> mixed;
  for (const wchar_t* number : {L"3a", L"1", L"3b", L"2", L"x"}) mixed.append(plot(0, 0, 10, 10, number, L"R"));
  SortPlotsByNumber(mixed, 1);
  EXPECT_EQ(numbers(mixed), (Numbers{L"x", L"1", L"2", L"3a", L"3b"}));
}

TEST_F(PlotSelectionTest, ThePointFindsTheInnermostPlotAroundIt) {
  const AcDbObjectId outer = plot(0, 0, 100, 100, L"1", L"G");
  const AcDbObjectId inner = plot(40, 40, 20, 20, L"2", L"R");
  // A U-shaped plot: the point above its notch lies outside, though the ray below it crosses the plot twice.
  const AcDbObjectId u = polyline({{200, 0}, {260, 0}, {260, 60}, {240, 60}, {240, 20}, {220, 20}, {220, 60}, {200, 60}}, true);
  ASSERT_EQ(SetPlotXdata(u, Record(L"3", L"M")), 1);
  struct Case {
    AcGePoint3d point;
    AcDbObjectId expected;
  };
  // The point (50,50) lies in both squares and must give the inner one. (230,40) lies in the
  // notch, between x 220 and 240 and above y 20; straight below it are the edges at y 20 and y 0.
  const Case cases[] = {
      {{50, 50, 0}, inner},
      {{10, 90, 0}, outer},
      {{250, 50, 0}, u},
      {{230, 40, 0}, AcDbObjectId()},
      {{150, 50, 0}, AcDbObjectId()},
  };
  for (const Case& c : cases) {
    // Starts as a real plot, so a miss must set the null id.
    AcDbObjectId found = outer;
    EXPECT_EQ(FindPlotAtPoint(c.point, found), c.expected.isNull() ? 0 : 1) << c.point.x;
    EXPECT_EQ(found, c.expected) << c.point.x;
  }
}

}  // namespace
