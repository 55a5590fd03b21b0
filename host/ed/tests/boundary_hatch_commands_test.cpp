// -BOUNDARY, _HATCH and -BHATCH as the modules send them through acedCommand,
// with the result taken as the drawing's newest entity.
#include <cmath>
#include <filesystem>

#include "db/arc.h"
#include "db/blocktable.h"
#include "db/circle.h"
#include "db/database.h"
#include "db/entname.h"
#include "db/hatch.h"
#include "db/line.h"
#include "db/open.h"
#include "db/polyline.h"
#include "db/sortents.h"
#include "db/spline.h"
#include "dxf/dxfreader.h"
#include "dxf/dxfwriter.h"
#include "ed/dialoginput.h"
#include "ed/selset.h"
#include "session.h"
#include "win/module.h"

namespace {

// Under the half circle (centre (50, -20), radius 40) that crosses the
// rectangle's bottom edge.
const double kCap = 1600 * std::acos(0.5) - 20 * std::sqrt(1200.0);
const double kIsland = 25 * M_PI;

class BoundaryHatch : public Session {
 protected:
  void SetUp() override {
    Session::SetUp();
    db_ = std::make_unique<AcDbDatabase>(true);
    acdbHostApplicationServices()->setWorkingDatabase(db_.get());
    korvelSetInstallFolder((std::filesystem::path(KORVEL_BINARY_DIR) / "install").wstring());
    auto* rect = new AcDbPolyline();
    const AcGePoint2d corners[] = {{0, 0}, {100, 0}, {100, 60}, {0, 60}};
    for (unsigned i = 0; i < 4; ++i) rect->addVertexAt(i, corners[i]);
    rect->setClosed(true);
    rectangle = append(rect);
    arc = append(new AcDbArc(AcGePoint3d(50, -20, 0), 40, 0, M_PI));
    island = append(new AcDbCircle(AcGePoint3d(80, 45, 0), AcGeVector3d::kZAxis, 5));
  }

  AcDbObjectId append(AcDbEntity* entity) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForWrite);
    AcDbObjectId id;
    EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
    entity->close();
    return id;
  }

  static AcDbObjectId last() {
    ads_name name;
    AcDbObjectId id;
    if (acdbEntLast(name) == RTNORM) acdbGetObjectId(id, name);
    return id;
  }

  // A selection set of the ids, freed when the test ends.
  const Adesk::IntPtr* set(std::initializer_list<AcDbObjectId> ids) {
    acedSSAdd(nullptr, nullptr, ss_);
    for (const AcDbObjectId& id : ids) {
      ads_name e;
      acdbGetAdsName(e, id);
      acedSSAdd(e, ss_, ss_);
    }
    return ss_;
  }
  void TearDown() override {
    acedSSFree(ss_);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    Session::TearDown();
  }

  AcDbObjectId rectangle, arc, island;

 private:
  ads_name ss_ = {0, 0};
  std::unique_ptr<AcDbDatabase> db_;
};

double hatchArea(AcDbObjectId id) {
  AcDbObjectPointer<AcDbHatch> hatch(id, AcDb::kForRead);
  double area = -1;
  if (hatch) hatch->getArea(area);
  return area;
}

TEST_F(BoundaryHatch, BoundaryAroundAPointIsTheNewestPolylineWithItsIslandBefore) {
  AcDbObjectId before = last();
  ads_point p = {20, 50, 0};
  ASSERT_EQ(acedCommand(RTSTR, L"-boundary", RTPOINT, p, RTSTR, L"", 0), RTNORM);
  AcDbObjectPointer<AcDbPolyline> outline(last(), AcDb::kForRead);
  ASSERT_TRUE(outline);
  EXPECT_TRUE(outline->isClosed());
  double area = 0;
  outline->getArea(area);
  EXPECT_NEAR(area, 6000 - kCap, 1e-6);
  int arcs = 0;
  for (unsigned i = 0; i < outline->numVerts(); ++i) {
    double b = 0;
    outline->getBulgeAt(i, b);
    arcs += b != 0;
  }
  EXPECT_EQ(arcs, 1);
  AcDbObjectIdArray ids;
  {
    AcDbObjectPointer<AcDbBlockTableRecord> space(acdbHostApplicationServices()->workingDatabase()->modelSpaceId(),
                                                  AcDb::kForRead);
    ids = space->entityIds();
  }
  ASSERT_EQ(ids.length(), 5);
  EXPECT_NE(ids[3], before);
  AcDbObjectPointer<AcDbPolyline> islandOutline(ids[3], AcDb::kForRead);
  ASSERT_TRUE(islandOutline);
  islandOutline->getArea(area);
  EXPECT_NEAR(area, kIsland, 1e-6);
}

