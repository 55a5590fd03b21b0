#pragma once
// Planning red lines: DRAWREDLINE draws one as a closed, marked polyline; REDLINEBACK sets back one edge of a
// polyline, or every edge of several, rewriting a plot's area afterwards.
#include "db/objectid.h"
#include "ge/point3d.h"
#include "rx/array.h"

// The layer of red lines. Their record is application "规划红线" (PlotXdName::RedLine), key "红线", value
// "tarvoPlot".
inline constexpr const wchar_t* kRedLineLayer = L"规划红线";

// Body of DRAWREDLINE.
void DrawRedLine();
// Body of REDLINEBACK.
void RedLineBack();

// 1 when the record was written on the entity.
int SetRedLineXdata(AcDbObjectId id);
// Moves the edge of the lightweight or 2D polyline through `point` (WCS, on the outline) inward by the
// distance; 1 when the outline changed. "\n无法处理!" when the moved edge's line does not cross the outline
// exactly twice.
int SetBackRedLineEdge(AcDbObjectId outline, AcGePoint3d point, double distance);
// Replaces each outline by its inward offset at the distance; 1.
int SetBackAllEdges(AcArray<AcDbObjectId> outlines, double distance);
// The inward offset copy the host's OFFSET appended, or null when it appended none or no polyline.
AcDbObjectId OffsetCurveInward(AcDbObjectId curve, double distance);
// Removes one vertex (0-based) of a lightweight or 2D polyline; 1 when removed.
int RemovePolylineVertex(AcDbObjectId outline, unsigned int index);
