/*
 * Draws gravel paths as style tiles laid without gaps along a centre line. The dialog chooses the
 * route: mode 1 takes picked polylines, any other mode takes points entered one by one. Both
 * routes hand the shared row functions the callback built by GravelSegments, so each segment ends
 * up in LayGravelSegment with the width and style read from the settings after the dialog closed.
 */
#include "paths/GravelRoadCommand.h"

#include "ed/frame.h"
#include "paths/CDlgStone.h"
#include "paths/FreeRoadStyle.h"
#include "paths/style_blocks.h"
#include "paths/tile_rows.h"
#include "planting/AsdkDataManager.h"
#include "planting/TarvoSoftResources.h"

namespace {

const wchar_t* const kLayer = L"碎石路";

LaySegmentFn GravelSegments(double width, const CString& style, int edgeLines) {
  // Captures by value because the returned function outlives this call and its parameters.
  return [=](const AcGePoint3d& start, const AcGePoint3d& end, double bulge, AcArray<AcDbObjectId>& edgeIds) {
    return LayGravelSegment(start, end, bulge, width, style, edgeLines, edgeIds);
  };
}

}  // namespace

int LayGravelSegment(AcGePoint3d start, AcGePoint3d end, double bulge, double width, CString style, int edgeLines,
                     AcArray<AcDbObjectId>& edgeIds) {
  edgeIds.removeAll();
  const AcDbObjectId block = GetFreeRoadStyleBlock(style);
  double scale = 1.0, length = 0.0;
  // Without a block or a usable scale nothing is drawn, edge lines included, and edgeIds stays
  // empty.
  if (block.isNull() || !ScaleTile(block, width, scale, length)) return 0;
  const int laid = LayTiles(block, scale, length, 0.0, kLayer, start, end, bulge);
  if (edgeLines) AddSegmentEdges(start, end, bulge, width, edgeIds);
  return laid;
}

void LayGravelAlongCentreLines(double width, CString style, int edgeLines) {
  LayRowAlongPicks(GravelSegments(width, style, edgeLines), width, kLayer, L"\n选择碎石路中心线:",
                   L"\n碎石路中心线应为多段线!");
}

void CmdDrawGravelRoad() {
  TarvoSoftResourceScope resources;
  int mode = 0, edgeLines = 0;
  {
    CDlgStone dialog(acedGetAcadFrame());
    if (dialog.DoModal() != IDOK) return;
    mode = dialog.mode;
    edgeLines = dialog.edgeLines;
  }
  const CDocData& settings = TarvoSoftData();
  if (mode == 1)
    LayGravelAlongCentreLines(settings.gravelRoadWidth, settings.gravelRoadStyle, edgeLines);
  else
    LayRowByPoints(GravelSegments(settings.gravelRoadWidth, settings.gravelRoadStyle, edgeLines),
                   settings.gravelRoadWidth, kLayer);
}
