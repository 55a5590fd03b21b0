#pragma once
// The plan-layout sheet (图则) laid out on a base sheet of 360 x 270 and stretched to the chosen sheet: where the
// map, the frame drawings, the project name, the plot numbers, the plot table and its ruled lines go, and the
// sheet sizes the user chooses from.
#include <array>
#include <vector>

#include "ge/point3d.h"
#include "ui/array.h"
#include "ui/cstring.h"

struct SheetSize {
  const wchar_t* name;
  int length;
  int width;
};
// The 39 sheet sizes in the order of the size list, "默认" (360 x 270) first.
const std::array<SheetSize, 39>& SheetSizes();

inline constexpr int kPlotTableColumns = 13;
// The plot table's headers: vertical texts, one character a line.
const std::array<const wchar_t*, kPlotTableColumns>& PlotTableHeaders();

// A sheet of length Ls and width Ws: a base point (X, Y) lies at (5 + X sx, 5 + Y sy), sx = Ls / 360, sy = Ws / 270.
struct SheetLayout {
  double length = 360;
  double width = 270;
  double sx() const { return length / 360; }
  double sy() const { return width / 270; }
  AcGePoint3d At(double x, double y) const { return AcGePoint3d(5 + x * sx(), 5 + y * sy(), 0); }
};

// The map's uniform scale: the area fits 258 x 256 base units, k = min(258 sx / |dx|, 256 sy / |dy|).
double SheetMapScale(const SheetLayout& sheet, const AcGePoint3d& lowerLeft, const AcGePoint3d& upperRight);
// Where the plot numbers are written: the first ten at base x 342, the others at 354, each column from base y 251
// down with a pitch of 4.5 (the text 3.75 below the line above it).
std::vector<AcGePoint3d> PlotNumberPositions(const SheetLayout& sheet, int count);
// Where the cells of the plot table's rows are written: columns at base x 258 + d[c], rows from base y 167 down
// with a pitch of 4.5.
std::vector<AcGePoint3d> PlotTableCellPositions(const SheetLayout& sheet, int rows, int columns);
// The heights of the 23 ruled lines: base y 167 down to 57, every 5.
std::vector<double> RuledLineHeights(const SheetLayout& sheet);

// The work file beside the sheet: the sheet path without its last four characters, then "block.dwg".
CString SheetWorkFilePath(const CString& outputPath);
// The output path as typed, checked: blanks cut; empty, or ending in a folder separator ("\\" or "/": a folder, no
// file) is refused (false); a name without a folder is one in the current folder. ".dwg" is appended unless it ends
// ".dwg" or ".dxf" in any case (a drawing file is DXF by either name).
bool NormalizeSheetPath(const CString& typed, CString& path);
