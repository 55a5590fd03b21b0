#pragma once
// What the leader labels of the modules share: the prompt for a label point
// that also takes a reference point or line, and the upright placing of a
// text along a line.
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "rx/resbuf.h"

// A point (UCS) for the prompt, or one found by reference point ("Point") or
// reference line ("Line"); false on a cancel.
bool AskLabelPoint(const wchar_t* prompt, const ads_point* from, AcGePoint3d& point);

// The reading direction of a text along the line from `from` to `to`: a line
// pointing left (between a quarter and three quarters of a turn, exclusive)
// is read from `to` towards `from`, so that the text stands upright.
struct UprightReading {
  double rotation = 0;
  bool reversed = false;
  // The unit normal to the left of the reading direction (in plan).
  AcGeVector3d left;
};
UprightReading ReadUpright(const AcGePoint3d& from, const AcGePoint3d& to);

// Where such a text stands: `gap` to the left of the reading direction from
// the line's start as read (z 0), and how it turns.
struct LabelTextPlace {
  AcGePoint3d position;
  double rotation = 0;
};
LabelTextPlace PlaceUprightText(const AcGePoint3d& from, const AcGePoint3d& to, double gap);
