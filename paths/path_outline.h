#pragma once
// The plan geometry of the path entities as pure functions over points:
// the two side lines of a band along a course of straight segments, the
// closed band around a line, and the right-angle rule of the vertex drag.
// Only x and y take part; offset points lie at z = 0, points taken over
// from the course keep their z.
#include "ge/arrays.h"
#include "ge/point3d.h"

// Justification of a course within its band: 0 the course is the left side,
// 1 the centre line, 2 (and any other value) the right side; left and right
// are seen walking from the first vertex to the last.
enum PathJustification { kPathLeft = 0, kPathCentre = 1, kPathRight = 2 };

// The left and right side lines of a band of the given width, one point per
// vertex: square ends, inner corners where the offset lines meet. Both lists
// are emptied first and stay empty for fewer than two vertices.
void BuildSideLines(const AcGePoint3dArray& vertices, int justification, double width, AcGePoint3dArray& left,
                    AcGePoint3dArray& right);

// The closed outline of a band of the given width centred on a line: its
// left side in order, its right side backwards, and the first point again.
// A line of n >= 2 points gives 2n + 1 points; a shorter one none.
void BuildHandrailBand(const AcGePoint3dArray& line, double width, AcGePoint3dArray& band);

// Right-angle mode of the vertex drag: the point where the segment that
// leaves `last` at a right angle to the segment from `previous` to `last`
// comes nearest the pick. False when the two fixed vertices coincide.
bool OrthoPoint(const AcGePoint3d& previous, const AcGePoint3d& last, const AcGePoint3d& pick, AcGePoint3d& point);
