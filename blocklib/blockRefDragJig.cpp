/*
 * Lets the user scale and then rotate a preview block reference about a fixed base point. Init
 * supplies the points and the block and must come before doIt, which runs one drag per stage.
 * During a drag, sampler turns input into m_currentPoint and update turns that point into a scale
 * or an angle. The caller reads the results from m_dScale and m_dAngle afterwards.
 */
#include "blocklib/blockRefDragJig.h"

#include <cmath>

#include "base/ArxSystemVar.h"
#include "base/ArxUCS.h"
#include "base/turns.h"
#include "ed/geomutil.h"
#include "ed/prompts.h"
#include "ge/tolerance.h"

blockRefDragJig::blockRefDragJig() {
  ArxUCS::Arx_getcCoordinateXangle(m_dUcsXAngle);
  m_dAngle = m_dUcsXAngle;
}

void blockRefDragJig::Init(const AcGePoint3d& basePoint, const AcGePoint3d& referencePoint, AcDbObjectId block) {
  m_basePoint = basePoint;
  m_referencePoint = referencePoint;
  m_currentPoint = referencePoint;
  m_block = block;
}

AcEdJig::DragStatus blockRefDragJig::doIt() {
  ArxSystemVar::Arx_setSysVar(L"COORDS", 2);
  // The setters write to this reference, so it must exist before they are called.
  m_reference = std::make_unique<AcDbBlockReference>(m_basePoint, m_block);
  SetAngle(m_dUcsXAngle);
  SetScale(m_dScale);
  setDispPrompt(L"\n指定插入比例[S]:");
  // The status is not examined: Esc here resets the scale to 1.0 and the angle is still asked for.
  drag();
  m_nStage = 2;
  setDispPrompt(L"\n指定插入角度[A]:");
  return drag();
}

AcEdJig::DragStatus blockRefDragJig::sampler() {
  // Lets Enter arrive as kNull, which both samplers treat as a reset.
  setUserInputControls(kNullResponseAccepted);
  return m_nStage == 1 ? SampleScale() : SampleAngle();
}

AcEdJig::DragStatus blockRefDragJig::SampleScale() {
  setKeywordList(L"Scale ");
  AcGePoint3d point;
  const DragStatus status = acquirePoint(point, m_basePoint);
  if (status == kCancel || status == kNull) {
    // A stage left with Esc or Enter keeps its reset value.
    m_currentPoint = m_referencePoint;
    SetScale(1.0);
    return status;
  }
  if (status != kKW1) {
    if (point.isEqualTo(m_currentPoint)) return kNoChange;
    m_currentPoint = point;
    return status;
  }
  ads_real value = 1.0;
  if (acedGetReal(L"\n插入比例<1.0>:", &value) == RTNORM) {
    // Puts the point where update will compute the typed factor again: with a reference distance
    // of 50, a value of 2 lands 100 to the right, and 100 / 50 is 2.
    m_currentPoint.set(m_basePoint.x + value * ReferenceDistance(), m_basePoint.y, 0.0);
  } else {
    m_currentPoint = m_referencePoint;
    value = 1.0;
  }
  SetScale(value);
  return status;
}

AcEdJig::DragStatus blockRefDragJig::SampleAngle() {
  setKeywordList(L"Angle ");
  AcGePoint3d point;
  const DragStatus status = acquirePoint(point);
  if (status == kCancel || status == kNull) {
    // Esc or Enter leaves the block square to the current UCS, as it started.
    m_currentPoint = m_referencePoint;
    SetAngle(m_dUcsXAngle);
    return status;
  }
  if (status != kKW1) {
    if (point.isEqualTo(m_currentPoint)) return kNoChange;
    m_currentPoint = point;
    return status;
  }
  ads_real degrees = 0.0;
  if (acedGetReal(L"\n插入角度<0.0>:", &degrees) == RTNORM) {
    const double radians = degrees * ArxTurn::kHalf / 180.0;
    // Only the direction counts, so the distance of 10 is arbitrary; update derives the same angle
    // from this point.
    m_currentPoint.set(m_basePoint.x + 10.0 * std::cos(radians), m_basePoint.y + 10.0 * std::sin(radians), 0.0);
    SetAngle(radians + m_dUcsXAngle);
  } else {
    m_currentPoint = m_referencePoint;
    SetAngle(m_dUcsXAngle);
  }
  return status;
}

Adesk::Boolean blockRefDragJig::update() {
  if (m_nStage == 1) {
    // A block that reaches nothing to the right of its insertion point has no
    // measure for the scale: it keeps the one it has.
    const double reach = ReferenceDistance();
    if (reach > AcGeContext::gTol.equalPoint()) SetScale(m_basePoint.distanceTo(m_currentPoint) / reach);
    return true;
  }
  const ads_point base = {m_basePoint.x, m_basePoint.y, m_basePoint.z};
  const ads_point current = {m_currentPoint.x, m_currentPoint.y, m_currentPoint.z};
  SetAngle(acutAngle(base, current) + m_dUcsXAngle);
  return true;
}

// The member follows only when the reference accepts the factor, so the result matches the
// preview.
void blockRefDragJig::SetScale(double scale) {
  if (m_reference->setScaleFactors(AcGeScale3d(scale, scale, 1.0)) == Acad::eOk) m_dScale = scale;
}

void blockRefDragJig::SetAngle(double radians) {
  if (m_reference->setRotation(radians) == Acad::eOk) m_dAngle = radians;
}
