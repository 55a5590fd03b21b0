/*
 * Cuts a rectangular part out of the drawing and composes it with frames, texts and an index table
 * into a new drawing file. BuildLegalRoleSheet drives it: it switches to the world UCS, lets
 * SelectSheetArea collect clipped copies and table cells, and shows the dialog for sizes, paths
 * and edits. WriteWorkFile then saves the copies to a work file, which ComposeSheet inserts as a
 * block into a side database. The clipped copies are temporary entities of the user's drawing and
 * are erased whether the dialog is confirmed or cancelled.
 */
#include "plots/tables/LegalRoleSheet.h"

#include <cmath>
#include <memory>

#include "base/ArkFind.h"
#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxPartSave.h"
#include "base/ArxPolyline.h"
#include "base/ArxSelectEntity.h"
#include "base/ArxSystemVar.h"
#include "base/ArxTransClass.h"
#include "db/database.h"
#include "ed/cmdline.h"
#include "ed/frame.h"
#include "ed/printf.h"
#include "ed/prompts.h"
#include "ed/ucs.h"
#include "plots/PlotCommands.h"
#include "plots/PlotResources.h"
#include "plots/PlotSelection.h"
#include "plots/PlotXdata.h"
#include "plots/tables/CDlgDrawRole.h"
#include "plots/tables/DrawRoleLayout.h"
#include "plots/tables/SheetDatabase.h"

namespace {

// Runs a command with CMDECHO off, as the sheet command does for UCS and ZOOM.
template <typename... Args>
void QuietCommand(Args... args) {
  int echo = 0;
  // The old value is read first, so the user's own setting is back after the command.
  ArxSystemVar::Arx_getSysVar(L"CMDECHO", echo);
  ArxSystemVar::Arx_setSysVar(L"CMDECHO", 0);
  // The final 0 ends the argument list of acedCommand; callers pass only pairs of type and value.
  acedCommand(args..., 0);
  ArxSystemVar::Arx_setSysVar(L"CMDECHO", echo);
}

void ZoomTo(const AcGePoint3d& lowerLeft, const AcGePoint3d& upperRight) {
  const ads_point a = {lowerLeft.x, lowerLeft.y, lowerLeft.z};
  const ads_point b = {upperRight.x, upperRight.y, upperRight.z};
  QuietCommand(RTSTR, L"ZOOM", RTSTR, L"W", RT3DPOINT, a, RT3DPOINT, b);
}

void EraseAll(const AcArray<AcDbObjectId>& ids) {
  for (AcDbObjectId id : ids) ArxEntity::Arx_EraseEntity(id);
}

// The sheet file is useless without what it was saved with: a failed save is said on the command line.
bool Saved(AcDbDatabase& db, const CString& path) {
  if (db.saveAs(path) == Acad::eOk) return true;
  acutPrintf(L"\n无法保存文件: %s", path.GetString());
  return false;
}

// Columns and cells are filled by the selection first and then replaced with the dialog's
// versions. The cells are stored row by row, `columns` to a row.
struct SheetSettings {
  SheetLayout sheet;
  CString outputPath;
  CString titleBlockPath;
  CString framePath;
  CString projectName;
  int columns = 0;
  CStringArray cells;
  CStringArray plotNumbers;
};

// Writes the map area, centred on M, to the work file; the clipped copies are erased from the drawing either way.
bool WriteWorkFile(AcArray<AcDbObjectId>& clipped, const AcGePoint3d& centre, const CString& workFile) {
  AcDbDatabase* area = nullptr;
  // The centre becomes the origin of the new database, so inserting the work file later puts the
  // middle of the map on the insertion point.
  const Acad::ErrorStatus status = acdbHostApplicationServices()->workingDatabase()->wblock(area, clipped, centre);
  // Takes ownership before the status is looked at, so the database is freed on each way out.
  std::unique_ptr<AcDbDatabase> owned(area);
  EraseAll(clipped);
  return status == Acad::eOk && owned && Saved(*owned, workFile);
}

void ComposeSheet(AcDbDatabase& db, const SheetSettings& s, const AcGePoint3d& lowerLeft, const AcGePoint3d& upperRight,
                  const CString& workFile) {
  const SheetLayout& sheet = s.sheet;
  const double k = SheetMapScale(sheet, lowerLeft, upperRight);
  AcDbObjectId id;
  // This point of the layout receives the centre of the chosen area; one factor for both
  // directions keeps the map undistorted.
  InsertDrawingAsBlockInDb(id, &db, workFile, L"区块图则", sheet.At(128, 142), k, k, 0);
  // The outer border lies 5 units outside the inner one on each side: a length of 400 gives an
  // outer border from 0 to 410 and an inner one from 5 to 405.
  AddRectangleToDb(&db, AcGePoint3d(0, 0, 0), AcGePoint3d(sheet.length + 10, sheet.width + 10, 0), 0);
  AddRectangleToDb(&db, AcGePoint3d(5, 5, 0), AcGePoint3d(sheet.length + 5, sheet.width + 5, 0), 1.2);
  InsertDrawingAsBlockInDb(id, &db, s.titleBlockPath, L"地块图签栏", AcGePoint3d(5, 5, 0), sheet.sx(), sheet.sy(), 0);
  // Inserted on the right inner border, 14 layout units above the bottom one; that offset is
  // scaled with the sheet height, the margin of 5 is not.
  InsertDrawingAsBlockInDb(id, &db, s.framePath, L"地块图则栏", AcGePoint3d(sheet.length + 5, 5 + 14 * sheet.sy(), 0),
                           sheet.sx(), sheet.sy(), 0);
  AcDbObjectId standard;
  GetOrCreateTrueTypeStyleInDb(&db, L"standard", L"宋体", standard);
  AcDbObjectId hz;
  GetOrCreateShxStyleInDb(&db, hz);
  AddTextToDb(&db, sheet.At(243, 5), s.projectName, 4 * sheet.sy(), 0, 1, 7, standard, id);
  AddTextToDb(&db, sheet.At(259, 257), s.projectName, 5.5 * sheet.sy(), 0, 1, 7, standard, id);
  const std::vector<AcGePoint3d> numbers = PlotNumberPositions(sheet, static_cast<int>(s.plotNumbers.GetSize()));
  for (size_t i = 0; i < numbers.size(); ++i) AddTextToDb(&db, numbers[i], s.plotNumbers[i], 3 * sheet.sy(), 0, 1, 7, hz, id);
  // Without cells neither texts nor ruled lines are drawn, and the check keeps the division below
  // from a zero column count.
  if (s.cells.IsEmpty() || s.columns <= 0) return;
  // An incomplete last row is dropped: 30 cells in 13 columns make 2 rows and leave 4 cells out.
  const int rows = static_cast<int>(s.cells.GetSize()) / s.columns;
  const std::vector<AcGePoint3d> places = PlotTableCellPositions(sheet, rows, s.columns);
  // Columns beyond the fixed table width are not drawn, so the two lists have different strides.
  // With 15 columns, row 1 column 2 is cell 17 but position 15.
  const int drawnColumns = s.columns < kPlotTableColumns ? s.columns : kPlotTableColumns;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < drawnColumns; ++c)
      AddTextToDb(&db, places[static_cast<size_t>(r * drawnColumns + c)], s.cells[static_cast<INT_PTR>(r) * s.columns + c],
                  3 * sheet.sy(), 0, 1, 7, hz, id);
  const double x0 = sheet.At(258, 0).x;
  for (double y : RuledLineHeights(sheet)) AddLineToDb(id, &db, AcGePoint3d(x0, y, 0), AcGePoint3d(sheet.length + 5, y, 0));
}

}  // namespace

