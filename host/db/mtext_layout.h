#pragma once
// Where a paragraph text's lines stand, from the top of its box: the first
// line's baseline its height below the top and each next line's 5/3 of its
// own height times the spacing factor below the one before it (of the
// text's height, when the spacing is exact), the foot of a line being its
// baseline. In columns, the line after a column break and a line that would
// reach below its column's foot begin the next column, while there is one;
// the last column takes what is left.
#include <vector>

#include "db/mtext_lines.h"

// A paragraph text's columns: how many there may be (0: as many as the text
// needs), their width, the gutter between them and how high each may be
// (a column past the list as high as the last in it; 0 or less: no limit).
struct AcDbMTextColumns {
  int count = 0;
  double width = 0.0;
  double gutter = 0.0;
  std::vector<double> heights;
};

struct AcDbMTextLayout {
  struct Place {
    int column = 0;
    double baseline = 0.0;  // below the top
  };
  std::vector<AcDbMTextLine> lines;
  std::vector<Place> places;           // of each line
  std::vector<double> columnHeights;   // from the top to each column's foot (one column for a text without)
  double height = 0.0;                 // the tallest column's
};

// `spacing` is the line spacing factor; `exactHeight` the text's height when
// the spacing is exact, else 0; `columns` none for a text without columns.
AcDbMTextLayout acdbLayMTextLines(std::vector<AcDbMTextLine> lines, double spacing, double exactHeight,
                                  const AcDbMTextColumns* columns);
