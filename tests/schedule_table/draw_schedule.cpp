// Draws the schedule of three columns (10, 20, 30) and two rows (8, 8) with a caption and a note into a new
// drawing and saves it, so that the table can be checked from outside.
#include <cstdio>

#include "base/ArxLayer.h"
#include "base/ArxText.h"
#include "base/CArxDrawTable.h"
#include "db/database.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw_schedule OUT.dxf\n");
    return 2;
  }
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  AcDbObjectId words, digits;
  ArxText::Arx_GetTextStyle(L"表格文字", words);
  ArxText::Arx_GetTextStyle(L"表格数字", digits);

  CArxDrawTable table;
  table.SetLayer(L"苗木表");
  table.SetTextStyle(words);
  table.SetNumTextStyle(digits);
  table.SetFrameColor(1);
  table.SetTableColor(8);
  table.SetTableLW(0.1);
  AcArray<double> widths, heights;
  for (double w : {10.0, 20.0, 30.0}) widths.append(w);
  for (double h : {8.0, 8.0}) heights.append(h);
  table.SetColWidth(widths);
  table.SetRowWidth(heights);
  CStringArray cells;
  for (const wchar_t* cell : {L"名称", L"规格", L"数量", L"银杏", L"12.5", L"2024"}) cells.Add(cell);
  table.SetTableData(cells);
  table.SetCaption(L"苗木表");
  table.SetTrailAnnotate(L"注:单位为米");
  AcArray<AcDbObjectId> ids;
  table.DrawTable(ids);

  const CString out(argv[1]);
  const Acad::ErrorStatus es = db.saveAs(out, false);
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  if (es != Acad::eOk) {
    std::fprintf(stderr, "draw_schedule: cannot save %s\n", argv[1]);
    return 1;
  }
  std::printf("%d entities drawn\n", ids.length());
  return 0;
}