TEST_F(BoundaryHatch, AnswerThePromptCannotTakeIsAskedAgain) {
  ads_point p = {50, 10, 0};
  ASSERT_EQ(acedCommand(RTSTR, L"-boundary", RTPOINT, p, RTSTR, L"Y", RTSTR, L"", 0), RTNORM);
  AcDbObjectPointer<AcDbPolyline> outline(last(), AcDb::kForRead);
  ASSERT_TRUE(outline);
  double area = 0;
  outline->getArea(area);
  EXPECT_NEAR(area, kCap, 1e-6);
}

TEST_F(BoundaryHatch, NothingIsMadeWhereNoOutlineEnclosesThePoint) {
  AcDbObjectId before = last();
  const ads_point points[] = {{150, 30, 0}, {50, -10, 0}};
  for (const ads_point& p : points) {
    ASSERT_EQ(acedCommand(RTSTR, L"-boundary", RTPOINT, p, RTSTR, L"", 0), RTNORM);
    EXPECT_EQ(last(), before);
  }
  ads_point outside = {150, 30, 0};
  ASSERT_EQ(acedCommand(RTSTR, L"-bhatch", RTPOINT, outside, RTSTR, L"", 0), RTNORM);
  EXPECT_EQ(last(), before);
}

TEST_F(BoundaryHatch, SolidHatchOverSelectedObjectsLeavesInnerOutlinesEmpty) {
  ASSERT_EQ(acedCommand(RTSTR, L"_HATCH", RTSTR, L"SOLID", RTPICKS, set({rectangle, island}), RTSTR, L"", 0), RTNORM);
  AcDbObjectId id = last();
  EXPECT_NEAR(hatchArea(id), 6000 - kIsland, 1e-6);
  AcDbObjectPointer<AcDbHatch> hatch(id, AcDb::kForRead);
  ASSERT_TRUE(hatch);
  EXPECT_TRUE(hatch->isSolidFill());
  EXPECT_TRUE(hatch->associative());
  AcDbObjectIdArray assoc;
  hatch->getAssocObjIds(assoc);
  EXPECT_EQ(assoc.length(), 2);
  EXPECT_TRUE(assoc.contains(rectangle) && assoc.contains(island));
}

TEST_F(BoundaryHatch, PatternHatchOverSelectedObjectsTakesNameScaleAndDegrees) {
  ASSERT_EQ(acedCommand(RTSTR, L"-bhatch", RTSTR, L"P", RTSTR, L"AR-CONC", RTREAL, 50.0, RTREAL, 45.0, RTSTR, L"S",
                        RTPICKS, set({rectangle}), RTSTR, L"", RTSTR, L"", 0),
            RTNORM);
  AcDbObjectPointer<AcDbHatch> hatch(last(), AcDb::kForRead);
  ASSERT_TRUE(hatch);
  EXPECT_STREQ(hatch->patternName(), L"AR-CONC");
  EXPECT_DOUBLE_EQ(hatch->patternScale(), 50.0);
  EXPECT_NEAR(hatch->patternAngle(), M_PI / 4, 1e-12);
  double area = 0;
  hatch->getArea(area);
  EXPECT_NEAR(area, 6000, 1e-6);
}

TEST_F(BoundaryHatch, HatchAtAPointHasTheRegionsIslands) {
  ads_point p = {20, 50, 0};
  ASSERT_EQ(acedCommand(RTSTR, L"-bhatch", RTSTR, L"P", RTSTR, L"LINE", RTREAL, 1.0, RTREAL, 0.0, RTPOINT, p, RTSTR,
                        L"", 0),
            RTNORM);
  AcDbObjectId id = last();
  EXPECT_NEAR(hatchArea(id), 6000 - kCap - kIsland, 1e-6);
  AcDbObjectPointer<AcDbHatch> hatch(id, AcDb::kForRead);
  ASSERT_TRUE(hatch);
  EXPECT_EQ(hatch->numLoops(), 2);
  AcDbObjectIdArray assoc;
  hatch->getAssocObjIdsAt(0, assoc);
  EXPECT_TRUE(assoc.contains(rectangle) && assoc.contains(arc));
}

