#pragma once
// The fill labels of FILLDIM: a text on a leader from the labelled point through a bend point, its direction
// dragged and snapped, the leader and the text in one group "*FillDim".
#include "ui/cstring.h"

// The label's text composed from the area, perimeter and free texts, each empty when left out; empty when all are.
CString ComposeFillDimLabel(const CString& text, const CString& area, const CString& perimeter);
// Asks the labelled point and the bend point, drags the direction and draws the label; nothing on a cancel.
void DrawFillDimLabel(CString text);
