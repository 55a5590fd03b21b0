/*
 * Keeps at most one hover tip per document, stored under the document in the tipWindows map of the
 * module's shared data. FindAt puts the line under the cursor in found_, and TipLines turns that
 * stored id into text, so FindAt has to run first. The search and the text are free functions that
 * need no window.
 */
#include "roads/model/RoadTip.h"

#include <cwchar>

#include "base/ArxPolyline.h"
#include "common/drawing_scale.h"
#include "db/open.h"
#include "roads/annotation/CurveLabel.h"
#include "roads/annotation/RoadStatistics.h"
#include "roads/model/CDocData.h"
#include "roads/model/RoadBends.h"
#include "roads/model/RoadPassPoint.h"
#include "roads/model/RoadRecords.h"
#include "roads/model/RoadResources.h"

namespace {

// True whenever the entity cannot be opened for read, so an id that fails for a reason other than
// erasure is passed over too.
bool IsErased(AcDbObjectId id) {
  AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
  return entity.openStatus() != Acad::eOk;
}

}  // namespace

CRoadTipWindow::CRoadTipWindow(bool attach, AcApDocument* document) : CCursorTipMonitor(attach, document) {
  int scale = 1000;
  GetDrawingScale(scale, unitFlag_);
  tip_.m_offset = POINT{10, 30};
}

bool CRoadTipWindow::FindAt(const AcGePoint3d& point) {
  AcDbObjectIdArray lines;
  // The search returns 1 only with at least one id collected, so lines[0] exists; on a miss found_
  // becomes null and the earlier line is forgotten.
  found_ = CollectRoadLinesAtPoint(point, lines) ? lines[0] : AcDbObjectId();
  return !found_.isNull();
}

void CRoadTipWindow::TipLines(CStringArray& lines) { BuildRoadTipLines(found_, unitFlag_, lines); }

void CRoadTipWindow::ShowLines(CStringArray& lines) {
  RoadResourceScope resources;
  CCursorTipMonitor::ShowLines(lines);
}

void StartRoadTipWindow() {
  AcApDocument* document = acDocManager->curDocument();
  auto& tips = RoadDocData().tipWindows;
  auto found = tips.find(document);
  // After RemoveRoadTipWindow the entry is present but null, so the pointer is tested as well as
  // the key.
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
  // Drawing units per metre. With a non-zero flag a stored width of 12000 prints as 12; the area
  // is divided by the factor squared, so 600000000 prints as 600.00.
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