// A closed spline a file gives by fit points alone, as other programs write
// a closed curve through points, read, saved and read again, bounds the
// region around a point inside it: an outline on the curve, of its area.
TEST_F(BoundaryHatch, BoundaryInsideAClosedSplineAFileGaveByFitPointsAlone) {
  const std::string text =
      "0\nSECTION\n2\nENTITIES\n0\nSPLINE\n5\n2A\n100\nAcDbEntity\n8\n0\n100\nAcDbSpline\n70\n1\n71\n3\n"
      "72\n0\n73\n0\n74\n4\n11\n200\n21\n0\n31\n0\n11\n300\n21\n0\n31\n0\n11\n300\n21\n60\n31\n0\n"
      "11\n200\n21\n60\n31\n0\n0\nENDSEC\n0\nEOF\n";
  AcDbDatabase read(false, true), again(false, true);
  std::wstring error;
  ASSERT_EQ(korvel::dxf::readDatabase(read, text, error), Acad::eOk);
  std::string saved;
  ASSERT_EQ(korvel::dxf::writeDatabase(read, saved), Acad::eOk);
  ASSERT_EQ(korvel::dxf::readDatabase(again, saved, error), Acad::eOk);
  AcDbSpline* spline = nullptr;
  {
    AcDbObjectPointer<AcDbBlockTableRecord> space(again.modelSpaceId(), AcDb::kForRead);
    ASSERT_TRUE(space && space->entityIds().length() == 1);
    AcDbObjectPointer<AcDbSpline> reread(space->entityIds()[0], AcDb::kForRead);
    ASSERT_TRUE(reread);
    spline = AcDbSpline::cast(reread->clone());
  }
  ASSERT_NE(spline, nullptr);
  double splineArea = 0;
  ASSERT_EQ(spline->getArea(splineArea), Acad::eOk);
  const AcDbObjectId edge = append(spline);
  ads_point p = {250, 30, 0};
  ASSERT_EQ(acedCommand(RTSTR, L"-boundary", RTPOINT, p, RTSTR, L"", 0), RTNORM);
  AcDbObjectPointer<AcDbPolyline> outline(last(), AcDb::kForRead);
  ASSERT_TRUE(outline);
  EXPECT_TRUE(outline->isClosed());
  double area = 0;
  outline->getArea(area);
  EXPECT_NEAR(area, splineArea, 1e-3 * splineArea);
  AcDbObjectPointer<AcDbSpline> curve(edge, AcDb::kForRead);
  ASSERT_TRUE(curve);
  for (unsigned i = 0; i < outline->numVerts(); ++i) {
    AcGePoint3d vertex, on;
    outline->getPointAt(i, vertex);
    ASSERT_EQ(curve->getClosestPointTo(vertex, on), Acad::eOk);
    EXPECT_LE(on.distanceTo(vertex), 1e-6) << i;
  }
}

// A lawn's edge in millimetres, a spline through five fit points over 10 m
// closing a strip with a polyline, and a paving of 10 mm cells, drawn near
// the origin and at survey coordinates. Wherever they stand, -BOUNDARY traces
// the strip with as many of the spline's chords, each as close to it, and
// the same area, and finds every cell.
TEST_F(BoundaryHatch, RegionsAtSurveyCoordinatesAreTracedAsNearTheOrigin) {
  const AcGeVector3d places[] = {{20000, 20000, 0}, {3.5e9, 5e8, 0}};
  std::vector<int> vertices;
  std::vector<double> areas;
  for (const AcGeVector3d& at : places) {
    SCOPED_TRACE(testing::Message() << at.x << ", " << at.y);
    auto point = [&](double x, double y) { return AcGePoint3d(x, y, 0) + at; };
    AcGePoint3dArray fit{point(0, 0), point(2500, 600), point(5000, -300), point(7500, 500), point(10000, 0)};
    const AcDbObjectId edge = append(new AcDbSpline(fit));
    auto* strip = new AcDbPolyline();
    const AcGePoint3d corners[] = {point(0, 0), point(0, -1500), point(10000, -1500), point(10000, 0)};
    for (unsigned i = 0; i < 4; ++i) strip->addVertexAt(i, AcGePoint2d(corners[i].x, corners[i].y));
    append(strip);
    const AcGePoint3d inside = point(5000, -700);
    ads_point pick = {inside.x, inside.y, 0};
    ASSERT_EQ(acedCommand(RTSTR, L"-boundary", RTPOINT, pick, RTSTR, L"", 0), RTNORM);
    {
      AcDbObjectPointer<AcDbPolyline> outline(last(), AcDb::kForRead);
      AcDbObjectPointer<AcDbSpline> spline(edge, AcDb::kForRead);
      ASSERT_TRUE(outline && spline);
      double area = 0;
      outline->getArea(area);
      vertices.push_back(static_cast<int>(outline->numVerts()));
      areas.push_back(area);
      for (unsigned i = 0; i < outline->numVerts(); ++i) {
        AcGePoint3d from, to, near;
        outline->getPointAt(i, from);
        outline->getPointAt((i + 1) % outline->numVerts(), to);
        if (from.y <= inside.y || to.y <= inside.y) continue;
        const AcGePoint3d middle = from + (to - from) / 2;
        ASSERT_EQ(spline->getClosestPointTo(middle, near), Acad::eOk);
        EXPECT_LE(near.distanceTo(middle), 1.0) << "chord " << i;
      }
    }
    for (int i = 0; i <= 8; ++i) append(new AcDbLine(point(20000 + 10 * i, 0), point(20000 + 10 * i, 50)));
    for (int j = 0; j <= 5; ++j) append(new AcDbLine(point(20000, 10 * j), point(20080, 10 * j)));
    for (int i = 0; i < 8; ++i)
      for (int j = 0; j < 5; ++j) {
        const AcGePoint3d cell = point(20005 + 10 * i, 5 + 10 * j);
        ads_point p = {cell.x, cell.y, 0};
        const AcDbObjectId before = last();
        ASSERT_EQ(acedCommand(RTSTR, L"-boundary", RTPOINT, p, RTSTR, L"", 0), RTNORM);
        AcDbObjectPointer<AcDbPolyline> outline(last(), AcDb::kForRead);
        double area = 0;
        if (last() != before && outline) outline->getArea(area);
        EXPECT_NEAR(area, 100, 1e-3) << "cell " << i << ", " << j;
      }
  }
  EXPECT_EQ(vertices[1], vertices[0]);
  EXPECT_NEAR(areas[1], areas[0], 1e-6 * areas[0]);
}

