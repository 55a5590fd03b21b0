#include "roads/model/RoadTip.h"

#include <cwchar>

#include "base/ArxPolyline.h"
#include "common/PlaceEntityTip.h"
#include "common/drawing_scale.h"
#include "db/open.h"
#include "ed/frame.h"
#include "roads/annotation/CurveLabel.h"
#include "roads/annotation/RoadStatistics.h"
#include "roads/model/CDocData.h"
#include "roads/model/RoadBends.h"
#include "roads/model/RoadPassPoint.h"
#include "roads/model/RoadRecords.h"
#include "roads/model/RoadResources.h"

namespace {

bool IsErased(AcDbObjectId id) {
  AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
  return entity.openStatus() != Acad::eOk;
}

}  // namespace

CRoadTipWindow::CRoadTipWindow(bool attach, AcApDocument* document) {
  int scale = 1000;
  GetDrawingScale(scale, unitFlag_);
  if (!attach || !document) return;
  document_ = document;
  document_->inputPointManager()->addPointMonitor(this);
}

CRoadTipWindow::~CRoadTipWindow() {
  // Unregistered whatever the state of its entry, so that no monitor outlives its object (or the module).
  if (document_) document_->inputPointManager()->removePointMonitor(this);
  CAcadTipCtr::HideTip();
}

bool CRoadTipWindow::excludeFromOsnapCalculation(const AcArray<void*>&, int) { return false; }

Acad::ErrorStatus CRoadTipWindow::monitorInputPoint(bool& appendToTooltipStr, ACHAR*&, AcGiViewportDraw*,
                                                    AcApDocument*, bool pointComputed, int, const AcGePoint3d&,
                                                    const AcGePoint3d& rawPoint, const AcGePoint3d&,
                                                    const AcGePoint3d&, const AcGePoint3d&, int, const AcGePoint3d&,
                                                    const ACHAR*) {
  if (!pointComputed) return Acad::eOk;
  int x = 0, y = 0;
  PlaceEntityTip(rawPoint, x, y);
  const int d2 = (x - lastX_) * (x - lastX_) + (y - lastY_) * (y - lastY_);
  AcDbObjectIdArray lines;
  if (!CollectRoadLinesAtPoint(rawPoint, lines) || d2 <= 2) {
    CAcadTipCtr::HideTip();
    return Acad::eOk;
  }
  CStringArray text;
  BuildRoadTipLines(lines[0], unitFlag_, text);
  appendToTooltipStr = false;
  CAcadTipCtr::HideTip();
  RoadResourceScope resources;
  tip_.m_position = POINT{x, y};
  tip_.m_offset = POINT{10, 30};
  tip_.ShowTip(acedGetAcadDwgView(), text);
  lastX_ = x;
  lastY_ = y;
  return Acad::eOk;
}

void StartRoadTipWindow() {
  AcApDocument* document = acDocManager->curDocument();
  auto& tips = RoadDocData().tipWindows;
  auto found = tips.find(document);
  if (found != tips.end() && found->second) return;
  tips[document] = std::make_unique<CRoadTipWindow>(true, document);
}

void RemoveRoadTipWindow() {
  auto& tips = RoadDocData().tipWindows;
  auto found = tips.find(acDocManager->curDocument());
  if (found != tips.end()) found->second.reset();
}

int CollectRoadLinesAtPoint(AcGePoint3d point, AcDbObjectIdArray& ids) {
  ids.removeAll();
  AcArray<AcDbObjectId> near;
  SelectEntitiesThroughPoint(point, near, 1.0);
  for (int i = 0; i < near.length(); ++i)
    if ((IsRoadCenterLine(near[i]) || IsRoadEdgeLine(near[i])) && !IsErased(near[i])) ids.append(near[i]);
  return ids.isEmpty() ? 0 : 1;
}

void BuildRoadTipLines(AcDbObjectId line, int unitFlag, CStringArray& lines) {
  lines.RemoveAll();
  if (PolylineHasArc(line)) {
    if (IsRoadEdgeLine(line) || IsRoadCenterLine(line)) FormatCurveElementTip(line, lines);
    return;
  }
  if (!IsRoadCenterLine(line)) return;
  const double metre = unitFlag != 0 ? 1000.0 : 1.0;
  CString grade, width;
  GetRoadGrade(line, grade);
  GetRoadWidth(line, width);
  double length = 0.0;
  ArxPolyline::Arx_getPLineDist(line, length);
  CString text;
  text.Format(L"道路等级: %s", grade.GetString());
  lines.Add(text);
  text.Format(L"道路总宽: %G 米", std::wcstod(width.GetString(), nullptr) / metre);
  lines.Add(text);
  text.Format(L"道路面积: %0.2f 平方米", GetRoadArea(line) / (metre * metre));
  lines.Add(text);
  text.Format(L"道路长度: %G 米", length / metre);
  lines.Add(text);
}
