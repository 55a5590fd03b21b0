#include "db/mtext_layout.h"

#include <algorithm>
#include <climits>

namespace {

// How high the column numbered `column` may be; 0 for no limit.
double columnLimit(const AcDbMTextColumns& columns, int column) {
  if (columns.heights.empty()) return 0.0;
  return columns.heights[std::min(static_cast<size_t>(column), columns.heights.size() - 1)];
}

}  // namespace

AcDbMTextLayout acdbLayMTextLines(std::vector<AcDbMTextLine> lines, double spacing, double exactHeight,
                                  const AcDbMTextColumns* columns) {
  AcDbMTextLayout layout;
  layout.lines = std::move(lines);
  layout.places.reserve(layout.lines.size());
  layout.columnHeights.push_back(0.0);
  const int lastColumn = columns && columns->count > 0 ? columns->count - 1 : INT_MAX;
  bool broken = false;  // the line before ended its column
  for (const AcDbMTextLine& line : layout.lines) {
    const double height = exactHeight > 0.0 ? exactHeight : line.height;
    const bool first = layout.places.empty();
    int column = first ? 0 : layout.places.back().column;
    double baseline = first ? height : layout.places.back().baseline + height * spacing * 5.0 / 3.0;
    const double limit = columns ? columnLimit(*columns, column) : 0.0;
    if (columns && !first && column < lastColumn && (broken || (limit > 0.0 && baseline > limit * (1.0 + 1e-9)))) {
      ++column;
      baseline = height;
      layout.columnHeights.push_back(0.0);
    }
    layout.places.push_back({column, baseline});
    layout.columnHeights.back() = baseline;
    broken = line.endsColumn;
  }
  layout.height = *std::max_element(layout.columnHeights.begin(), layout.columnHeights.end());
  return layout;
}