// A pattern too dense is refused when the hatch is made; a name that no
// pattern file holds is refused as it is handed over, which cancels the
// command. Either is the module's to handle: a script's run that the module
// works in goes on.
TEST_F(BoundaryHatch, PatternTooDenseOrUnknownMakesNothing) {
  script(L"");
  const korvel::DialogConnection dialogs;
  AcDbObjectId before = last();
  const wchar_t* patterns[] = {L"LINE", L"NO-SUCH-PATTERN"};
  const double scales[] = {1e-4, 1.0};
  const int statuses[] = {RTNORM, RTCAN};
  for (int k = 0; k < 2; ++k) {
    ASSERT_EQ(acedCommand(RTSTR, L"-bhatch", RTSTR, L"P", RTSTR, patterns[k], RTREAL, scales[k], RTREAL, 0.0, RTSTR,
                          L"S", RTPICKS, set({rectangle}), RTSTR, L"", RTSTR, L"", 0),
              statuses[k]);
    EXPECT_EQ(last(), before) << patterns[k];
  }
  EXPECT_NE(output.find(L"图案填充间距太密"), std::wstring::npos);
  EXPECT_NE(output.find(L"未找到图案 \"NO-SUCH-PATTERN\"。"), std::wstring::npos);
  EXPECT_FALSE(line().failed()) << line().failure();
}

// Each hatch goes just behind the lowest of its boundary objects; U takes the
// move back with the hatch, and hatching again puts it in the same place.
TEST_F(BoundaryHatch, HatchGoesBehindItsBoundaryAndUndoRestoresTheOrder) {
  auto order = [] {
    AcDbObjectPointer<AcDbBlockTableRecord> space(acdbHostApplicationServices()->workingDatabase()->modelSpaceId(),
                                                  AcDb::kForRead);
    AcDbSortentsTable* table = nullptr;
    AcDbObjectIdArray ids;
    if (space->getSortentsTable(table, AcDb::kForRead) == Acad::eOk) {
      table->getFullDrawOrder(ids);
      table->close();
      return ids;
    }
    // No table (undone with the first hatch): entities are drawn in the block's order.
    for (const AcDbObjectId& id : space->entityIds())
      if (!id.isErased()) ids.append(id);
    return ids;
  };
  ASSERT_EQ(acedCommand(RTSTR, L"_HATCH", RTSTR, L"SOLID", RTPICKS, set({rectangle}), RTSTR, L"", 0), RTNORM);
  const AcDbObjectId first = last();
  EXPECT_EQ(order(), (AcDbObjectIdArray{first, rectangle, arc, island}));
  ASSERT_EQ(acedCommand(RTSTR, L"_HATCH", RTSTR, L"SOLID", RTPICKS, set({island}), RTSTR, L"", 0), RTNORM);
  const AcDbObjectId second = last();
  EXPECT_EQ(order(), (AcDbObjectIdArray{first, rectangle, arc, second, island}));
  ASSERT_EQ(acedCommand(RTSTR, L"U", 0), RTNORM);
  EXPECT_TRUE(second.isErased());
  EXPECT_EQ(order(), (AcDbObjectIdArray{first, rectangle, arc, island}));
  ASSERT_EQ(acedCommand(RTSTR, L"U", 0), RTNORM);
  EXPECT_EQ(order(), (AcDbObjectIdArray{rectangle, arc, island}));
  ASSERT_EQ(acedCommand(RTSTR, L"_HATCH", RTSTR, L"SOLID", RTPICKS, set({rectangle}), RTSTR, L"", 0), RTNORM);
  EXPECT_EQ(order(), (AcDbObjectIdArray{last(), rectangle, arc, island}));
}

}  // namespace
