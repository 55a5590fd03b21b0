#pragma once
// Floor-count labels: a text such as "9F", or one filled dot per floor in rows of three (two for four floors),
// on the layer "建筑层数标注". The entities of one label carry the handle of its first entity as their mark
// (xdata "建筑层数标注记号", key "文本记号").
#include <vector>

#include "db/objectid.h"
#include "ge/point3d.h"
#include "rx/array.h"
#include "ui/cstring.h"

inline constexpr const wchar_t* kFloorLabelLayer = L"建筑层数标注";
inline constexpr const wchar_t* kFloorLabelStyle = L"层数标注";

// The dot centres of a label of `floors` dots whose first centre is `point` (all in the UCS).
std::vector<AcGePoint3d> FloorDotCentres(const AcGePoint3d& point, int floors, double radius, double spacing);

// Draws a label at a point of the UCS: the text form above six floors, dots otherwise.
void DrawFloorLabel(AcGePoint3d point, int floors);
// The same with the forms swapped: text below seven floors, dots otherwise.
void DrawAlternateFloorLabel(AcGePoint3d point, int floors);
// Turns the entities of one label into the other form.
void SwitchFloorLabel(AcDbObjectIdArray ids);

// The text style, created (font file "宋体", the label height, width factor 0.8) when missing; 1 on success.
int GetFloorLabelStyle(CString styleName, AcDbObjectId& styleId);
int SetFloorLabelMark(AcDbObjectId id, CString handle);
int GetFloorLabelMark(AcDbObjectId id, CString& handle);
int HasFloorLabelMark(AcDbObjectId id);

// The label text height for the drawing: scaled by 1000 in a millimetre drawing when below 100.
double ScaledFloorTextHeight(double height, int unitFlag);
