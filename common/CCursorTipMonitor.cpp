#include "common/CCursorTipMonitor.h"

#include "common/PlaceEntityTip.h"
#include "ed/frame.h"

CCursorTipMonitor::CCursorTipMonitor(bool attach, AcApDocument* document) {
  if (!attach || !document) return;
  document_ = document;
  document_->inputPointManager()->addPointMonitor(this);
}

CCursorTipMonitor::~CCursorTipMonitor() {
  // Unregistered whatever holds it, so that no monitor outlives its object (or its module).
  if (document_) document_->inputPointManager()->removePointMonitor(this);
  CAcadTipCtr::HideTip();
}

bool CCursorTipMonitor::excludeFromOsnapCalculation(const AcArray<void*>&, int) { return false; }

Acad::ErrorStatus CCursorTipMonitor::monitorInputPoint(bool& appendToTooltipStr, ACHAR*&, AcGiViewportDraw*,
                                                       AcApDocument*, bool pointComputed, int, const AcGePoint3d&,
                                                       const AcGePoint3d& rawPoint, const AcGePoint3d&,
                                                       const AcGePoint3d&, const AcGePoint3d&, int,
                                                       const AcGePoint3d&, const ACHAR*) {
  if (!pointComputed) return Acad::eOk;
  int x = 0, y = 0;
  PlaceEntityTip(rawPoint, x, y);
  const double dx = x - lastX_, dy = y - lastY_;
  const double d2 = dx * dx + dy * dy;
  if (!FindAt(rawPoint) || d2 <= 2) {
    CAcadTipCtr::HideTip();
    return Acad::eOk;
  }
  CStringArray lines;
  TipLines(lines);
  appendToTooltipStr = false;
  CAcadTipCtr::HideTip();
  tip_.m_position = POINT{x, y};
  ShowLines(lines);
  lastX_ = x;
  lastY_ = y;
  return Acad::eOk;
}

void CCursorTipMonitor::ShowLines(CStringArray& lines) { tip_.ShowTip(acedGetAcadDwgView(), lines); }
