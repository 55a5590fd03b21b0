/*
 * Runs the free path command in one of three ways and finishes the spline variant afterwards. The
 * fill mode collects edge curves, drops the pieces that join them and hands each pair of edges to
 * the tile layout; the supplement mode places single tiles between picked points. The spline mode
 * only starts the host's command, so freeRoadMode in the settings record is what tells
 * FinishFreeRoad later that a spline belongs to this command.
 */
#include "paths/FreeRoadCommand.h"

#include "base/ArxCurve.h"
#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxSelectEntity.h"
#include "base/ArxSystemVar.h"
#include "db/curve.h"
#include "db/open.h"
#include "ed/cmdline.h"
#include "ed/frame.h"
#include "ed/printf.h"
#include "ed/prompts.h"
#include "paths/CDlgFreeRoad.h"
#include "paths/FreeRoadStyle.h"
#include "paths/path_pieces.h"
#include "paths/style_blocks.h"
#include "common/CurrentLayerScope.h"
#include "planting/AsdkDataManager.h"
#include "planting/TarvoSoftResources.h"
#include "ui/file.h"

namespace {

struct CurveEnds {
  AcDbObjectId id;
  AcGePoint3d start, end, middle;
};

// The ends and the middle (at half the end parameter) of a curve.
bool ReadEnds(AcDbObjectId id, CurveEnds& ends) {
  AcDbObjectPointer<AcDbCurve> curve(id, AcDb::kForRead);
  double endParam = 0.0;
  if (curve.openStatus() != Acad::eOk || curve->getStartPoint(ends.start) != Acad::eOk ||
      curve->getEndPoint(ends.end) != Acad::eOk || curve->getEndParam(endParam) != Acad::eOk ||
      curve->getPointAtParam(endParam / 2, ends.middle) != Acad::eOk)
    return false;
  ends.id = id;
  return true;
}

// Ends are compared within the geometry library's default tolerance, not bit by bit.
bool Meets(const AcGePoint3d& p, const CurveEnds& c) { return p.isEqualTo(c.start) || p.isEqualTo(c.end); }

bool ShareAnEnd(const CurveEnds& a, const CurveEnds& b) { return Meets(a.start, b) || Meets(a.end, b); }

// Drops the connectors: curves whose start and end both meet later curves.
void DropConnectors(AcDbObjectIdArray& curves) {
  // Take a closed outline picked as cap, edge, cap, edge. The first cap meets both edges and goes;
  // the second meets only one later curve and stays, but FillPairs skips it as a partner because
  // it shares an end with the first edge.
  for (int i = 0; i + 1 < curves.length();) {
    CurveEnds c;
    if (!ReadEnds(curves[i], c)) {
      ++i;
      continue;
    }
    bool startMeets = false, endMeets = false;
    for (int j = i + 1; j < curves.length(); ++j) {
      CurveEnds later;
      if (!ReadEnds(curves[j], later)) continue;
      startMeets = startMeets || Meets(c.start, later);
      endMeets = endMeets || Meets(c.end, later);
    }
    if (startMeets && endMeets)
      curves.removeAt(i);
    else
      ++i;
  }
}

// Pairs each first curve with the nearest curve (by middle points) that
// shares no end with it and fills between them, until no pair is left.
void FillPairs(AcDbObjectIdArray curves) {
  while (curves.length() > 1) {
    CurveEnds first;
    if (!ReadEnds(curves[0], first)) return;
    int partner = -1;
    double nearest = 0.0;
    for (int j = 1; j < curves.length(); ++j) {
      CurveEnds other;
      if (!ReadEnds(curves[j], other)) return;
      if (ShareAnEnd(first, other)) continue;
      const double d = first.middle.distanceTo(other.middle);
      if (partner < 0 || d < nearest) {
        partner = j;
        nearest = d;
      }
    }
    if (partner < 0) return;
    FillFreeRoadBetweenEdges(curves[0], curves[partner]);
    // The partner always lies behind index 0, so removing it first leaves index 0 valid.
    curves.removeAt(partner);
    curves.removeAt(0);
    ArxDraw::Arx_RefreshDisplay();
  }
}

void FillMode() {
  CDocData& settings = TarvoSoftData();
  settings.freeRoadMode = 2;
  const CString& style = settings.freeRoadStyle;
  // A style ending in a separator names a folder without a file. The empty test has to come first,
  // because the length minus one is then -1, which would equal a "not found" result of -1.
  if (!style.IsEmpty() && korvelLastFolderSeparator(style) == style.GetLength() - 1) {
    acutPrintf(L"\n请选择自由小路样式!");
    return;
  }
  for (;;) {
    AcArray<AcDbObjectId> picked;
    ArxSelectEntity::Arx_SelectEntity(L"\n选择一条自由小路:", picked);
    if (picked.isEmpty()) return;
    AcDbObjectIdArray curves;
    for (const AcDbObjectId& id : picked)
      if (ArxJudgeClass::Arx_JudgeIsAcDbCurve(id)) curves.append(id);
    // Exactly two curves are taken as the two edges without further tests. Larger even counts may
    // contain connectors and are sorted out first; a selection without curves also gets there and
    // does nothing.
    if (curves.length() == 2) {
      FillFreeRoadBetweenEdges(curves[0], curves[1]);
    } else if (curves.length() % 2 == 1) {
      acutPrintf(L"\n请正确选择一条自由小路!");
    } else {
      DropConnectors(curves);
      FillPairs(curves);
    }
  }
}

void SupplementMode() {
  for (;;) {
    ads_point start, end;
    if (acedGetPoint(nullptr, L"\n指定起点:", start) != RTNORM) return;
    const int got = acedGetPoint(start, L"\n指定终点:", end);
    // Cancelling the end point leaves the mode. Other results without a point, such as plain
    // Enter, ask for a new start point.
    if (got == RTCAN) return;
    if (got == RTNORM)
      SupplementFreeRoadStyle(AcGePoint3d(start[0], start[1], start[2]), AcGePoint3d(end[0], end[1], end[2]),
                              TarvoSoftData().freeRoadWidth);
  }
}

// Starts the host's SPLINE at the start point; the user goes on with its prompts.
void SplineMode() {
  // Set before the spline starts, since FinishFreeRoad acts only on mode 1.
  TarvoSoftData().freeRoadMode = 1;
  ads_point start;
  if (acedGetPoint(nullptr, L"\n请输入起点:", start) != RTNORM) return;
  int echo = 1;
  ArxSystemVar::Arx_getSysVar(L"CMDECHO", echo);
  ArxSystemVar::Arx_setSysVar(L"CMDECHO", 0);
  // The argument list ends after the start point, so the command stays active and waits for the
  // user's further points. CMDECHO is off only around this call and then gets its earlier value
  // back.
  acedCommand(RTSTR, L"spline", RTPOINT, start, 0);
  ArxSystemVar::Arx_setSysVar(L"CMDECHO", echo);
}

// The offset curves of the spline at the distance, on layer "自由小路".
void AddEdgeLine(AcDbObjectId spline, double distance) {
  for (const AcDbObjectId& id : AppendOffsetCurves(spline, distance))
    ArxEntity::Arx_ChangeEntLayer(id, CString(L"自由小路"));
}

}  // namespace

