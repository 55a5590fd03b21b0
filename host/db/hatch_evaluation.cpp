/*
 * Looks a hatch's pattern up by name among the installed pattern files, then weighs its scale,
 * angle and origin against the box around the hatch to decide whether it can be drawn.
 */
#include "db/hatch_evaluation.h"

#include "db/extents.h"
#include "db/hatch.h"
#include "patterns/hatch_pattern_density.h"
#include "win/module.h"
#include "win/paths.h"

namespace gi {

Acad::ErrorStatus findInstalledHatchPattern(std::wstring_view name, HatchPattern& pattern) {
  return findHatchPattern(name, hatchPatternSearchPath(korvelFilePath(korvelInstallFolder())), pattern);
}

Acad::ErrorStatus evaluateHatchPattern(const AcDbHatch& hatch) {
  gi::HatchPattern pattern;
  // Looked up before the extents, so an unknown pattern's error wins over a missing boundary's.
  if (Acad::ErrorStatus es = findInstalledHatchPattern(hatch.patternName(), pattern); es != Acad::eOk) return es;
  AcDbExtents extents;
  // Whatever error the extents give, the caller sees only this one.
  if (hatch.getGeomExtents(extents) != Acad::eOk) return Acad::eDegenerateGeometry;
  const AcGePoint3d& lo = extents.minPoint();
  const AcGePoint3d& hi = extents.maxPoint();
  if (gi::isHatchTooDense(pattern, hatch.patternScale(), hatch.patternAngle(), hatch.originPoint(), {lo.x, lo.y},
                          {hi.x, hi.y}))
    return Acad::eHatchTooDense;
  return Acad::eOk;
}

}  // namespace gi
