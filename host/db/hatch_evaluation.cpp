#include "db/hatch_evaluation.h"

#include <filesystem>

#include "db/extents.h"
#include "db/hatch.h"
#include "patterns/hatch_pattern_density.h"
#include "patterns/hatch_pattern_file.h"
#include "win/module.h"
#include "win/paths.h"

namespace gi {

Acad::ErrorStatus evaluateHatchPattern(const AcDbHatch& hatch) {
  gi::HatchPattern pattern;
  const std::filesystem::path install = korvelFilePath(korvelInstallFolder());
  if (Acad::ErrorStatus es = gi::findHatchPattern(hatch.patternName(), gi::hatchPatternSearchPath(install), pattern);
      es != Acad::eOk)
    return es;
  AcDbExtents extents;
  if (hatch.getGeomExtents(extents) != Acad::eOk) return Acad::eDegenerateGeometry;
  const AcGePoint3d& lo = extents.minPoint();
  const AcGePoint3d& hi = extents.maxPoint();
  if (gi::isHatchTooDense(pattern, hatch.patternScale(), hatch.patternAngle(), hatch.originPoint(), {lo.x, lo.y},
                          {hi.x, hi.y}))
    return Acad::eHatchTooDense;
  return Acad::eOk;
}

}  // namespace gi
