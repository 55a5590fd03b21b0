#include "base/ArxJudgeClass.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "base/ArxLayer.h"
#include "base/tests/test_curves.h"
#include "db/open.h"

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

using ArxJudgeDrawing = CurveDrawing;

TEST_F(ArxJudgeDrawing, CurveTestOnCurvesAndOtherIds) {
  const AcDbObjectId line = add(new TestSegment({0, 0, 0}, {1, 0, 0}));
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
  const AcDbObjectId line = add(new TestSegment({0, 0, 0}, {10, 0, 0}));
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
}

TEST_F(ArxJudgeDrawing, LinesThatMeetOnlyWhenExtended) {
  const AcDbObjectId a = add(new TestSegment({0, 0, 0}, {1, 0, 0}));
  const AcDbObjectId b = add(new TestSegment({5, -1, 0}, {5, 1, 0}));
  const AcDbObjectId c = add(new TestSegment({0.5, -1, 0}, {0.5, 1, 0}));
  EXPECT_EQ(ArxJudgeClass::Arx_JudgeIsIntersect(a, b), 1);
  EXPECT_EQ(ArxJudgeClass::Arx_JudgeIsIntersectNExt(a, b), 0);
  EXPECT_EQ(ArxJudgeClass::Arx_JudgeIsIntersectNExt(a, c), 1);
  EXPECT_EQ(ArxJudgeClass::Arx_JudgeIsIntersect(a, AcDbObjectId::kNull), 0);
  EXPECT_EQ(ArxJudgeClass::Arx_JudgeIsIntersect(AcDbObjectId::kNull, a), 0);
}

}  // namespace
