#pragma once
// A linetype's dash pattern laid along a run of plan points, as CAD programs
// lay it. A pattern is one repetition of lengths: a positive length a dash,
// a negative one a gap, 0 a dot. The pattern runs on through the run's
// vertices and is fitted to its ends: both ends are dashes of the pattern's
// first dash (or dot), each at least half its length and lengthened by half
// of what is left over after the whole repetitions that fit, so that the
// pattern lies evenly between them. A closed run meets itself in one dash
// where it starts. A run shorter than one repetition is drawn whole.
#include <vector>

#include "ge/point2d.h"

namespace gi {

// Whether the pattern breaks a line at all: every length a finite number,
// at least one a gap and at least one a dash or a dot. Anything else (no
// lengths, no gap, only gaps) draws a continuous line.
bool breaksLine(const std::vector<double>& pattern);

// The length of one repetition: the sum of the lengths' sizes.
double patternLength(const std::vector<double>& pattern);

// How many pieces (dashes and dots, its gaps drawing none) the pattern lays
// along a run `length` long; 1 for a run drawn whole.
double dashCount(double length, const std::vector<double>& pattern);

// The length of a run of points.
double runLength(const std::vector<AcGePoint2d>& run);

// The pieces of the run the pattern draws, in order from its start: a dash
// as the points it runs through (where it starts, the run's vertices it
// passes, where it ends), a dot as its one point. A run drawn whole is its
// one piece. The caller bounds dashCount: each piece is made.
std::vector<std::vector<AcGePoint2d>> dashesAlong(const std::vector<AcGePoint2d>& run,
                                                  const std::vector<double>& pattern);

}  // namespace gi
