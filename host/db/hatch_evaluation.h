#pragma once
// The pattern check behind AcDbHatch::evaluateHatch.
#include <string_view>

#include "patterns/hatch_pattern_file.h"
#include "rx/errors.h"

class AcDbHatch;

namespace gi {

// The pattern of that name on the hatch pattern search path of the install
// folder (findHatchPattern): eKeyNotFound when no pattern file holds it.
Acad::ErrorStatus findInstalledHatchPattern(std::wstring_view name, HatchPattern& pattern);

// eOk for a pattern found on the hatch pattern search path and not too dense
// for the extents of the hatch's loops (nor too fine for where they stand);
// the lookup's error, eDegenerateGeometry without extents, or eHatchTooDense
// otherwise.
Acad::ErrorStatus evaluateHatchPattern(const AcDbHatch& hatch);

}  // namespace gi
