/*
 * Feeds lists of buildings to the schedule computation and compares the formatted cells and the
 * totals line. The second argument of ComputeSchedule picks the form, and with it the columns; the
 * third sets the number of decimals. The last test checks the header text and the form's measures
 * by themselves.
 */
#include "buildings/area_schedule.h"

#include <gtest/gtest.h>

namespace {

// The areas and floors are texts as a record holds them, while the geometric area is the number
// used when a text gives no area.
ScheduleBuilding Building(const wchar_t* number, const wchar_t* status, const wchar_t* footprint,
                          const wchar_t* floorArea, const wchar_t* floors, double geometric) {
  ScheduleBuilding b;
  b.number = number;
  b.name = L"楼";
  b.status = status;
  b.footprint = footprint;
  b.floorArea = floorArea;
  b.floors = floors;
  b.remark = L"注";
  b.geometricArea = geometric;
  return b;
}

// Turns the cells into standard strings so that a whole row compares, and prints, as one value.
std::vector<std::wstring> Row(const ScheduleTable& t, size_t r) {
  std::vector<std::wstring> row;
  for (const CString& c : t.rows[r]) row.push_back(c.str());
  return row;
}

TEST(AreaSchedule, NoBuildingsGiveZeroTotals) {
  const ScheduleTable t = ComputeSchedule({}, 0, 3);
  EXPECT_TRUE(t.rows.empty());
  EXPECT_EQ(t.totals.str(), L"合计占地面积为: 0.000");
}

TEST(AreaSchedule, MissingAreasComeFromTheOutline) {
  // The outline's area is 0.3 m2 (300,000 mm2 already divided); floors "4层" count as 4.
  const std::vector<ScheduleBuilding> list = {Building(L"1", L"新建", L"0", L"", L"4层", 0.3),
                                              Building(L"2", L"原有", L"-10", L"25", L"2", 99)};
  ScheduleTable t = ComputeSchedule(list, 2, 1);
  // The footprint "0" gives way to the outline's 0.3, and the empty floor area becomes 0.3 x 4 =
  // 1.2. In the second row -10 is shown as 10.0, and the outline's 99 stays unused.
  EXPECT_EQ(Row(t, 0), (std::vector<std::wstring>{L"1", L"楼", L"0.3", L"1.2", L"注"}));
  EXPECT_EQ(Row(t, 1), (std::vector<std::wstring>{L"2", L"楼", L"10.0", L"25.0", L"注"}));
  EXPECT_EQ(t.totals.str(), L"合计占地面积为: 10.3 建筑面积为:26.2");
  // Form two takes the outline times the floors for a missing floor area.
  t = ComputeSchedule(list, 1, 2);
  EXPECT_EQ(Row(t, 0)[2], L"1.20");
  EXPECT_EQ(t.totals.str(), L"合计建筑面积为: 26.20");
}

TEST(AreaSchedule, StatusesPickTheirColumnsAndAnythingElseIsPlanned) {
  const std::vector<ScheduleBuilding> list = {
      Building(L"1", L"原有", L"1", L"2", L"2", 0), Building(L"2", L"新建", L"3", L"6", L"2", 0),
      Building(L"3", L"规划", L"5", L"10", L"2", 0), Building(L"4", L"", L"7", L"14", L"2", 0)};
  const ScheduleTable t = ComputeSchedule(list, 5, 1);
  // Form 5 has three footprint columns, then three floor area columns, in the order existing, new,
  // planned; the totals add up all statuses, 1 + 3 + 5 + 7 = 16.
  EXPECT_EQ(Row(t, 0), (std::vector<std::wstring>{L"1", L"楼", L"1.0", L"", L"", L"2.0", L"", L"", L"注"}));
  EXPECT_EQ(Row(t, 1), (std::vector<std::wstring>{L"2", L"楼", L"", L"3.0", L"", L"", L"6.0", L"", L"注"}));
  EXPECT_EQ(Row(t, 3), (std::vector<std::wstring>{L"4", L"楼", L"", L"", L"7.0", L"", L"", L"14.0", L"注"}));
  EXPECT_EQ(t.totals.str(), L"合计占地面积为: 16.0 建筑面积为:32.0");
}

TEST(AreaSchedule, UnopenedBuildingLeavesItsRowEmpty) {
  ScheduleBuilding gone;
  gone.opened = false;
  const ScheduleTable t = ComputeSchedule({gone}, 3, 3);
  // The row is kept with its six cells blank, so row indices still match the list.
  EXPECT_EQ(Row(t, 0), std::vector<std::wstring>(6));
  EXPECT_EQ(t.totals.str(), L"合计占地面积为: 0.000");
}

TEST(AreaSchedule, DrawnHeadersPutTheStatusFirst) {
  // The part after the line break moves to the front, and trailing blanks are dropped.
  EXPECT_EQ(DrawnCellText(L"占地面积m2\n原有").str(), L"原有占地面积m2");
  EXPECT_EQ(DrawnCellText(L"编号  ").str(), L"编号");
  EXPECT_EQ(ScheduleFormOf(5).columns.size(), 9u);
  EXPECT_EQ(ScheduleFormOf(3).headerHeight, 30);
}

}  // namespace
