#pragma once
// A paragraph text's columns as drawing files give them. Files of release
// 2018 on give them in an embedded object after the text's own groups
// (AcDbMText files it); earlier ones in the text's xdata of the application
// ACAD, between the strings ACAD_MTEXT_COLUMN_INFO_BEGIN and _END, each
// setting as its code (1070) and its value (1070, or 1040 for a length): 75
// the type, 76 the count, 78 whether the flow is reversed, 79 whether the
// height is automatic, 48 the width, 49 the gutter, and 50 the count of the
// heights that follow it; and between ACAD_MTEXT_DEFINED_HEIGHT_BEGIN and
// _END the defined height (46). The other columns of a text of such a file
// are texts of their own, listed by handle (1005) between
// ACAD_MTEXT_COLUMNS_BEGIN and _END after the count of all the columns (47):
// each stands at its column's place and holds its column's words, but gives
// the width of the whole row of columns as its own (group 41), so that it is
// laid at the columns' width (AcDbMText::layLinkedColumns).
#include <vector>

#include "db/handle.h"
#include "db/mtext_layout.h"
#include "ge/arrays.h"
#include "rx/resbuf.h"

struct AcDbMTextColumnSettings {
  // 0 none; 1 static: as many columns as the count, each as high as the
  // defined height; 2 dynamic: as many as the text needs, each as high as
  // the defined height or, the height not automatic, as its own height says.
  Adesk::Int16 type = 0;
  Adesk::Int32 count = 0;
  double width = 0.0;
  double gutter = 0.0;
  bool autoHeight = false;
  bool flowReversed = false;  // kept, not drawn
  AcGeDoubleArray heights;

  // Whether the text is laid in them.
  bool laid() const { return type != 0 && width > 0.0; }
  // How they lay the text's lines.
  AcDbMTextColumns columns(double definedHeight) const;
  void scale(double factor);
};

// The settings the xdata give (of type 0 when they give none), and the
// defined height where they give it.
AcDbMTextColumnSettings acdbMTextColumnXData(const resbuf* xdata, double& definedHeight);
// Scales the lengths of those settings in the chain; false when it holds none.
bool acdbScaleMTextColumnXData(resbuf* chain, double factor);
// The handles of the texts holding the later columns that the xdata list.
std::vector<AcDbHandle> acdbMTextLinkedColumns(const resbuf* xdata);
