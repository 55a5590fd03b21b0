/*
 * Computes label tables and rectangles as plain data. LayoutLabel first sizes the grid from the
 * number of captions, then fills the cells for that grid row by row, so the cell list matches rows
 * times columns.
 */
#include "plots/plot_label_layout.h"

#include <cmath>

namespace {

CString TakeFront(CStringArray& list) {
  if (list.IsEmpty()) return CString();
  CString front = list[0];
  list.RemoveAt(0);
  return front;
}

CString At(const CStringArray& list, int i) { return i < list.GetSize() ? list[i] : CString(); }

// Rounds up for counts of 0 or more: 7 over 3 gives 9 / 3 = 3, and 0 gives 0.
int CeilDiv(int n, int k) { return (n + k - 1) / k; }

}  // namespace

LabelGrid LabelGridSize(int layout, int count, int perLine) {
  const int k = perLine < 1 ? 1 : perLine;
  if (layout == 0) return {2 * k, CeilDiv(count, k)};
  return {CeilDiv(count, k), 2 * k};
}

// The captions decide when to stop, so surplus values are dropped. Five captions in 3 columns give
// four rows, the last two padded with one empty cell each.
void LayoutLabelLeftRight(CStringArray captions, CStringArray values, int cols, CStringArray& cells) {
  cells.RemoveAll();
  if (cols < 1) return;
  while (!captions.IsEmpty()) {
    for (int c = 0; c < cols; ++c) cells.Add(TakeFront(captions));
    for (int c = 0; c < cols; ++c) cells.Add(TakeFront(values));
  }
}

void LayoutLabelUpDown(const CStringArray& captions, const CStringArray& values, int rows, int perLine,
                       CStringArray& cells) {
  cells.RemoveAll();
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < perLine; ++j) {
      // Pairs run down the columns: with 3 rows, row 1 holds pairs 1 and 4.
      const int a = i + j * rows;
      cells.Add(At(captions, a));
      cells.Add(At(values, a));
    }
  }
}

LabelGrid LayoutLabel(int layout, int perLine, const CStringArray& captions, const CStringArray& values,
                      CStringArray& cells) {
  // The grid already has a per-line count below 1 raised to 1; halving its columns for the second
  // layout recovers that corrected count.
  const LabelGrid grid = LabelGridSize(layout, static_cast<int>(captions.GetSize()), perLine);
  if (layout == 0)
    LayoutLabelLeftRight(captions, values, grid.cols, cells);
  else
    LayoutLabelUpDown(captions, values, grid.rows, grid.cols / 2, cells);
  return grid;
}

double LabelTextHeight(double setting, int unitFlag) {
  // The cut comes before the scaling: 3.7 in millimetres becomes 3 and then 3000, while 100 stays
  // 100.
  double h = std::trunc(setting);
  if (unitFlag != 0 && h < 100.0) h *= 1000.0;
  return h;
}

AcArray<AcGePoint3d> LabelKnockOutRing(AcGePoint3d p, double width, double height) {
  AcArray<AcGePoint3d> ring;
  ring.append(AcGePoint3d(p.x, p.y, 0.0));
  ring.append(AcGePoint3d(p.x, p.y - height, 0.0));
  ring.append(AcGePoint3d(p.x + width, p.y - height, 0.0));
  ring.append(AcGePoint3d(p.x + width, p.y, 0.0));
  ring.append(AcGePoint3d(p.x, p.y, 0.0));
  return ring;
}

AcArray<AcGePoint3d> OrderTextBoxRing(const AcArray<AcGePoint3d>& box) {
  AcArray<AcGePoint3d> ring;
  // Anything but four points gives an empty ring.
  if (box.length() != 4) return ring;
  const AcGePoint3d a = box[0];
  // On a tie the second point counts as the level one.
  const bool bLevel = std::fabs(box[1].y - a.y) <= std::fabs(box[2].y - a.y);
  const AcGePoint3d second = bLevel ? box[1] : box[2];
  const AcGePoint3d other = bLevel ? box[2] : box[1];
  const AcGePoint3d fourth = box[3];
  const bool otherPlumb = std::fabs(other.x - second.x) <= std::fabs(fourth.x - second.x);
  ring.append(a);
  ring.append(second);
  ring.append(otherPlumb ? other : fourth);
  ring.append(otherPlumb ? fourth : other);
  return ring;
}
