#pragma once
// The texts written onto pipes, on layer "管线标注" in the text style
// "管线标注": labels composed from a pipe's record, length and slope, laid
// along the pipe (side label) or at the end of a leader, and elevation labels
// at picked points (DIMPIPEELE).
#include "db/objectid.h"
#include "ge/point3d.h"
#include "ui/cstring.h"

// The seven contents of a pipe's label, in the order of the dialog's boxes
// 名称, 代号, 通径, 外径, 说明, 长度, 坡度.
struct PipeLabelContents {
  CString name, code, nominal, outer, remark, length, slope;
};
// Reads them from the pipe: "φ=" before the DN, "L=%0.3f" of the first
// segment and "i=%0.2f%%" of its slope in per cent (the length taken in
// metres in millimetre drawings).
PipeLabelContents LoadLabelContents(AcDbObjectId pipe, bool millimetres);

// A text along the pipe through the point (UCS), reading upright, a sixth of
// the height to the left of its reading direction.
void DrawPipeSideLabel(AcDbObjectId pipe, const AcGePoint3d& point, const CString& text, double height,
                       AcDbObjectId style);
// A leader from the pipe point (UCS) through an asked start point, its
// direction dragged, with the text upright above it; false when no start
// point was given. `onLabelLayer` puts it on "管线标注" for its time.
bool DrawPipeLabel(const AcGePoint3d& point, const CString& text, double height, AcDbObjectId style,
                   bool onLabelLayer = true);

// DIMPIPEELE's body.
void DimPipeEle();
