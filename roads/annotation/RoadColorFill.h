#pragma once
// Road colour fills: one solid hatch over each road's carriageway and one over each sidewalk strip, bounded by
// the road's edges and invisible closing lines, in the carriageway and sidewalk colours of the settings record.
// Fills, closing lines and their groups lie on the layer "道路色块填充" and carry no record; SHOWHIDECOLORFILL
// finds them by that layer.
#include "db/color.h"
#include "db/objectid.h"
#include "ge/point3d.h"
#include "ui/cstring.h"

inline constexpr const ACHAR* kRoadColorFillLayer = L"道路色块填充";
inline constexpr const ACHAR* kRoadColorGroup = L"*RoadColor";

// The roads of ROADCOLORFILL's three buttons: every road, the roads picked ("\n选择道路:"), one grade's roads.
void ColorFillAllRoads();
void ColorFillPickedRoads();
void ColorFillRoadsOfGrade(CString grade);
// Fills each road in turn, then sends all new hatches under everything else, the last made lowest.
void ColorFillRoadList(const AcDbObjectIdArray& centres);
// Fills one road; hatches is emptied and receives every hatch made. Hidden, erased or vertex-less centre
// lines and roads without a usable set of edges get nothing.
void ColorFillRoad(AcDbObjectId centre, AcDbObjectIdArray& hatches);

// The closing lines, made in model space (each empties lines first).
void MakeCarriagewayEndLines(AcGePoint3d start, AcGePoint3d end, const AcDbObjectIdArray& carriageways,
                             AcDbObjectIdArray& lines);
void MakeEdgeEndLinesFromPoint(AcGePoint3d point, AcDbObjectId edge, AcDbObjectIdArray& lines);
void JoinEdgeEnds(AcDbObjectId edgeA, AcDbObjectId edgeB, AcDbObjectIdArray& lines);
// 1 when the sidewalk edge lies beside `first` of the road's two carriageway edges.
int IsSidewalkBesideFirstCarriageway(const AcDbObjectIdArray& carriageways, AcDbObjectId first, AcDbObjectId sidewalk);

// A solid fill made by the host's hatch command over the boundary curves, coloured, on the fill layer; the
// null id when the curves enclose nothing.
AcDbObjectId HatchRoadArea(const AcDbObjectIdArray& boundary, const AcCmColor& colour);

// SHOWHIDECOLORFILL: each hatch on the fill layer flips its own visibility; everything on the layer goes to
// the bottom of the draw order.
void ToggleRoadColorFill();
