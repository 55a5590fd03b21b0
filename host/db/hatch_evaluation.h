#pragma once
// The pattern check behind AcDbHatch::evaluateHatch.
#include "rx/errors.h"

class AcDbHatch;

namespace gi {

// eOk for a pattern found on the hatch pattern search path and not too dense
// for the extents of the hatch's loops (nor too fine for where they stand);
// the lookup's error, eDegenerateGeometry without extents, or eHatchTooDense
// otherwise.
Acad::ErrorStatus evaluateHatchPattern(const AcDbHatch& hatch);

}  // namespace gi
