#pragma once
// The fill labels of FILLDIM: a text on a leader from the labelled point through a bend point, its direction
// dragged and snapped, the leader and the text in one group "*FillDim".
#include "db/objectid.h"
#include "ge/point3d.h"
#include "ui/cstring.h"

// The label's text composed from the area, perimeter and free texts, each empty when left out; empty when all are.
CString ComposeFillDimLabel(const CString& text, const CString& area, const CString& perimeter);
// Where the label text stands and how it turns, from its bend point B and end point E (UCS): a line pointing left
// (between a quarter and three quarters of a turn, exclusive) is written from E towards B, so that it reads
// upright; the text sits `gap` above the line.
struct FillDimTextPlace {
  AcGePoint3d position;
  double rotation = 0;
};
FillDimTextPlace PlaceFillDimText(const AcGePoint3d& bend, const AcGePoint3d& end, double gap);
// Asks the labelled point and the bend point, drags the direction and draws the label; nothing on a cancel.
void DrawFillDimLabel(CString text);
