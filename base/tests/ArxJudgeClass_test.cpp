#include "base/ArxJudgeClass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <type_traits>
#include <vector>

#include "base/ArxLayer.h"
#include "base/tests/drawing_fixture.h"
#include "db/arc.h"
#include "db/attdef.h"
#include "db/circle.h"
#include "db/line.h"
#include "db/mtext.h"
#include "db/open.h"
#include "db/point.h"
#include "db/polyline.h"
#include "db/polyline2d.h"
#include "db/solid.h"
#include "db/text.h"

namespace {

TEST(ArxJudgeClass, IsACopyableClassWithAVirtualDestructor) {
  static_assert(std::is_default_constructible_v<ArxJudgeClass> && std::is_copy_constructible_v<ArxJudgeClass>);
  static_assert(std::is_copy_assignable_v<ArxJudgeClass>);
  static_assert(std::has_virtual_destructor_v<ArxJudgeClass>);
  ArxJudgeClass a;
  ArxJudgeClass b(a);
  EXPECT_EQ(&(b = a), &b);
}

TEST(ArxJudgeClass, DigitTexts) {
  struct Case {
    const wchar_t* text;
    int expected;
  };
  const Case cases[] = {{L"", 0},   {L"0", 1},   {L"007", 1},   {L"12", 1},      {L"+7", 0},
                        {L"-12", 0}, {L"7.0", 0}, {L" 12", 0},   {L"１２", 0},    {L"12a", 0}};
  for (const Case& c : cases) EXPECT_EQ(ArxJudgeClass::Arx_JudgeIsDigitOfText(c.text), c.expected) << c.text;
}

TEST(ArxJudgeClass, NoModuleIsLoadedInATestProgram) {
  EXPECT_EQ(ArxJudgeClass::Arx_JudgeisModuleLoaded(L"KORVELArxBase.arx"), 0);
  EXPECT_EQ(ArxJudgeClass::Arx_JudgeisModuleLoaded(L""), 0);
}

}  // namespace

namespace {

using ArxJudgeDrawing = DrawingFixture;

TEST_F(ArxJudgeDrawing, CurveTestOnCurvesAndOtherIds) {
  const AcDbObjectId line = add(new AcDbLine({0, 0, 0}, {1, 0, 0}));
  AcDbObjectId layer;
  ASSERT_EQ(ArxLayer::Arx_CreateLayer(L"L", layer), 1);
  EXPECT_EQ(ArxJudgeClass::Arx_JudgeIsAcDbCurve(line), 1);
  EXPECT_EQ(ArxJudgeClass::Arx_JudgeIsAcDbCurve(layer), 0);
  EXPECT_EQ(ArxJudgeClass::Arx_JudgeIsAcDbCurve(AcDbObjectId::kNull), 0);
  {
    AcDbObjectPointer<AcDbEntity> erased(line, AcDb::kForWrite);
    ASSERT_EQ(erased->erase(), Acad::eOk);
  }
  EXPECT_EQ(ArxJudgeClass::Arx_JudgeIsAcDbCurve(line), 0);
}

TEST_F(ArxJudgeDrawing, PointOnCurveWithin1e6) {
  const AcDbObjectId line = add(new AcDbLine({0, 0, 0}, {10, 0, 0}));
  struct Case {
    AcGePoint3d point;
    int expected;
  };
  const Case cases[] = {{{5, 0.5e-6, 0}, 1}, {{5, 2e-6, 0}, 0}, {{10, 0, 0}, 1}, {{11, 0, 0}, 0}};
  for (const Case& c : cases) EXPECT_EQ(ArxJudgeClass::Arx_JudgePointOnEnt(c.point, line), c.expected) << c.point.x;
  AcDbObjectId layer;
  ASSERT_EQ(ArxLayer::Arx_CreateLayer(L"L", layer), 1);
  EXPECT_EQ(ArxJudgeClass::Arx_JudgePointOnEnt({0, 0, 0}, layer), 0);
  EXPECT_EQ(ArxJudgeClass::Arx_JudgePointOnEnt({0, 0, 0}, AcDbObjectId::kNull), 0);
  EXPECT_EQ(ArxJudgeClass::Arx_JudgePointOnEnt({0, 0, 0}, add(new AcDbText({0, 0, 0}, L"树"))), 0);
  EXPECT_EQ(ArxJudgeClass::Arx_JudgePointOnEnt({0, 0, 0}, erased(new AcDbLine({0, 0, 0}, {1, 0, 0}))), 0);
}

TEST_F(ArxJudgeDrawing, LinesThatMeetOnlyWhenExtended) {
  const AcDbObjectId a = add(new AcDbLine({0, 0, 0}, {1, 0, 0}));
  const AcDbObjectId b = add(new AcDbLine({5, -1, 0}, {5, 1, 0}));
  const AcDbObjectId c = add(new AcDbLine({0.5, -1, 0}, {0.5, 1, 0}));
  EXPECT_EQ(ArxJudgeClass::Arx_JudgeIsIntersect(a, b), 1);
  EXPECT_EQ(ArxJudgeClass::Arx_JudgeIsIntersectNExt(a, b), 0);
  EXPECT_EQ(ArxJudgeClass::Arx_JudgeIsIntersectNExt(a, c), 1);
  EXPECT_EQ(ArxJudgeClass::Arx_JudgeIsIntersect(a, AcDbObjectId::kNull), 0);
  EXPECT_EQ(ArxJudgeClass::Arx_JudgeIsIntersect(AcDbObjectId::kNull, a), 0);
}

}  // namespace

