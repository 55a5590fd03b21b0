#pragma once
// The parking-lot layout as plane geometry: a band of stalls along every side of a closed boundary, an
// inner aisle outline inside it, rows of stalls across the inner area, and the two entrance lines. Every
// candidate stall is tested against the stalls and outlines it may cross and only the stalls that fit are
// returned; the command draws, fills and groups them.
#include <vector>

#include "ge/arrays.h"
#include "ge/polyVertex2d.h"
#include "parking/park_geometry.h"
#include "ui/cstring.h"

// The dialog's choices that shape the lot (lengths in drawing units).
struct ParkSettings {
  CString vehicleClass;
  CString style;
  double spacing = 9.5;         // P: pitch of the stalls along a row
  double bandWidth = 3.3;       // B: depth of a band of stalls
  double aisleWidth = 4.0;      // A: aisle between bands
  double departAisleWidth = 0;  // D: departure aisle of large vehicles
  int baseline = 1;             // 1 rows parallel to the entrance side, 2 square to it
};

// One thing the layout draws, in the order it is made.
struct ParkPiece {
  enum class Kind { Stall, RowLine };
  Kind kind = Kind::Stall;
  // A stall's four corners (closed), or a row line's two ends (open).
  AcGePoint2dArray points;
  // Whether the piece joins the lot's group (every stall, and the row lines of the crossed and the
  // large-vehicle rows).
  bool grouped = true;
};

struct ParkLayout {
  std::vector<ParkPiece> pieces;
  int stallCount = 0;
  // The inner edge of the perimeter aisle (closed); empty when the boundary has no inward offset.
  AcGePolyVertex2dArray innerOutline;
  // The lines from the inner outline's corners to the entrance side.
  std::vector<std::pair<AcGePoint2d, AcGePoint2d>> entranceLines;
};

// The stall angle of a style: "30" π/6, "45" π/4, "60" π/3, "90" π/2, otherwise 0.
double StallAngle(const CString& style);

// The stall rectangle's sides: u square to its long side v.
struct StallShape {
  double u = 0;
  double v = 0;
};
// Kind 1 the crossed stall, 2 the one-sided stall, 3 the large-vehicle angled stall.
StallShape StallShapeOf(int kind, double theta, const ParkSettings& settings);

// Where the entrance lies on the boundary's sides (the closing side included): k + 1 when it lies inside
// side k, -k at the start of side k, -(k + 1) at its end, 0 when it lies on no side.
int EntranceIndex(const AcGePolyVertex2dArray& boundary, const AcGePoint2d& entrance);

// The boundary offset inward by the distance; empty when nothing is left.
AcGePolyVertex2dArray OffsetBoundaryInward(const AcGePolyVertex2dArray& boundary, double distance);

// The near and far vertex of the outline seen from the reference line of the rows, and the extent between
// them; false for fewer than three vertices.
bool MeasureRowExtent(const AcGePolyVertex2dArray& outline, const AcGePoint2d& sideStart, const AcGePoint2d& sideEnd,
                      int baseline, AcGePoint2d& nearVertex, AcGePoint2d& farVertex, double& extent);

// The whole lot inside the boundary (vertices with bulges, taken as closed) with the entrance point on it;
// nothing when the spacing could lay more stalls than a drawing holds (ed/piece_count.h).
ParkLayout PlanParkingLot(const AcGePolyVertex2dArray& boundary, const AcGePoint2d& entrance, double mainAisleWidth,
                          const ParkSettings& settings);
