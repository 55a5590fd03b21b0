/*
 * Builds the city construction-land balance as one flat, row-major list of cells. Each body row
 * sums the plots given for it, and the total row adds up only rows that are not subclasses of
 * another row, so land listed under both a class and its subclass is not counted twice.
 */
#include "plots/tables/CityBuildLandTable.h"

LandClassRows BuiltInCityBuildLandRows() {
  return {{L"R", L"居住用地"},          {L"C", L"公共设施用地"},         {L"C12", L"    非市属办公用地"},
          {L"C6", L"    教育科研设计用地"}, {L"C9", L"    其它公共设施用地"}, {L"M", L"工业用地"},
          {L"W", L"仓储用地"},          {L"T", L"对外交通用地"},         {L"S", L"道路广场用地"},
          {L"U", L"市政公共设施用地"},    {L"G", L"绿地用地"},             {L"G1", L"    公共绿地用地"},
          {L"D", L"特殊用地"}};
}

// A row loses its top-level mark when a strictly shorter code in the list is its prefix: with R, C
// and C12, only C12 does. Equal codes do not demote each other, and the order of the rows does not
// matter.
std::vector<bool> TopLevelCityRows(const std::vector<CString>& codes) {
  std::vector<bool> top(codes.size(), true);
  for (size_t i = 0; i < codes.size(); ++i)
    for (size_t j = 0; j < codes.size() && top[i]; ++j)
      if (codes[j].GetLength() < codes[i].GetLength() && codes[i].Left(codes[j].GetLength()) == codes[j])
        top[i] = false;
  return top;
}

void CityBuildLandRowCells(const LandClassRow& row, const PlotFiguresList& plots, CStringArray& cells, double& area,
                           int& population) {
  cells.RemoveAll();
  area = 0.0;
  population = 0;
  cells.Add(row.code);
  cells.Add(row.name);
  for (const PlotFigures& plot : plots) {
    area += PlotAreaValue(plot.area);
    population += std::abs(PlotPopulationValue(plot.population));
  }
  cells.Add(FormatFigure(L"%0.4f", area));
  // The share needs the total, which is not known until all rows are summed, so a placeholder
  // holds the column.
  cells.Add(L"0.00");
  cells.Add(PerCapitaText(area, population, L"%0.2f", L"0.00"));
}

void CityBuildLandCells(const LandClassRows& rows, const std::vector<PlotFiguresList>& plotsOfRow, CStringArray& cells,
                        int& rowCount, int& population) {
  cells.RemoveAll();
  // The two extra rows are the header and the total: the 13 built-in entries give 15 rows, or 75
  // cells.
  rowCount = static_cast<int>(rows.size()) + 2;
  for (const wchar_t* head : {L"代号", L"用地名称", L"面积(万m2)", L"比例(%)", L"人均面积(m2/人)"}) cells.Add(head);
  std::vector<CString> codes;
  for (const LandClassRow& row : rows) codes.push_back(row.code);
  const std::vector<bool> top = TopLevelCityRows(codes);
  population = 0;
  double total = 0.0;
  for (size_t i = 0; i < rows.size(); ++i) {
    CStringArray rowCells;
    double area = 0.0;
    int people = 0;
    // An entry without a plot list still gets its row, summed over no plots.
    CityBuildLandRowCells(rows[i], i < plotsOfRow.size() ? plotsOfRow[i] : PlotFiguresList(), rowCells, area, people);
    cells.Append(rowCells);
    // The subclass row is already in the table; only its sums are kept out of the total.
    if (!top[i]) continue;
    total += area;
    population += people;
  }
  cells.Add(L"");
  cells.Add(kCityBuildLandTotalName);
  cells.Add(FormatFigure(L"%0.4f", total));
  cells.Add(L"100%");
  cells.Add(PerCapitaText(total, population, L"%0.2f", L""));
}
