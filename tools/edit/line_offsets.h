#pragma once
// The plan geometry of the line offsets: parallel copies of a line on both sides or on the side of a point,
// the side points that steer a polyline's offset both ways, and the order in which a set of lines is copied.
// Only x and y take part; every point made here lies at z = 0. Normals are those of plan_normals.h.
#include <vector>

#include "ge/point3d.h"

struct PlanSegment {
  AcGePoint3d start, end;
};

// The copies of the line start-end at the distance on its left and on its right.
void BothSideCopies(const AcGePoint3d& start, const AcGePoint3d& end, double distance, PlanSegment& left,
                    PlanSegment& right);

// The points that steer a polyline's offset to its left and to its right: the first segment's midpoint moved
// half the segment's length along its left normal and along the opposite way.
void PlineSidePoints(const AcGePoint3d& p0, const AcGePoint3d& p1, AcGePoint3d& leftPoint, AcGePoint3d& rightPoint);

// The copy of a line at the distance on the side of the unbounded line on which the point lies; a point on
// the line sends the copy towards increasing y, or increasing x for a vertical line. The copy runs from the
// lower end (in y) to the upper one.
PlanSegment CopyToSideOfPoint(const AcGePoint3d& start, const AcGePoint3d& end, double distance,
                              const AcGePoint3d& point);

// A line is horizontal when its angle from start to end lies within 1e-6 of 0, a half turn or a full turn.
bool IsLineHorizontal(const AcGePoint3d& start, const AcGePoint3d& end);

// 1 when the line's midpoint lies higher in y than the point moved along the line onto the perpendicular
// through the midpoint (two perpendicular lines of length 10, both extended), else 2.
int SideOfLine(const AcGePoint3d& start, const AcGePoint3d& end, const AcGePoint3d& point);

// The lines (indices) in the order in which they meet the Y axis, bottom up, when the first line is horizontal,
// else the X axis, left to right, each line extended; ties and a set in which some line misses the axis keep
// the selection order.
std::vector<int> SortLinesAlongAxis(const std::vector<PlanSegment>& lines);
// The order in which the copies of a set of lines are made: sorted along the axis, then reversed when the point
// lies below the first line (flag 1) and that line is horizontal, or not below it (flag 2) and it is not.
std::vector<int> OffsetProcessingOrder(const std::vector<PlanSegment>& lines, const AcGePoint3d& point);
