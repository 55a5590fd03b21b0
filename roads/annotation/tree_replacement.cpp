/*
 * Names a replacement tree's block and works out its scale, in two independent calculations that
 * touch no drawing.
 */
#include "roads/annotation/tree_replacement.h"

#include <cmath>

CString ReplacementBlockName(const CString& chosenName, const CString& path) {
  if (!chosenName.IsEmpty()) return chosenName;
  CString name = path.Mid(path.ReverseFind(L'\\') + 1);
  name.Trim();
  return name.GetLength() > 3 ? name.Left(name.GetLength() - 4) : name;
}

bool ReplacedTreeScale(double oldDiagonal, double oldXScale, double newDiagonal, double factor, double& scale) {
  // Written as a negation so that a NaN diagonal is refused too.
  if (!(newDiagonal > 1e-12)) return false;
  scale = oldDiagonal * std::fabs(oldXScale) / newDiagonal * factor;
  return scale > 0 && std::isfinite(scale);
}
