#pragma once
// Where street lamps and bank tiles stand along a curve: the block a lamp
// drawing becomes, and the distances from the curve's start of blocks that
// each keep their own interval to the next.
#include <vector>

#include "ui/cstring.h"

// The block a lamp drawing is brought in as: the text after the last
// backslash (the whole path without one), trimmed, without its last four
// characters when it is longer than three.
CString LampBlockName(const CString& file);

// The distances along a curve of length `length`: the first at the set-back,
// each next one the interval of the lamp before it further on (the
// intervals cycled), as long as it does not pass length - setback. A
// set-back beyond the curve gives none, and so does a row of more than a
// drawing holds (ed/piece_count.h); an interval that does not advance ends
// the row there, so no list of intervals runs without end. Lamps cycle
// their intervals so; bank tiles their lengths, from a set-back of 0.
std::vector<double> CycledDistances(double length, double setback, const std::vector<double>& intervals);