namespace {

using ArxJudgeTypes = DrawingFixture;

AcDbPolyline* square(double side, double elevation = 0.0) {
  auto* outline = new AcDbPolyline();
  const AcGePoint2d corners[] = {{0, 0}, {side, 0}, {side, side}, {0, side}};
  for (unsigned int i = 0; i < 4; ++i) outline->addVertexAt(i, corners[i]);
  outline->setClosed(true);
  outline->setElevation(elevation);
  return outline;
}

// Each test against each kind of entity: the kinds it accepts, and no other.
TEST_F(ArxJudgeTypes, EachTypeTestAcceptsItsKindsOnly) {
  using Test = int (*)(AcDbObjectId);
  AcGePoint3dArray vertices;
  vertices.append({0, 0, 0});
  vertices.append({5, 5, 0});
  const AcDbObjectId line = add(new AcDbLine({0, 0, 0}, {1, 0, 0}));
  const AcDbObjectId circle = add(new AcDbCircle({0, 0, 0}, AcGeVector3d::kZAxis, 2));
  const AcDbObjectId arc = add(new AcDbArc({0, 0, 0}, 2, 0, 1));
  const AcDbObjectId point = add(new AcDbPoint({1, 1, 0}));
  const AcDbObjectId text = add(new AcDbText({0, 0, 0}, L"树", AcDbObjectId(), 2.5));
  const AcDbObjectId mtext = add(new AcDbMText());
  const AcDbObjectId attdef = add(new AcDbAttributeDefinition({0, 0, 0}, L"香樟", L"名称", L"", AcDbObjectId()));
  const AcDbObjectId lightweight = add(square(10));
  const AcDbObjectId polyline2d = add(new AcDb2dPolyline(AcDb::k2dSimplePoly, vertices));
  const AcDbObjectId solid = add(new AcDbSolid());
  struct Case {
    const char* name;
    Test test;
    std::vector<AcDbObjectId> yes;
  };
  const Case cases[] = {
      {"curve", ArxJudgeClass::Arx_JudgeIsAcDbCurve, {line, circle, arc, lightweight, polyline2d}},
      {"point", ArxJudgeClass::Arx_JudgeIsAcDbPoint, {point}},
      {"line", ArxJudgeClass::Arx_JudgeIsAcDbLine, {line}},
      {"circle", ArxJudgeClass::Arx_JudgeIsAcDbCircle, {circle}},
      {"arc", ArxJudgeClass::Arx_JudgeIsAcDbArc, {arc}},
      {"text", ArxJudgeClass::Arx_JudgeIsAcDbText, {text, mtext, attdef}},
      {"any polyline", ArxJudgeClass::Arx_JudgeIsPolyline, {lightweight, polyline2d}},
      {"lightweight polyline", ArxJudgeClass::Arx_JudgeIsAcDbPolyline, {lightweight}},
      {"2D polyline", ArxJudgeClass::Arx_JudgeIsAcDb2dPolyline, {polyline2d}},
      {"solid", ArxJudgeClass::Arx_JudgeIsAcDbSolid, {solid}},
      {"hatch", ArxJudgeClass::Arx_JudgeIsAcDbHatch, {}},
  };
  const AcDbObjectId all[] = {line, circle, arc, point, text, mtext, attdef, lightweight, polyline2d, solid};
  for (const Case& c : cases) {
    for (AcDbObjectId id : all) {
      bool expected = std::find(c.yes.begin(), c.yes.end(), id) != c.yes.end();
      EXPECT_EQ(c.test(id), expected ? 1 : 0) << c.name;
    }
    EXPECT_EQ(c.test(AcDbObjectId::kNull), 0) << c.name;
  }
}

TEST_F(ArxJudgeTypes, PointInRegionByRayParity) {
  const AcDbObjectId ground = add(square(10));
  const AcDbObjectId raised = add(square(10, 10.0));
  struct Case {
    AcGePoint3d point;
    AcDbObjectId outline;
    int expected;
  };
  const Case cases[] = {
      {{5, 5, 0}, ground, 1},
      {{15, 5, 0}, ground, 0},
      // The first ray runs exactly through the corner (0, 0); the second decides.
      {{2.1, 2.2, 0}, ground, 1},
      // An outline at elevation 10 is met by rays at its own height.
      {{5, 5, 0}, raised, 1},
      {{15, 5, 0}, raised, 0},
      {{5, 5, 0}, AcDbObjectId::kNull, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ArxJudgeClass::Arx_JudgePointInRegion(c.point, c.outline), c.expected)
        << c.point.x << "," << c.point.y << " on " << (c.outline == raised ? "raised" : "ground");
}

}  // namespace
