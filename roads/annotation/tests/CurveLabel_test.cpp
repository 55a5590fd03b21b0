/*
 * Exercises curve recognition, the tip text and the drawn label on real entities in a test
 * drawing. The curve tests build arcs and polylines and read back a flag or a list of strings. The
 * label test draws one label and then follows it through everything it leaves behind: the element
 * record stored under its name, the six marked texts and the restored current layer.
 */
#include "roads/annotation/CurveLabel.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/ArxLayer.h"
#include "base/ArxPolyline.h"
#include "base/tests/drawing_fixture.h"
#include "db/arc.h"
#include "db/line.h"
#include "db/open.h"
#include "db/text.h"
#include "roads/annotation/CurveElements.h"
#include "roads/annotation/CurveRecords.h"

namespace {

class CurveLabelTest : public DrawingFixture {
 protected:
  // The two lists run in parallel: bulge i shapes the segment from vertex i to vertex i + 1. Both
  // need the same number of entries.
  AcDbObjectId Polyline(std::initializer_list<AcGePoint3d> points, std::initializer_list<double> bulges) {
    AcArray<AcGePoint3d> p;
    for (const auto& point : points) p.append(point);
    AcArray<double> b;
    for (double bulge : bulges) b.append(bulge);
    return ArxPolyline::Arx_CreatePolyine(p, b);
  }
};

TEST_F(CurveLabelTest, ArcsAndPolylinesWithArcsAreCurves) {
  // A bulge is the tangent of a quarter of the arc's angle, so 90 degrees gives tan(22.5°) =
  // 0.4142; a positive one turns left.
  const double quarter = std::tan(M_PI / 8);
  EXPECT_EQ(IsArcCurve(add(new AcDbArc(AcGePoint3d(0, 0, 0), 10, 0, 1))), 1);
  EXPECT_EQ(IsArcCurve(add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)))), 0);
  EXPECT_EQ(IsArcCurve(Polyline({{0, 0, 0}, {100, 0, 0}}, {0, 0})), 0);
  EXPECT_EQ(IsArcCurve(Polyline({{0, 0, 0}, {100, 0, 0}, {200, 100, 0}}, {0, quarter, 0})), 1);
  // The last vertex's bulge counts too.
  EXPECT_EQ(IsArcCurve(Polyline({{0, 0, 0}, {100, 0, 0}}, {0, 0.3})), 1);
}

TEST_F(CurveLabelTest, TipLinesOfTheFirstArc) {
  CStringArray lines;
  // A plain arc counts as a curve for IsArcCurve, yet it gets no tip lines.
  FormatCurveElementTip(add(new AcDbArc(AcGePoint3d(0, 0, 0), 10, 0, 1)), lines);
  EXPECT_EQ(lines.GetSize(), 0);
  // A straight first segment, then a quarter circle of radius 100 turning left.
  const double quarter = std::tan(M_PI / 8);
  FormatCurveElementTip(Polyline({{0, 0, 0}, {100, 0, 0}, {200, 100, 0}}, {0, quarter, 0}), lines);
  ASSERT_EQ(lines.GetSize(), 5);
  EXPECT_EQ(lines[0], CString(L"转角α= 90d0'0\""));
  EXPECT_EQ(lines[1], CString(L"半径R= 100.00"));
  EXPECT_EQ(lines[2], CString(L"切径长T= 100.00"));
  EXPECT_EQ(lines[3], CString(L"曲线长L= 157.08"));
  EXPECT_EQ(lines[4], CString(L"外距E= 41.42"));
  // The arc is on the third segment here and no tip results. The list still held five lines from
  // the call before, so a size of 0 also shows that it is emptied.
  FormatCurveElementTip(Polyline({{0, 0, 0}, {100, 0, 0}, {200, 0, 0}, {300, 50, 0}}, {0, 0, 0.2, 0}), lines);
  EXPECT_EQ(lines.GetSize(), 0);
}

TEST_F(CurveLabelTest, LabelDrawnRecordedAndMarked) {
  AcDbObjectId before;
  ArxLayer::Arx_CreateLayer(L"道路中心线", before);
  ArxLayer::Arx_setLayer(L"道路中心线");
  CurveElements e;
  e.angle = M_PI / 2;
  e.radius = 100;
  e.tangent = 100;
  e.length = 157.0796;
  e.external = 41.4214;
  e.jd = AcGePoint3d(100, 100, 0);
  DrawCurveLabel(AcGePoint3d(0, 0, 0), L"JD1", e);
  // Drawing switches to the label's own layer, so the layer current beforehand must be put back.
  EXPECT_EQ(db_.clayer(), before);
  CurveElementTexts record;
  ASSERT_EQ(ReadCurveElementRecord(L"JD1", record), 1);
  EXPECT_EQ(record.radius, CString(L"R= 100.00"));
  EXPECT_EQ(record.external, CString(L"E= 41.42"));
  AcDbObjectIdArray ids;
  SelectCurveLabelTexts(ids);
  ASSERT_EQ(ids.length(), 6);
  const wchar_t* strings[] = {L"JD1", L"α= 90d0'0\"", L"R= 100.00", L"T= 100.00", L"L= 157.08", L"E= 41.42"};
  // Distances from the centre, in the order of the strings: the name at the JD, the angle at the
  // centre, then steps of 5 · 4/3.
  const double distances[] = {141.4214, 0, 6.6667, 13.3333, 20, 26.6667};
  for (int i = 0; i < 6; ++i) {
    AcDbObjectPointer<AcDbText> text(ids[i], AcDb::kForRead);
    ASSERT_EQ(text.openStatus(), Acad::eOk);
    EXPECT_EQ(CString(text->textStringConst()), CString(strings[i]));
    EXPECT_NEAR(text->alignmentPoint().distanceTo(AcGePoint3d(0, 0, 0)), distances[i], 1e-3);
    EXPECT_DOUBLE_EQ(text->height(), 5.0);
    ACHAR* layer = text->layer();
    EXPECT_EQ(CString(layer), CString(L"曲线要素"));
    // layer() hands over an allocated string that the caller must free; the comparison above works
    // on a CString copy.
    acutDelString(layer);
    CString label;
    EXPECT_EQ(GetCurveLabelMark(ids[i], label), 1);
    EXPECT_EQ(label, CString(L"JD1"));
  }
}

}  // namespace
