#pragma once
// The plan of one flight of steps between the start and end of its centre line: two side lines, one tread
// line per tread edge and an arrow from start to end.
#include <optional>
#include <utility>
#include <vector>

#include "ge/point3d.h"

struct StepFlight {
  std::pair<AcGePoint3d, AcGePoint3d> left, right;
  std::vector<std::pair<AcGePoint3d, AcGePoint3d>> treads;
  std::vector<AcGePoint3d> arrow;  // tail, tip, first barb, second barb, tip
};

// The flight of `width` with treads of `depth` (2.0 below 1e-6), shortened to whole treads; nothing when the
// centre line is shorter than one tread, whose direction would be undefined, or when the treads would be more
// than a drawing holds (ed/piece_count.h).
std::optional<StepFlight> PlanStepFlight(AcGePoint3d start, AcGePoint3d end, double width, double depth);