void BuildPlotTableCells(AcDbObjectId boundary, int& columns, CStringArray& cells) {
  columns = kPlotTableColumns;
  cells.RemoveAll();
  for (const wchar_t* header : PlotTableHeaders()) cells.Add(header);
  AcArray<AcGePoint3d> vertices;
  ArxPolyline::Arx_TakeAllPLinePtArr(boundary, vertices);
  // The polygon selection takes UCS points, while the polyline gives its vertices in WCS.
  for (AcGePoint3d& vertex : vertices) vertex = ArxTransClass::Arx_WcsToUcsPoint(vertex);
  AcArray<AcDbObjectId> inside;
  ArxSelectEntity::Arx_SelectEntOfPointWP(vertices, inside);
  AcArray<AcDbObjectId> plots;
  // Keeps plots only and takes each of them once, even if the selection lists an id twice.
  for (AcDbObjectId id : inside)
    if (!plots.contains(id) && IsPlot(id)) plots.append(id);
  SortPlotsByNumber(plots, 1);
  for (AcDbObjectId plot : plots) {
    PlotValues v;
    GetPlotXdata(plot, v);
    // The field order has to follow the headers, since a cell belongs to a column only by its
    // place in the list.
    for (PlotField field : {kPlotNumber, kPlotClass, kPlotArea, kPlotRatio, kPlotBuildDensity, kPlotHeightLimit,
                            kPlotGreenRatio})
      cells.Add(v[field]);
    // Seven fields and six blanks make the 13 cells of a row; another count would shift the rows
    // after it.
    for (int i = 0; i < 6; ++i) cells.Add(L"");
  }
}

