/*
 * Checks what the curve commands keep in the drawing: the running number with its prefix, the
 * element texts stored by label name, the marks on label texts, and the text height and style
 * taken from the scale record. Each test first reads with nothing stored, or stores a first value,
 * and then writes and reads back, so defaults and replacement are both covered. A return of 1
 * means stored or found, 0 means that defaults or empty values were given.
 */
#include "roads/annotation/CurveRecords.h"

#include <gtest/gtest.h>

#include "base/TextStyleTable.h"
#include "base/tests/drawing_fixture.h"
#include "base/tests/scale_record.h"
#include "common/text_styles.h"
#include "db/open.h"
#include "db/text.h"

namespace {

class CurveRecordsTest : public DrawingFixture {
 protected:
  AcDbObjectId Text() { return add(new AcDbText(AcGePoint3d(1, 2, 0), L"x", AcDbObjectId(), 2.5, 0.0)); }
};

TEST_F(CurveRecordsTest, CounterDefaultsThenStoredValues) {
  int number = 0;
  CString prefix;
  // The return of 0 only says that nothing was stored; number and prefix are still filled with
  // usable defaults.
  EXPECT_EQ(GetCurveNumber(number, prefix), 0);
  EXPECT_EQ(number, 1);
  EXPECT_EQ(prefix, CString(L"JD"));
  ASSERT_EQ(SetCurveNumber(8, L"ZD"), 1);
  EXPECT_EQ(GetCurveNumber(number, prefix), 1);
  EXPECT_EQ(number, 8);
  EXPECT_EQ(prefix, CString(L"ZD"));
}

TEST_F(CurveRecordsTest, ElementRecordsRoundTripAndReplace) {
  // Filled beforehand so that the failed read has to clear the texts and not leave old ones
  // behind.
  CurveElementTexts texts{L"x", L"x", L"x", L"x", L"x"};
  EXPECT_EQ(ReadCurveElementRecord(L"JD1", texts), 0);
  EXPECT_TRUE(texts.angle.IsEmpty() && texts.external.IsEmpty());
  ASSERT_EQ(WriteCurveElementRecord(L"JD1", {L"α= 9", L"R= 9", L"T= 9", L"L= 9", L"E= 9"}), 1);
  ASSERT_EQ(WriteCurveElementRecord(L"JD1", {L"α= 1", L"R= 2.00", L"T= 3.00", L"L= 4.00", L"E= 5.00"}), 1);
  ASSERT_EQ(ReadCurveElementRecord(L"JD1", texts), 1);
  EXPECT_EQ(texts.angle, CString(L"α= 1"));
  EXPECT_EQ(texts.radius, CString(L"R= 2.00"));
  EXPECT_EQ(texts.tangent, CString(L"T= 3.00"));
  EXPECT_EQ(texts.length, CString(L"L= 4.00"));
  EXPECT_EQ(texts.external, CString(L"E= 5.00"));
}

TEST_F(CurveRecordsTest, MarksNameTheLabelAndAreSelected) {
  AcDbObjectIdArray ids;
  SelectCurveLabelTexts(ids);
  EXPECT_TRUE(ids.isEmpty());
  const AcDbObjectId plain = Text();
  const AcDbObjectId marked = Text();
  CString label = L"left";
  EXPECT_EQ(GetCurveLabelMark(plain, label), 0);
  EXPECT_TRUE(label.IsEmpty());
  EXPECT_EQ(IsCurveLabel(plain), 0);
  ASSERT_EQ(SetCurveLabelMark(marked, L"JD1"), 1);
  // A second mark replaces the first, and a name with a space in it comes back whole.
  ASSERT_EQ(SetCurveLabelMark(marked, L"ZD 12"), 1);
  EXPECT_EQ(GetCurveLabelMark(marked, label), 1);
  EXPECT_EQ(label, CString(L"ZD 12"));
  EXPECT_EQ(IsCurveLabel(marked), 1);
  SelectCurveLabelTexts(ids);
  ASSERT_EQ(ids.length(), 1);
  EXPECT_EQ(ids[0], marked);
}

TEST_F(CurveRecordsTest, ScaleTextHeight) {
  int height = 0;
  EXPECT_EQ(GetScaleTextHeight(height), 0);
  EXPECT_EQ(height, 5);
  // A record with one value has no height, so it is treated like a missing one and the height
  // falls back to 5.
  WriteScaleRecord({1000});
  EXPECT_EQ(GetScaleTextHeight(height), 0);
  EXPECT_EQ(height, 5);
  WriteScaleRecord({1000, 3, 0});
  EXPECT_EQ(GetScaleTextHeight(height), 1);
  EXPECT_EQ(height, 3);
}

TEST_F(CurveRecordsTest, RoadStyleMadeOnceWithTheScaleHeight) {
  WriteScaleRecord({1000, 3, 0});
  AcDbObjectId id;
  ASSERT_EQ(GetOrCreateScaledTextStyle(L"道路", id), 1);
  WriteScaleRecord({1000, 7, 0});
  AcDbObjectId again;
  ASSERT_EQ(GetOrCreateScaledTextStyle(L"道路", again), 1);
  // The second call finds the style by name and leaves it alone, so its height stays 3 although
  // the scale record now says 7.
  EXPECT_EQ(again, id);
  AcDbObjectPointer<AcDbTextStyleTableRecord> style(id, AcDb::kForRead);
  ASSERT_EQ(style.openStatus(), Acad::eOk);
  EXPECT_DOUBLE_EQ(style->textSize(), 3.0);
  EXPECT_DOUBLE_EQ(style->xScale(), 0.8);
  const ACHAR* file = nullptr;
  style->fileName(file);
  EXPECT_EQ(CString(file), CString(L"宋体"));
}

}  // namespace
