#pragma once
// MEASUREDISTANCE and MEASUREAREA: lengths and areas reported on the command line in metres and square metres
// (a millimetre drawing's values divided by 1000 and 1000000), and the measured area written as a label on request.
#include "db/objectid.h"
#include "ui/cstring.h"

// The distance between two points, or the lengths of picked curves with their running total.
void MeasureDistance();
// The area and perimeter of a picked curve, of the region around a picked point, or of an outline drawn.
void MeasureArea();
// Asks "是否进行标注" (the last answer as the default) and on yes writes the text on a leader, on the layer
// "面积标注" in the text style "面积标注".
void LabelMeasuredArea(CString text);
// The text a measured curve reports: "面积为<%G>平方米、周长为<%G>米" of its area and length in drawing units, in
// square metres and metres for the unit flag.
CString MeasuredAreaText(double area, double length, int unitFlag);
