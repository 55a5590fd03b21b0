/*
 * Writes building records to rectangles in a test drawing and reads them back through the whole
 * set of accessors: full values, areas alone, number and height. The same records then drive the
 * sort by number and the search for all buildings, next to the drawing's number counter and the
 * separate fence marks. Return values of 1 and 0 are checked along with the outputs, since several
 * calls fill their output even when they return 0.
 */
#include "buildings/ArchRecord.h"

#include "arch_fixture.h"
#include "buildings/ArchNoCounter.h"
#include "buildings/FenceRecord.h"

namespace {

using ArchRecordTest = ArchDrawing;

// Fills the fields in index order and varies the number alone, so that tests can compare whole
// records; the two values with four decimals are the areas that SetArchAreas replaces.
ArchValues Full(const wchar_t* number) {
  return {L"住宅A", number, L"5", L"1", L"2", L"3", L"17.5", L"居住", L"新建", L"100.0000", L"500.0000", L"南区"};
}

TEST_F(ArchRecordTest, FullRecordReadsBackAndAreasChangeAlone) {
  const AcDbObjectId id = rectangle(0, 0, 10, 10);
  ASSERT_EQ(SetArchXdata(id, Full(L"7")), 1);
  ASSERT_EQ(SetArchAreas(id, L"80.0000", L"400.0000"), 1);
  ArchValues read;
  ASSERT_EQ(GetArchXdata(id, read), 1);
  ArchValues expected = Full(L"7");
  expected[kArchZDArea] = L"80.0000";
  expected[kArchJZArea] = L"400.0000";
  EXPECT_EQ(read, expected);
  CString number;
  EXPECT_EQ(GetArchNo(id, number), 1);
  EXPECT_EQ(number.str(), L"7");
  double height = 0;
  EXPECT_EQ(GetArchHeight(id, height), 1);
  EXPECT_DOUBLE_EQ(height, 17.5);
}

TEST_F(ArchRecordTest, RecordWithoutNumberIsNoBuildingButFillsWhatItHas) {
  const AcDbObjectId id = rectangle(0, 0, 10, 10);
  ASSERT_EQ(SetSingleArchXdata(id, L"3", L"2", L"abc", L"100", L"200"), 1);
  EXPECT_EQ(IsArch(id), 1);
  const AcDbObjectId other = rectangle(20, 0, 10, 10);
  // Writing areas to a plain rectangle leaves a record without a number: reading it returns 0 and
  // yet fills the areas.
  ASSERT_EQ(SetArchAreas(other, L"9", L"18"), 1);
  ArchValues read;
  EXPECT_EQ(GetArchXdata(other, read), 0);
  EXPECT_EQ(read[kArchZDArea].str(), L"9");
  EXPECT_EQ(IsArch(other), 0);
  // Starts at 1 so that the 0 expected below must come from the call.
  double height = 1;
  EXPECT_EQ(GetArchHeight(id, height), 1);
  EXPECT_EQ(height, 0.0);
}

TEST_F(ArchRecordTest, ErasedBuildingIsStillABuildingWithoutANumber) {
  const AcDbObjectId id = rectangle(0, 0, 10, 10);
  SetArchXdata(id, Full(L"4"));
  // The record has to be written before the erase, because writing to the erased entity fails, as
  // the last check shows.
  ArxEntity::Arx_EraseEntity(id);
  EXPECT_EQ(IsArch(id), 1);
  // Holds text beforehand so that the empty result proves the output is cleared on failure.
  CString number = L"x";
  EXPECT_EQ(GetArchNo(id, number), 0);
  EXPECT_TRUE(number.IsEmpty());
  EXPECT_EQ(SetArchXdata(id, Full(L"5")), 0);
}

TEST_F(ArchRecordTest, CounterStartsAtOneAndKeepsSixteenBits) {
  int next = 0;
  // Without a stored counter the call returns 0 but still delivers 1 as the next number.
  EXPECT_EQ(GetArchNoCounter(next), 0);
  EXPECT_EQ(next, 1);
  // 32767 is the largest value a signed 16-bit integer holds.
  for (int value : {6, 32767}) {
    ASSERT_EQ(SetArchNoCounter(value), 1);
    EXPECT_EQ(GetArchNoCounter(next), 1);
    EXPECT_EQ(next, value);
  }
}

TEST_F(ArchRecordTest, SortIsNumericAndPassesOverMissingNumbers) {
  struct Case {
    std::vector<const wchar_t*> numbers;  // null: no number
    int ascending;
    std::vector<int> order;
  };
  // order[i] is the original index of the building expected at place i: 10, 9, 2 ascending gives
  // 2, 1, 0. The case 2, 2, 1 shows that equal numbers may change places, so callers can't rely on
  // a stable sort.
  const Case cases[] = {
      {{L"10", L"9", L"2"}, 1, {2, 1, 0}},
      {{L"10", L"9", L"2"}, 0, {0, 1, 2}},
      {{L"2", L"10", L"9"}, 0, {1, 2, 0}},
      {{L"5"}, 1, {0}},
      {{nullptr, nullptr}, 1, {0, 1}},
      // The unnumbered building stays where the exchanges around it leave it.
      {{L"3", nullptr, L"1"}, 1, {2, 1, 0}},
      {{L"2", L"2", L"1"}, 1, {2, 1, 0}},
  };
  for (const Case& c : cases) {
    AcArray<AcDbObjectId> ids;
    for (size_t i = 0; i < c.numbers.size(); ++i) {
      const AcDbObjectId id = rectangle(20.0 * static_cast<double>(i), 0, 10, 10);
      if (c.numbers[i]) SetArchXdata(id, Full(c.numbers[i]));
      ids.append(id);
    }
    // The sort rearranges the array in place, so the original order is kept for comparison.
    const AcArray<AcDbObjectId> before = ids;
    SortArchsByNo(ids, c.ascending);
    ASSERT_EQ(ids.length(), static_cast<int>(c.order.size()));
    for (size_t i = 0; i < c.order.size(); ++i) EXPECT_EQ(ids[static_cast<int>(i)], before[c.order[i]]) << i;
  }
}

TEST_F(ArchRecordTest, SelectAllFindsRecordsOfTheApplication) {
  const AcDbObjectId a = rectangle(0, 0, 10, 10);
  const AcDbObjectId plain = rectangle(20, 0, 10, 10);
  const AcDbObjectId b = rectangle(40, 0, 10, 10);
  SetArchXdata(a, Full(L"1"));
  // Areas without a number are enough to be selected, while the fence mark on the plain rectangle
  // is not.
  SetArchAreas(b, L"1", L"2");
  SetFenceMark(plain);
  AcArray<AcDbObjectId> ids;
  SelectAllArchs(ids);
  ASSERT_EQ(ids.length(), 2);
  EXPECT_EQ(ids[0], a);
  EXPECT_EQ(ids[1], b);
}

TEST_F(ArchRecordTest, FenceMarksAreTheirOwn) {
  const AcDbObjectId wall = rectangle(0, 0, 10, 10);
  const AcDbObjectId pier = rectangle(20, 0, 1, 1);
  ASSERT_EQ(SetFenceMark(wall), 1);
  ASSERT_EQ(SetFencePierMark(pier), 1);
  EXPECT_EQ(IsFence(wall), 1);
  EXPECT_EQ(IsFencePier(wall), 0);
  EXPECT_EQ(IsFencePier(pier), 1);
  EXPECT_EQ(IsFence(pier), 0);
  EXPECT_EQ(IsArch(wall), 0);
}

}  // namespace