int SelectSheetArea(AcArray<AcDbObjectId>& clipped, int& columns, CStringArray& cells, AcGePoint3d& lowerLeft,
                    AcGePoint3d& upperRight) {
  clipped.setLogicalLength(0);
  cells.RemoveAll();
  columns = kPlotTableColumns;
  acutPrintf(L"\n选择区域:");
  ads_point first, second;
  // A cancel at either corner can return at once, because nothing has been added to the drawing
  // yet.
  if (acedGetPoint(nullptr, L"\n指定左下角:", first) != RTNORM) return 0;
  if (acedGetCorner(first, L"\n指定右上角:", second) != RTNORM) return 0;
  // The corners may be picked in either order: (50,80) and (10,20) become (10,20) and (50,80).
  lowerLeft = AcGePoint3d(std::fmin(first[0], second[0]), std::fmin(first[1], second[1]), 0);
  upperRight = AcGePoint3d(std::fmax(first[0], second[0]), std::fmax(first[1], second[1]), 0);
  AcArray<AcGePoint3d> corners;
  // The first corner is repeated at the end to close the outline.
  for (const AcGePoint3d& p : {lowerLeft, AcGePoint3d(upperRight.x, lowerLeft.y, 0), upperRight,
                               AcGePoint3d(lowerLeft.x, upperRight.y, 0), lowerLeft})
    corners.append(ArxTransClass::Arx_UcsToWcsPoint(p));
  // A temporary entity that serves as the cutting edge; it is erased at the end whether or not the
  // cut succeeded.
  const AcDbObjectId rectangle = ArxPolyline::Arx_CreatePolyine(corners, AcArray<double>());
  ArxPolyline::Arx_ChangeAllPLWidth(rectangle, 1.0);
  ZoomTo(lowerLeft, upperRight);
  acutPrintf(L"\n选择指标计算区域:");
  AcDbObjectId boundary;
  int result = 0;
  if (ArxDraw::Arx_Draw(boundary) && !boundary.isNull()) {
    // The view may have changed while the boundary was drawn, and AutoCAD's polygon selection
    // depends on what is on screen.
    ZoomTo(lowerLeft, upperRight);
    BuildPlotTableCells(boundary, columns, cells);
    // Erased before the cut, so that the boundary does not end up among the clipped copies.
    ArxEntity::Arx_EraseEntity(boundary);
    AcArray<AcDbObjectId> copies;
    const bool cut = ArxPartSave::Arx_InterceptPark(rectangle, copies);
    // A cut that stopped at a block reference it could not take apart has said so: no sheet is made of it.
    if (cut)
      clipped.append(copies);
    else
      EraseAll(copies);
    if (!clipped.isEmpty()) {
      // Converted only now, because both zooms need the corners in UCS. When the result is 0 they
      // are not in WCS.
      lowerLeft = ArxTransClass::Arx_UcsToWcsPoint(lowerLeft);
      upperRight = ArxTransClass::Arx_UcsToWcsPoint(upperRight);
      result = 1;
    }
  }
  ArxEntity::Arx_EraseEntity(rectangle);
  return result;
}

void BuildLegalRoleSheet() {
  AcGeMatrix3d ucs;
  const bool hadUcs = acedGetCurrentUCS(ucs);
  // In the world UCS the picked rectangle is parallel to the WCS axes, so its two corners are
  // enough to describe the map area.
  QuietCommand(RTSTR, L"UCS", RTSTR, L"W");
  AcArray<AcDbObjectId> clipped;
  SheetSettings s;
  AcGePoint3d lowerLeft, upperRight;
  // On a result of 0 the clipped list is empty, so there are no copies left to erase.
  if (SelectSheetArea(clipped, s.columns, s.cells, lowerLeft, upperRight)) {
    PlotResourceScope resources;
    CDlgDrawRole dialog(acedGetAcadFrame());
    dialog.m_nColumns = s.columns;
    dialog.m_cells.Append(s.cells);
    if (dialog.DoModal() != IDOK) {
      EraseAll(clipped);
    } else {
      s.sheet = SheetLayout{dialog.m_dLength, dialog.m_dWidth};
      s.outputPath = dialog.m_strOutputPath;
      s.titleBlockPath = dialog.m_strTitleBlockPath;
      s.framePath = dialog.m_strFramePath;
      s.projectName = dialog.m_strProjectName;
      s.columns = dialog.m_nColumns;
      s.cells.Copy(dialog.m_cells);
      s.plotNumbers.Copy(dialog.m_plotNumbers);
      const CString workFile = SheetWorkFilePath(s.outputPath);
      // The midpoint serves as the base point of the work file and has to be in WCS, as the
      // corners are after a successful selection.
      const AcGePoint3d centre = lowerLeft + (upperRight - lowerLeft) / 2;
      if (WriteWorkFile(clipped, centre, workFile)) {
        // Created with the default drawing contents and without a document; being local, it is
        // freed after the save.
        AcDbDatabase sheet(true, true);
        ComposeSheet(sheet, s, lowerLeft, upperRight, workFile);
        Saved(sheet, s.outputPath);
      }
    }
  }
  // Reached after a cancel or a failed save too, so the user's UCS comes back in those cases; the
  // zoomed view stays.
  if (hadUcs) acedSetCurrentUCS(ucs);
}
