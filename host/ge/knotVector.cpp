#include "ge/knotVector.h"

#include <cmath>

int AcGeKnotVector::multiplicityAt(double knot) const {
  int count = 0;
  for (double k : knots_)
    if (std::fabs(k - knot) <= tol_) ++count;
  return count;
}

std::vector<double> AcGeKnotVector::distinct() const {
  std::vector<double> out;
  for (double k : knots_)
    if (out.empty() || k - out.back() > tol_) out.push_back(k);
  return out;
}

void AcGeKnotVector::getDistinctKnots(AcGeDoubleArray& knots) const {
  knots.removeAll();
  for (double k : distinct()) knots.append(k);
}
