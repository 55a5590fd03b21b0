#pragma once
// DIMCURVEELEMENT: curve element labels on the arcs of road lines, and the curve-element lines of the road tip.
#include "db/objectid.h"
#include "ge/point3d.h"
#include "ui/array.h"
#include "ui/cstring.h"

struct CurveElements;

// The pick loop of DIMCURVEELEMENT.
void DimCurveElements();
// 1 for an arc, or a lightweight or 2D polyline with at least one arc segment.
int IsArcCurve(AcDbObjectId entity);
// Computes the elements of the arc under the world point, asks for them and draws one label.
void LabelCurveElement(AcDbObjectId curve, AcGePoint3d point);
// Records the label and draws its six texts on layer "曲线要素" in a new group.
void DrawCurveLabel(AcGePoint3d centre, const CString& label, const CurveElements& elements);
// The five curve-element lines of the polyline's first arc segment (segment 0, else 1); empty for anything
// else.
void FormatCurveElementTip(AcDbObjectId polyline, CStringArray& lines);
