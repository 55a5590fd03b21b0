/*
 * Lays stepping stones along a centre line, at a set gap and scaled to the path's width. The
 * dialog decides between picked polylines and points entered one by one; both ways pass the same
 * callback to the shared row functions, which brings each segment to LayTingBuSegment. The style
 * file gives the block name, and the name in turn decides how much of the width a stone covers.
 */
#include "paths/TingBuCommand.h"

#include <algorithm>

#include "ed/frame.h"
#include "paths/CDlgTingBu.h"
#include "paths/style_blocks.h"
#include "paths/tile_rows.h"
#include "planting/AsdkDataManager.h"
#include "planting/TarvoSoftResources.h"
#include "ui/file.h"

namespace {

const wchar_t* const kLayer = L"汀步";

LaySegmentFn TingBuSegments(double width, double spacing, const CString& styleFile, int edgeLines) {
  return [=](const AcGePoint3d& start, const AcGePoint3d& end, double bulge, AcArray<AcDbObjectId>& edgeIds) {
    return LayTingBuSegment(start, end, bulge, width, spacing, styleFile, edgeLines, edgeIds);
  };
}

}  // namespace

CString TingBuBlockName(const CString& styleFile) {
  const int slash = korvelLastFolderSeparator(styleFile);
  if (slash < 0) return CString();
  CString name = styleFile.Mid(slash + 1);
  // Trailing blanks go first, or the cut of four characters would take them instead of the
  // extension: "stone.dwg  " becomes "stone.dwg" and then "stone". A name of four characters or
  // fewer comes out empty, and LayTingBuSegment then lays nothing.
  name.TrimRight();
  return name.Left(std::max(0, name.GetLength() - 4));
}

double TingBuWidthShare(const CString& blockName) { return blockName.Find(L"草") >= 0 ? 1.0 : 0.8; }

int LayTingBuSegment(AcGePoint3d start, AcGePoint3d end, double bulge, double width, double spacing,
                     CString styleFile, int edgeLines, AcArray<AcDbObjectId>& edgeIds) {
  edgeIds.removeAll();
  const CString name = TingBuBlockName(styleFile);
  if (name.IsEmpty()) return 0;
  const AcDbObjectId block = StyleBlock(styleFile, name);
  double scale = 1.0, length = 0.0;
  // The share applies to the stones only. A path 2 wide gets stones 1.6 across, or 2 for a grass
  // style, while the edge lines below use the full 2.
  if (block.isNull() || !ScaleTile(block, TingBuWidthShare(name) * width, scale, length)) return 0;
  const int laid = LayTiles(block, scale, length, spacing, kLayer, start, end, bulge);
  if (edgeLines) AddSegmentEdges(start, end, bulge, width, edgeIds);
  return laid;
}

void DrawTingBuAlongLine(double width, double spacing, CString styleFile, int edgeLines) {
  LayRowAlongPicks(TingBuSegments(width, spacing, styleFile, edgeLines), width, kLayer, L"\n选择汀步中心线:",
                   L"\n汀步中心线应为多段线!");
}

void DrawTingBuFree(double width, double spacing, CString styleFile, int edgeLines) {
  LayRowByPoints(TingBuSegments(width, spacing, styleFile, edgeLines), width, kLayer);
}

void CmdDrawTingBu() {
  TarvoSoftResourceScope resources;
  int selectLines = 0, edgeLines = 0;
  {
    CDlgTingBu dialog(acedGetAcadFrame());
    if (dialog.DoModal() != IDOK) return;
    selectLines = dialog.mode;
    edgeLines = dialog.edgeLines;
  }
  const CDocData& settings = TarvoSoftData();
  if (selectLines)
    DrawTingBuAlongLine(settings.tingBuWidth, settings.tingBuSpacing, settings.tingBuStyle, edgeLines);
  else
    DrawTingBuFree(settings.tingBuWidth, settings.tingBuSpacing, settings.tingBuStyle, edgeLines);
}
