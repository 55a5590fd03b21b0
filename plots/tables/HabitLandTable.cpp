/*
 * Builds the residential-district balance in two passes. The first sums all plots and collects
 * those of the district; the second splits that collection into four kinds of land, whose shares
 * are measured against the district's area and not the total.
 */
#include "plots/tables/HabitLandTable.h"

namespace {

void AddRow(CStringArray& cells, const CString& label, double hectares, const CString& share, const CString& perHead) {
  cells.Add(label);
  cells.Add(FormatFigure(L"%0.4f", hectares));
  cells.Add(share);
  cells.Add(perHead);
}

}  // namespace

void HabitLandCells(const CString& residentialCode, const PlotFiguresList& plots,
                    const std::array<std::vector<CString>, 4>& kindCodes, CStringArray& cells) {
  cells.RemoveAll();
  double total = 0.0;
  double residential = 0.0;
  int population = 0;
  PlotFiguresList district;
  for (const PlotFigures& plot : plots) {
    const double area = PlotAreaValue(plot.area);
    total += area;
    // The code may stand anywhere in the class, so R also matches a class like CR1. The area was
    // added to the total before this test, which is why other land can be found by subtraction.
    if (plot.classCode.Find(residentialCode.GetString()) == -1) continue;
    residential += area;
    population += PlotPopulationValue(plot.population);
    district.push_back(plot);
  }
  CString label;
  label.Format(L"一. 居住区用地(%s)", residentialCode);
  AddRow(cells, label, residential, L"100.00", PerCapitaText(residential, population, L"%0.4f", L"0.0000"));
  static constexpr std::array<const wchar_t*, 4> kLabels = {L"1. 住宅用地", L"2. 公共服务设施用地", L"3. 道路用地",
                                                            L"4. 绿地用地"};
  for (size_t k = 0; k < kLabels.size(); ++k) {
    double area = 0.0;
    // Only people on plots of this kind are counted, so the per-person figure is not based on the
    // district's population.
    int people = 0;
    for (const CString& code : kindCodes[k])
      for (const PlotFigures& plot : district)
        if (plot.classCode == code) {
          area += PlotAreaValue(plot.area);
          people += PlotPopulationValue(plot.population);
        }
    // With practically no district area the share is a fixed 0.00 instead of a division by zero;
    // otherwise 2.5 of 10 hectares gives 25.00.
    const CString share = residential < 1e-08 ? CString(L"0.00") : FormatFigure(L"%0.2f", area * 100 / residential);
    AddRow(cells, kLabels[k], area, share, PerCapitaText(area, people, L"%0.4f", L"0.0000"));
  }
  AddRow(cells, L"二. 其他用地", total - residential, L"-", L"-");
  AddRow(cells, L"居住区规划总用地", total, L"-", L"-");
}
