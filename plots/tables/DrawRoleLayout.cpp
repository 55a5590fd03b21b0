/*
 * Computes where things go on a plan-layout sheet and checks the path it is saved under. Positions
 * are given in units of a 360 x 270 base sheet, stretched separately in x and y to the chosen
 * sheet and shifted by a margin of 5 that is not stretched. The functions keep no state, and text
 * heights and drawing are left to the caller.
 */
#include "plots/tables/DrawRoleLayout.h"

#include "ui/file.h"

#include <algorithm>
#include <cmath>

const std::array<SheetSize, 39>& SheetSizes() {
  static const std::array<SheetSize, 39> kSizes = {{
      {L"默认", 360, 270},    {L"A0", 1189, 841},     {L"A1", 841, 594},      {L"A2", 594, 420},
      {L"A3", 420, 297},      {L"A4", 297, 210},      {L"A0+1/8", 1338, 841}, {L"A0+1/4", 1481, 841},
      {L"A0+3/8", 1635, 841}, {L"A0+1/2", 1784, 841}, {L"A0+5/8", 1942, 841}, {L"A0+3/4", 2081, 841},
      {L"A0+7/8", 2230, 841}, {L"A0+1", 2387, 841},   {L"A1+1/4", 1051, 594}, {L"A1+1/2", 1261, 594},
      {L"A1+3/4", 1472, 594}, {L"A1+1", 1682, 594},   {L"A1+5/4", 1892, 594}, {L"A1+3/2", 2102, 594},
      {L"A2+1/4", 743, 420},  {L"A2+1/2", 892, 420},  {L"A2+3/4", 1041, 420}, {L"A2+1", 1189, 420},
      {L"A2+5/4", 1338, 420}, {L"A2+3/2", 1487, 420}, {L"A2+7/4", 1635, 420}, {L"A2+2", 1784, 420},
      {L"A2+9/4", 1932, 420}, {L"A2+7/2", 2081, 420}, {L"A3+1/2", 631, 297},  {L"A3+1", 841, 297},
      {L"A3+3/2", 1051, 297}, {L"A3+2", 1261, 297},   {L"A3+5/2", 1472, 297}, {L"A3+3", 1682, 297},
      {L"A3+7/2", 1892, 297}, {L"A4+1/2", 445, 210},  {L"A4+1", 594, 210},
  }};
  return kSizes;
}

const std::array<const wchar_t*, kPlotTableColumns>& PlotTableHeaders() {
  static const std::array<const wchar_t*, kPlotTableColumns> kHeaders = {
      L"地\n块\n编\n号",     L"地\n块\n性\n质",     L"地\n块\n面\n积\nha", L"容\n积\n率",
      L"建\n筑\n密\n度\n%",  L"建\n筑\n限\n高\nm",  L"绿\n地\n率\n(%)",   L"机\n动\n车\n位\n个",
      L"自\n行\n车\n位\n个", L"配\n套\n设\n施\n项)", L"居\n住\n人\n数\n人", L"居\n住\n户\n数\n户",
      L"备\n注"};
  return kHeaders;
}

double SheetMapScale(const SheetLayout& sheet, const AcGePoint3d& lowerLeft, const AcGePoint3d& upperRight) {
  // The smaller ratio wins so that both directions fit: on the base sheet an area of 516 x 256
  // gives 0.5 and 1, hence 0.5. The corners may come in either order, as only the distances count.
  return std::min(258 * sheet.sx() / std::fabs(upperRight.x - lowerLeft.x),
                  256 * sheet.sy() / std::fabs(upperRight.y - lowerLeft.y));
}

std::vector<AcGePoint3d> PlotNumberPositions(const SheetLayout& sheet, int count) {
  std::vector<AcGePoint3d> points;
  // Each column keeps its own running height, so the second starts at the top again. On the base
  // sheet the first number lies at (347, 252.25) and the second at (347, 247.75).
  double y[2] = {5 + 251 * sheet.sy(), 5 + 251 * sheet.sy()};
  for (int i = 0; i < count; ++i) {
    // The second column takes all numbers from the eleventh on and has no lower limit.
    const int column = i < 10 ? 0 : 1;
    y[column] -= 3.75 * sheet.sy();
    points.emplace_back(5 + (column == 0 ? 342 : 354) * sheet.sx(), y[column], 0);
    y[column] -= 0.75 * sheet.sy();
  }
  return points;
}

std::vector<AcGePoint3d> PlotTableCellPositions(const SheetLayout& sheet, int rows, int columns) {
  static const double kOffsets[kPlotTableColumns] = {1, 12, 19, 28, 36, 44, 52, 60, 67, 74, 81, 88, 95};
  std::vector<AcGePoint3d> points;
  const double x0 = 5 + 258 * sheet.sx();
  double y = 5 + 167 * sheet.sy();
  for (int r = 0; r < rows; ++r) {
    y -= 3.75 * sheet.sy();
    // Points come row by row; columns beyond the 13 known offsets are dropped, so a caller must
    // not index by a larger column count.
    for (int c = 0; c < columns && c < kPlotTableColumns; ++c) points.emplace_back(x0 + kOffsets[c] * sheet.sx(), y, 0);
    y -= 0.75 * sheet.sy();
  }
  return points;
}

std::vector<double> RuledLineHeights(const SheetLayout& sheet) {
  std::vector<double> ys;
  // On the base sheet the lines run from y 172 down to 62.
  for (int j = 0; j <= 22; ++j) ys.push_back(5 + (167 - 5 * j) * sheet.sy());
  return ys;
}

CString SheetWorkFilePath(const CString& outputPath) {
  // Expects a path with a four-character ending, as NormalizeSheetPath leaves it: plan.dwg gives
  // planblock.dwg. The lower bound keeps a shorter path from giving a negative length.
  return outputPath.Left(std::max(0, outputPath.GetLength() - 4)) + L"block.dwg";
}

bool NormalizeSheetPath(const CString& typed, CString& path) {
  path = typed;
  path.Trim();
  if (path.IsEmpty() || korvelLastFolderSeparator(path) == path.GetLength() - 1) return false;
  // Only this copy is put in upper case, so the path keeps its typed case. For example, plan.DXF
  // stays as it is, while plan and plan.v2 become plan.dwg and plan.v2.dwg.
  CString ending = path.Right(4);
  ending.MakeUpper();
  if (ending != L".DWG" && ending != L".DXF") path += L".dwg";
  return true;
}
