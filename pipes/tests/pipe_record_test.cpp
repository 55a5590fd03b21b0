/*
 * Exercises the pipe records end to end: writing and reading keys, elevations on the vertices, the
 * choice of an end by a point, and the collecting of pipes. Most tests write through one function
 * and read through another; the test of stored elevations also reads the raw xdata to see the text
 * itself.
 */
#include <gtest/gtest.h>

#include "db/line.h"
#include "db/open.h"
#include "db/polyline.h"
#include "pellmark/app_xdata.h"
#include "pipe_session.h"

namespace {

class PipeRecordTest : public PipeSession {};

CStringArray Strings(std::initializer_list<const wchar_t*> texts) {
  CStringArray array;
  for (const wchar_t* t : texts) array.Add(t);
  return array;
}

TEST_F(PipeRecordTest, KeysWithoutValuesAreWrittenEmptyAndReadingStopsAtTheFirstMissingKey) {
  const AcDbObjectId pipe = Pipe({0, 0, 0}, {10, 0, 0});
  // Five keys but three values: the last two keys are stored empty, which still counts as present
  // when they are read.
  ASSERT_EQ(SetPipeXdata(pipe, Strings({L"是", L"管线名称", L"管线代号", L"公称通径", L"最大外径"}),
                         Strings({L"是", L"污水", L"W"})),
            1);
  CStringArray values;
  ASSERT_EQ(GetPipeXdata(pipe, Strings({L"管线名称", L"公称通径", L"最大外径"}), values), 1);
  EXPECT_EQ(values[0], CString(L"污水"));
  EXPECT_EQ(values[1], CString(L""));
  // This write replaces the whole record, so the outer diameter stored above is gone and the next
  // read stops there, keeping the name already found.
  SetPipeXdata(pipe, Strings({L"管线名称"}), Strings({L"雨水"}));
  EXPECT_EQ(GetPipeXdata(pipe, Strings({L"管线名称", L"最大外径"}), values), 0);
  ASSERT_EQ(values.GetSize(), 1);
  EXPECT_EQ(values[0], CString(L"雨水"));
  // An empty key list is a failure, not a trivial success.
  EXPECT_EQ(GetPipeXdata(pipe, CStringArray(), values), 0);
}

TEST_F(PipeRecordTest, AnErasedPipeIsStillAPipeButItsRecordCannotBeReadOrWritten) {
  const AcDbObjectId pipe = Pipe({0, 0, 0}, {10, 0, 0});
  ArxEntity::Arx_EraseEntity(pipe);
  // IsPipe opens erased entities; the two calls below don't, and return 0.
  EXPECT_EQ(IsPipe(pipe), 1);
  CStringArray values;
  EXPECT_EQ(GetPipeXdata(pipe, Strings({L"是"}), values), 0);
  EXPECT_EQ(SetPipeXdata(pipe, Strings({L"是"}), Strings({L"是"})), 0);
}

TEST_F(PipeRecordTest, ElevationsAreStoredAsGeneralNumbers) {
  const AcDbObjectId pipe = Pipe({0, 0, 0}, {10, 0, 0});
  struct Case {
    double z;
    const wchar_t* text;
  } cases[] = {{12.5, L"12.5"}, {0.0001, L"0.0001"}, {1000000.0, L"1E+06"}};
  for (const Case& c : cases) {
    ASSERT_EQ(SetPipeStartEle(pipe, c.z), 1);
    AcDbObjectId vertex;
    {
      AcDbObjectPointer<AcDb2dPolyline> polyline(pipe, AcDb::kForRead);
      std::unique_ptr<AcDbObjectIterator> it(polyline->vertexIterator());
      vertex = it->objectId();
    }
    // Read directly, because GetVertexEle would return a number and hide how it was written.
    ArxDbgAppXdataX record(L"管线顶点", nullptr);
    record.getXdata(vertex);
    CString text;
    ASSERT_TRUE(record.getString(L"顶点标高", text));
    EXPECT_EQ(text, CString(c.text));
    EXPECT_EQ(Start(pipe), c.z);
  }
  // Setting the start must leave the other vertex alone.
  EXPECT_EQ(End(pipe), 0.0);
}

TEST_F(PipeRecordTest, OnlyTwoDimensionalPolylinesTakeElevations) {
  auto* light = new AcDbPolyline();
  light->addVertexAt(0, {0, 0});
  light->addVertexAt(1, {5, 0});
  const AcDbObjectId lightId = ArxEntity::Arx_addToModelSpace(light) == Acad::eOk ? light->objectId() : AcDbObjectId();
  light->close();
  const AcDbObjectId line = [] {
    auto* l = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    AcDbObjectId id;
    ArxEntity::Arx_addToModelSpace(l, id);
    l->close();
    return id;
  }();
  // Neither entity opens as an AcDb2dPolyline, so no vertex is found and nothing is written.
  EXPECT_EQ(SetPipeStartEle(lightId, 1.0), 0);
  EXPECT_EQ(SetPipeStartEle(line, 1.0), 0);
}

TEST_F(PipeRecordTest, ThePointChoosesTheNearerEndAndInterpolatesAlong) {
  const AcDbObjectId pipe = Pipe({0, 0, 0}, {8, 0, 0});
  SetPipeStartEle(pipe, 1.0);
  SetPipeEndEle(pipe, 3.0);
  double z = 0;
  // The height of 7 plays no part; in plan the point is 4 from both ends.
  ASSERT_EQ(GetPipeEleAtPoint(pipe, {4, 0, 7}, z), 1);
  EXPECT_EQ(z, 3.0);  // halfway goes to the end
  // About 1.4 from the start against 7.1 from the end.
  ASSERT_EQ(GetPipeEleAtPoint(pipe, {1, 1, 0}, z), 1);
  EXPECT_EQ(z, 1.0);
  ASSERT_EQ(GetPipeEleAlong(pipe, {2, 0, 0}, z), 1);
  // A quarter of the way from 1.0 to 3.0.
  EXPECT_DOUBLE_EQ(z, 1.5);
  ASSERT_EQ(SetPipeEleAtPoint(pipe, {7, 0, 0}, 2.25), 1);
  EXPECT_EQ(End(pipe), 2.25);
}

TEST_F(PipeRecordTest, APipeOfNoLengthHasItsStartElevationAlong) {
  const AcDbObjectId pipe = Pipe({3, 3, 0}, {3, 3, 0});
  SetPipeStartEle(pipe, 2.0);
  SetPipeEndEle(pipe, 4.0);
  double z = 0;
  ASSERT_EQ(GetPipeEleAlong(pipe, {3, 3, 0}, z), 1);
  // Interpolating would divide by a length of 0, so the end's 4.0 is ignored.
  EXPECT_EQ(z, 2.0);
}

TEST_F(PipeRecordTest, CollectionsFindPipesByTheirApplication) {
  const AcDbObjectId a = Pipe({0, 0, 0}, {10, 0, 0});
  const AcDbObjectId b = Pipe({10, 0, 0}, {10, 10, 0});
  const AcDbObjectId tagged = Pipe({50, 0, 0}, {60, 0, 0});
  SetPipeXdata(tagged, Strings({L"管线名称"}), Strings({L"雨水"}));  // no "是" any more
  // Passes through (10,0) but has no pipe record, so the search at that point must leave it out.
  auto* plain = new AcDbLine(AcGePoint3d(10, -5, 0), AcGePoint3d(10, 5, 0));
  ArxEntity::Arx_addToModelSpace(plain);
  plain->close();
  AcDbObjectIdArray ids;
  CollectPipes(ids);
  // The tagged pipe counts here, as its record exists under the pipe application even without "是".
  EXPECT_EQ(ids.length(), 3);
  EXPECT_TRUE(ids.contains(tagged));
  CollectPipesAtPoint({10, 0, 0}, ids);
  ASSERT_EQ(ids.length(), 2);
  EXPECT_TRUE(ids.contains(a) && ids.contains(b));
}

}  // namespace
