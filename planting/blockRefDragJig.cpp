/*
 * Sizes and turns a tree preview in two drags of one jig: the cursor's distance from the insertion
 * point gives the scale, then its direction gives the rotation. Init must come before doIt, which
 * builds the preview from the stored points and block. During a drag the sampler stores the cursor
 * or a typed value as a point in m_current, and update turns that point into a scale or an angle,
 * with m_nStage choosing which. The results stay in m_dScale, m_dAngle and m_crownEdge.
 */
#include "planting/blockRefDragJig.h"

#include "base/ArxSystemVar.h"
#include "base/ArxUCS.h"
#include "ed/geomutil.h"
#include "ed/printf.h"
#include "ed/prompts.h"
#include "ge/scale3d.h"

namespace planting {

namespace {

constexpr double kDegree = 3.1415926 / 180;

}  // namespace

blockRefDragJig::blockRefDragJig() {
  // The UCS X angle is read once, at construction, so a jig made before a change of UCS keeps the
  // old angle.
  ArxUCS::Arx_getcCoordinateXangle(m_dUcsXAngle);
  m_dAngle = m_dUcsXAngle;
}

void blockRefDragJig::Init(AcGePoint3d insertion, AcGePoint3d unitEdge, AcDbObjectId block, int unitFlag) {
  m_insertion = insertion;
  m_unitEdge = unitEdge;
  // Starting at the unit edge makes the distance ratio 1 until the cursor moves.
  m_current = unitEdge;
  m_crownEdge = unitEdge;
  m_block = block;
  m_nUnitFlag = unitFlag;
}

AcEdJig::DragStatus blockRefDragJig::doIt() {
  ArxSystemVar::Arx_setSysVar(L"COORDS", 2);
  // SetAngle and SetScale write through m_reference, so the preview has to exist before either is
  // called.
  m_reference = std::make_unique<AcDbBlockReference>(m_insertion, m_block);
  SetAngle(m_dUcsXAngle);
  SetScale(m_dScale);
  setDispPrompt(L"\n指定树冠半径[R]:");
  // Esc at the radius ends the insertion instead of going on with the unit radius; a radius of 0 (the
  // insertion point picked) gives no scale and is asked again.
  for (;;) {
    if (drag() == kCancel) return kCancel;
    if (ApplyScale()) break;
    acutPrintf(L"\n值必须非零。");
  }
  // The angle stage reuses m_current for its own point, so the crown edge is saved before that
  // stage starts.
  m_crownEdge = m_current;
  m_nStage = 2;
  setDispPrompt(L"\n指定插入角度[A]:");
  return drag();
}

AcEdJig::DragStatus blockRefDragJig::sampler() {
  // Lets Enter end a drag with kNull, which both samplers handle together with kCancel.
  setUserInputControls(kNullResponseAccepted);
  return m_nStage == 1 ? SampleRadius() : SampleAngle();
}

bool blockRefDragJig::ApplyScale() {
  const double unit = m_insertion.distanceTo(m_unitEdge);
  // With the unit edge 2 from the insertion point and the cursor 5 away, the scale is 2.5. A unit
  // distance of 0 returns false before the division.
  return unit > 0 && SetScale(m_insertion.distanceTo(m_current) / unit);
}

bool blockRefDragJig::SetScale(double scale) {
  // Z stays at 1, so the tree grows in plan only. m_dScale follows only a scale the reference
  // took, which keeps the two equal.
  if (m_reference->setScaleFactors(AcGeScale3d(scale, scale, 1.0)) != Acad::eOk) return false;
  m_dScale = scale;
  return true;
}

void blockRefDragJig::SetAngle(double radians) {
  if (m_reference->setRotation(radians) == Acad::eOk) m_dAngle = radians;
}

AcEdJig::DragStatus blockRefDragJig::SampleRadius() {
  setKeywordList(L"Radius ");
  AcGePoint3d point;
  const DragStatus status = acquirePoint(point, m_insertion);
  // A keyword passes this test even with the cursor at rest, because its typed value still has to
  // be read.
  if (status != kKW1 && point.isEqualTo(m_current)) return kNoChange;
  m_current = point;
  if (status == kCancel || status == kNull) {
    m_current = m_unitEdge;
  } else if (status == kKW1) {
    double radius = 0;
    acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
    // A typed radius is laid off along X so that ApplyScale can measure it like a cursor point.
    // With the insertion point at z 0, typing 3 over a unit radius of 1.5 gives scale 2.
    if (acedGetReal(m_nUnitFlag ? L"\n树冠半径<1000>:" : L"\n树冠半径<1.0>:", &radius) == RTNORM)
      m_current = AcGePoint3d(m_insertion.x + radius, m_insertion.y, 0);
    else
      m_current = m_unitEdge;
    ApplyScale();
  }
  return status;
}

AcEdJig::DragStatus blockRefDragJig::SampleAngle() {
  setKeywordList(L"Angle ");
  AcGePoint3d point;
  const DragStatus status = acquirePoint(point);
  if (status != kKW1 && point.isEqualTo(m_current)) return kNoChange;
  m_current = point;
  if (status == kCancel || status == kNull) {
    m_current = m_unitEdge;
    SetAngle(0);
  } else if (status == kKW1) {
    double degrees = 0;
    if (acedGetReal(L"\n插入角度<0.0>:", &degrees) == RTNORM) {
      // The typed degrees become a point 10 units from the insertion point, so m_current holds a
      // direction just as a picked point would; 90 lands 10 units up in Y.
      m_current = m_insertion + AcGeVector3d(10, 0, 0).rotateBy(degrees * kDegree, AcGeVector3d::kZAxis);
      m_current.z = 0;
    } else {
      degrees = 0;
      m_current = m_unitEdge;
    }
    SetAngle(degrees * kDegree);
  }
  return status;
}

Adesk::Boolean blockRefDragJig::update() {
  if (m_nStage == 1) {
    ApplyScale();
  } else {
    ads_point from = {m_insertion.x, m_insertion.y, m_insertion.z}, to = {m_current.x, m_current.y, m_current.z};
    SetAngle(acutAngle(from, to) + m_dUcsXAngle);
  }
  return Adesk::kTrue;
}

}  // namespace planting