void CmdDrawFreeRoad() {
  int mode = 0;
  {
    TarvoSoftResourceScope resources;
    CDlgFreeRoad dialog(acedGetAcadFrame());
    if (dialog.DoModal() != IDOK) return;
    // The mode is copied out because the dialog and its resource scope end with this block, before
    // any prompt in the drawing.
    mode = dialog.mode;
  }
  if (mode == 1)
    SplineMode();
  else if (mode == 2)
    FillMode();
  else
    SupplementMode();
}

void FinishFreeRoad(AcDbObjectId lastAppended) {
  const CDocData& settings = TarvoSoftData();
  if (settings.freeRoadMode != 1 || !ArxJudgeClass::Arx_JudgeIsSpline(lastAppended)) return;
  // The layer must be current before anything is added: PlaceTaken recognises the tiles of earlier
  // paths by this layer name.
  CurrentLayerScope layer(L"自由小路");
  if (settings.freeRoadEdgeLines) {
    // The spline is the centre line, so a width of 2 gives edges at +1 and -1.
    AddEdgeLine(lastAppended, settings.freeRoadWidth / 2);
    AddEdgeLine(lastAppended, -settings.freeRoadWidth / 2);
  }
  LayoutFreeRoadStyle(lastAppended);
  // The spline goes last because the edge lines and the tiles are both derived from it.
  ArxEntity::Arx_EraseEntity(lastAppended);
}
