// The plan-layout sheet's places on the default and a stretched sheet, and the checks of its output path.
#include <gtest/gtest.h>

#include "plots/tables/DrawRoleLayout.h"

namespace {

// Compares x and y only; the small tolerance absorbs rounding in the scaled coordinates.
void ExpectPoint(const AcGePoint3d& p, double x, double y) {
  EXPECT_NEAR(p.x, x, 1e-9);
  EXPECT_NEAR(p.y, y, 1e-9);
}

TEST(SheetLayout, DefaultSheetPlaces) {
  const SheetLayout sheet;
  // The default sheet has scale 1, so only the offset of 5 shows: 128 + 5 = 133 and 142 + 5 = 147.
  ExpectPoint(sheet.At(128, 142), 133, 147);
  ExpectPoint(sheet.At(360, 270), 365, 275);
  // Two rows of thirteen columns, listed row by row: index 12 ends the first row and index 13
  // starts the second, 4.5 lower.
  const std::vector<AcGePoint3d> cells = PlotTableCellPositions(sheet, 2, 13);
  ASSERT_EQ(cells.size(), 26u);
  ExpectPoint(cells[0], 264, 168.25);
  ExpectPoint(cells[12], 358, 168.25);
  ExpectPoint(cells[13], 264, 163.75);
  const std::vector<double> lines = RuledLineHeights(sheet);
  ASSERT_EQ(lines.size(), 23u);
  EXPECT_DOUBLE_EQ(lines.front(), 172);
  EXPECT_DOUBLE_EQ(lines.back(), 62);
}

// Twelve plots: ten in the first column, the eleventh and twelfth at the top of the second.
TEST(SheetLayout, PlotNumbersInTwoColumns) {
  // Numbers step down by 4.5, so the tenth is at 252.25 - 9 * 4.5 = 211.75; the second column lies
  // 12 to the right.
  const std::vector<AcGePoint3d> points = PlotNumberPositions(SheetLayout(), 12);
  ASSERT_EQ(points.size(), 12u);
  ExpectPoint(points[0], 347, 252.25);
  ExpectPoint(points[1], 347, 247.75);
  ExpectPoint(points[9], 347, 211.75);
  ExpectPoint(points[10], 359, 252.25);
  ExpectPoint(points[11], 359, 247.75);
}

TEST(SheetLayout, A3StretchesEachAxisOnItsOwn) {
  // The factors are 420 / 360 and 297 / 270 = 1.1. The offset of 5 is not stretched with them.
  const SheetLayout sheet{420, 297};
  EXPECT_DOUBLE_EQ(sheet.sx(), 420.0 / 360);
  EXPECT_DOUBLE_EQ(sheet.sy(), 1.1);
  ExpectPoint(sheet.At(128, 142), 5 + 128 * 420.0 / 360, 5 + 142 * 1.1);
  ExpectPoint(PlotNumberPositions(sheet, 1)[0], 5 + 342 * 420.0 / 360, 5 + 251 * 1.1 - 3.75 * 1.1);
}

TEST(SheetMapScale, TheAreaFitsTheMapWindow) {
  // The tighter axis decides. Here the width does, 516 * 0.5 = 258; in the next case the height
  // does, (522 - 10) * 0.5 = 256.
  EXPECT_DOUBLE_EQ(SheetMapScale(SheetLayout(), AcGePoint3d(0, 0, 0), AcGePoint3d(516, 256, 0)), 0.5);
  EXPECT_DOUBLE_EQ(SheetMapScale(SheetLayout(), AcGePoint3d(10, 10, 0), AcGePoint3d(139, 522, 0)), 0.5);
}

TEST(SheetSizes, NamesAndSizesOfTheList) {
  const auto& sizes = SheetSizes();
  // The entries are found by position, so the order of the list matters too. The fraction in a
  // name lengthens the long side: A0+1/8 is 1189 * 9 / 8 = 1337.6, listed as 1338.
  const struct {
    int index;
    const wchar_t* name;
    int length, width;
  } cases[] = {{0, L"默认", 360, 270}, {4, L"A3", 420, 297}, {6, L"A0+1/8", 1338, 841}, {38, L"A4+1", 594, 210}};
  for (const auto& c : cases) {
    EXPECT_STREQ(sizes[c.index].name, c.name);
    EXPECT_EQ(sizes[c.index].length, c.length);
    EXPECT_EQ(sizes[c.index].width, c.width);
  }
}

// A path names its folders with "\\" or "/"; a name without a folder is one in the current folder.
TEST(NormalizeSheetPath, DrawingEndingAndAFileNameRequired) {
  const struct {
    const wchar_t* typed;
    bool ok;
    const wchar_t* path;
  } cases[] = {
      {L"  C:\\图则\\区块图则  ", true, L"C:\\图则\\区块图则.dwg"},
      {L"C:\\图则\\a.DWG", true, L"C:\\图则\\a.DWG"},
      {L"C:\\图则\\a.Dwg", true, L"C:\\图则\\a.Dwg"},
      {L"C:\\图则\\a.dxf", true, L"C:\\图则\\a.dxf"},
      {L"/home/user/sheets/区块", true, L"/home/user/sheets/区块.dwg"},
      {L"区块图则.dwg", true, L"区块图则.dwg"},
      {L"sheet", true, L"sheet.dwg"},
      {L"sheet.DXF", true, L"sheet.DXF"},
      {L"sheets/", false, nullptr},
      {L"C:\\图则\\", false, nullptr},
      {L"\\", false, nullptr},
      {L"/", false, nullptr},
      {L"   ", false, nullptr},
  };
  for (const auto& c : cases) {
    CString path;
    EXPECT_EQ(NormalizeSheetPath(c.typed, path), c.ok) << c.typed;
    // Refused entries carry a null path, so the result is compared for accepted ones only.
    if (c.ok) {
      EXPECT_EQ(path, c.path);
    }
  }
}

TEST(SheetWorkFilePath, BlockFileBesideTheSheet) {
  // "block" goes between the name and the ending, and the folder stays the same.
  EXPECT_EQ(SheetWorkFilePath(L"/tmp/图则/区块图则.dwg"), L"/tmp/图则/区块图则block.dwg");
}

}  // namespace
