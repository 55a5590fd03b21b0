#pragma once
// What test programs share for grids: a grid loaded from rows of texts, and its texts read back as rows.
#include <vector>

#include "ui/grid_ctrl.h"

using GridRows = std::vector<std::vector<CString>>;

inline void LoadGrid(CGridCtrl& grid, const GridRows& rows) {
  grid.SetRowCount(static_cast<int>(rows.size()));
  grid.SetColumnCount(rows.empty() ? 0 : static_cast<int>(rows[0].size()));
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c) grid.SetItemText(static_cast<int>(r), static_cast<int>(c), rows[r][c]);
}

inline GridRows GridTexts(const CGridCtrl& grid) {
  GridRows rows(static_cast<size_t>(grid.GetRowCount()));
  for (int r = 0; r < grid.GetRowCount(); ++r)
    for (int c = 0; c < grid.GetColumnCount(); ++c) rows[static_cast<size_t>(r)].push_back(grid.GetItemText(r, c));
  return rows;
}
