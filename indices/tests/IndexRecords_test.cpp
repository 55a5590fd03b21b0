/*
 * Checks the record readers and collectors against entities that the session fixture draws and
 * tags. Each test writes its own records, so the expected texts stand next to the data they come
 * from. Wrong keys, wrong applications and a null id are tried as well as the matching cases.
 */
#include "indices/IndexRecords.h"

#include "index_session.h"

namespace {

using IndexRecordsTest = IndexSession;

// Each test answers from its own key; the application alone, without the
// marking key, is no mark.
TEST_F(IndexRecordsTest, MarksAreTheirKeysNotTheirApplications) {
  struct Case {
    const wchar_t* application;
    const wchar_t* key;
    int (*test)(AcDbObjectId);
    int expected;
  };
  // The last row puts the building key under the plot application, so a test that ignored the
  // application would fail here.
  const Case cases[] = {
      {L"规划红线", L"红线", IsPlanRedLine, 1},      {L"规划红线", L"其它", IsPlanRedLine, 0},
      {L"建筑类", L"建筑编号", IsArchEntity, 1},     {L"建筑类", L"建筑分类", IsArchEntity, 0},
      {L"道路中心线", L"道路等级", IsRoadEntity, 1}, {L"道路中心线", L"道路总宽度", IsRoadEntity, 0},
      {L"地块类", L"建筑编号", IsArchEntity, 0},
  };
  for (const Case& c : cases) {
    const AcDbObjectId id = rectangle(0, 0, 10, 10);
    record(id, c.application, {c.key, L"x"});
    EXPECT_EQ(c.test(id), c.expected) << c.application << L" " << c.key;
  }
  // A null id cannot be opened, which must read as no mark.
  EXPECT_EQ(IsArchEntity(AcDbObjectId()), 0);
}

TEST_F(IndexRecordsTest, ReadersGiveTheKeysTextAndEmptyItWhenMissing) {
  const AcDbObjectId arch = building(0, 0, 10, 10, L"居住", L"300.0000", L"100.0000");
  const AcDbObjectId plot = rectangle(20, 0, 10, 10);
  record(plot, L"地块类", {L"地块编号", L"1", L"地块面积", L"0.5000", L"地块类别", L"R21"});
  const AcDbObjectId road = polyline({{0, -10}, {50, -10}}, false);
  record(road, L"道路中心线", {L"道路等级", L"主干道", L"道路总宽度", L"24"});
  struct Case {
    AcDbObjectId id;
    int (*read)(AcDbObjectId, CString&);
    const wchar_t* expected;
  };
  const Case cases[] = {
      {arch, ReadArchSort, L"居住"},   {arch, ReadArchJZArea, L"300.0000"}, {arch, ReadArchZDArea, L"100.0000"},
      {plot, ReadPlotArea, L"0.5000"}, {plot, ReadPlotType, L"R21"},        {road, ReadRoadWidth, L"24"},
  };
  for (const Case& c : cases) {
    // The old text shows that a reader replaces its output on success and empties it on failure.
    CString text = L"old";
    EXPECT_EQ(c.read(c.id, text), 1);
    EXPECT_EQ(text.str(), c.expected);
    text = L"old";
    // Reads from an entity without the wanted application: the building stands in for the road,
    // and the road for the building and the plot.
    EXPECT_EQ(c.read(road == c.id ? arch : road, text), 0);
    EXPECT_EQ(text.str(), L"");
  }
}

TEST_F(IndexRecordsTest, CollectorsFindEveryCarrierOfTheApplicationInDrawingOrder) {
  const AcDbObjectId first = redLine(0, 0, 10, 10);
  // Lies between the two red lines in drawing order, so CollectRedLines has to skip it.
  building(20, 0, 5, 5, L"公建", L"1", L"1");
  const AcDbObjectId second = redLine(40, 0, 10, 10);
  AcDbObjectIdArray ids;
  // Filled beforehand: a collector that appended without emptying the array would return 3 ids
  // instead of 2.
  ids.append(first);
  CollectRedLines(ids);
  ASSERT_EQ(ids.length(), 2);
  EXPECT_EQ(ids[0], first);
  EXPECT_EQ(ids[1], second);
  // No plot was drawn, so the two ids from the previous call must disappear.
  CollectPlots(ids);
  EXPECT_TRUE(ids.isEmpty());
  CollectArchs(ids);
  EXPECT_EQ(ids.length(), 1);
}

TEST(RecordNumberTest, LeadingNumberOrZero) {
  // Covers a trailing unit, an empty text, a text without digits, a sign and a leading blank,
  // which is skipped.
  const std::pair<const wchar_t*, double> cases[] = {{L"300.0000", 300.0}, {L"12.5平方米", 12.5}, {L"", 0.0},
                                                     {L"abc", 0.0},        {L"-3", -3.0},         {L" 7", 7.0}};
  for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(RecordNumber(text), value) << text;
}

}  // namespace
