/*
 * Evaluates, fits, cuts and joins B-spline curves whose control points lie flat in one array, dim
 * numbers each. Evaluation runs from findSpan to basisDerivs and then evaluate, which sums the
 * weighted points and divides by the weight. Fitting drops repeated points and has interpolate set
 * up a band system, one row per condition, for solveBand. Cutting and joining work on homogeneous
 * control points, where knot insertion and weight scaling are linear steps, and convert back at
 * the end. No state is kept between calls: a Definition carries the data.
 */
#include "ge/nurbs_core.h"

#include <algorithm>
#include <cmath>

namespace AcGeNurbs {

int findSpan(int count, int p, double u, const std::vector<double>& U) {
  int n = count - 1;
  // At or past the end no span satisfies U[s] <= u < U[s + 1], so the walk goes back over repeated
  // end knots. With p = 3 and knots 0 0 0 0 1 2 2 2 2 there are 5 control points; u = 2 starts at
  // s = 4, and U[4] = 1 already differs from 2, so 4 is returned.
  if (u >= U[n + 1]) {
    // The last non-empty span.
    int s = n;
    while (s > p && U[s] == U[n + 1]) --s;
    return s;
  }
  // At the start the walk goes forward over repeated knots. Below the start it stops at once, so
  // the first polynomial piece is extended backwards.
  if (u <= U[p]) {
    int s = p;
    while (s < n && U[s + 1] <= u) ++s;
    return s;
  }
  int lo = p, hi = n + 1;
  // Bisection keeps U[lo] <= u < U[hi]; both hold on entry because the two end cases have
  // returned.
  while (hi - lo > 1) {
    int mid = (lo + hi) / 2;
    if (u < U[mid]) hi = mid; else lo = mid;
  }
  return lo;
}

// nd must not exceed p, because p - k is used as an index; evaluate clamps it before calling.
std::vector<std::vector<double>> basisDerivs(int s, double u, int p, int nd, const std::vector<double>& U) {
  // The triangular scheme of the B-spline recurrence and its derivatives.
  std::vector<std::vector<double>> ndu(p + 1, std::vector<double>(p + 1, 0.0));
  std::vector<double> left(p + 1), right(p + 1);
  ndu[0][0] = 1.0;
  for (int j = 1; j <= p; ++j) {
    left[j] = u - U[s + 1 - j];
    right[j] = U[s + j] - u;
    double saved = 0.0;
    for (int r = 0; r < j; ++r) {
      // The lower triangle stores knot differences, the upper triangle and diagonal the basis
      // values, column j holding those of degree j. The derivative pass reads both.
      ndu[j][r] = right[r + 1] + left[j - r];
      // Repeated knots give a zero difference, and the term then counts as 0; a plain division
      // would spread NaN through the table.
      double temp = ndu[j][r] == 0.0 ? 0.0 : ndu[r][j - 1] / ndu[j][r];
      ndu[r][j] = saved + right[r + 1] * temp;
      saved = left[j - r] * temp;
    }
    ndu[j][j] = saved;
  }
  std::vector<std::vector<double>> ders(nd + 1, std::vector<double>(p + 1, 0.0));
  for (int j = 0; j <= p; ++j) ders[0][j] = ndu[j][p];
  std::vector<std::vector<double>> a(2, std::vector<double>(p + 1, 0.0));
  for (int r = 0; r <= p; ++r) {
    // Two rows of coefficients suffice, since those of derivative k depend only on those of k - 1.
    // s1 is the previous row, s2 the one being filled.
    int s1 = 0, s2 = 1;
    a[0][0] = 1.0;
    for (int k = 1; k <= nd; ++k) {
      double d = 0.0;
      int rk = r - k, pk = p - k;
      if (r >= k) {
        a[s2][0] = ndu[pk + 1][rk] == 0.0 ? 0.0 : a[s1][0] / ndu[pk + 1][rk];
        d = a[s2][0] * ndu[rk][pk];
      }
      // These bounds keep rk + j between 0 and pk, leaving out terms whose lower-degree basis
      // function does not exist.
      int j1 = rk >= -1 ? 1 : -rk;
      int j2 = (r - 1 <= pk) ? k - 1 : p - r;
      for (int j = j1; j <= j2; ++j) {
        a[s2][j] = ndu[pk + 1][rk + j] == 0.0 ? 0.0 : (a[s1][j] - a[s1][j - 1]) / ndu[pk + 1][rk + j];
        d += a[s2][j] * ndu[rk + j][pk];
      }
      if (r <= pk) {
        a[s2][k] = ndu[pk + 1][r] == 0.0 ? 0.0 : -a[s1][k - 1] / ndu[pk + 1][r];
        d += a[s2][k] * ndu[r][pk];
      }
      ders[k][r] = d;
      std::swap(s1, s2);
    }
  }
  // The factor p!/(p - k)! was left out above and is applied now: for p = 3 first derivatives are
  // multiplied by 3 and second ones by 6.
  double f = p;
  for (int k = 1; k <= nd; ++k) {
    for (int j = 0; j <= p; ++j) ders[k][j] *= f;
    f *= (p - k);
  }
  return ders;
}

void evaluate(int p, const std::vector<double>& U, const std::vector<double>& P, const std::vector<double>& W, int dim, double u, int nd,
              std::vector<std::vector<double>>& out) {
  int count = static_cast<int>(P.size()) / dim;
  out.assign(nd + 1, std::vector<double>(dim, 0.0));
  if (count == 0) return;
  int s = findSpan(count, p, u, U);
  // Derivatives of the basis above degree p are zero, so those rows of A and w simply stay 0. A
  // rational curve of degree 1 can still get a non-zero second derivative from the quotient below.
  auto ders = basisDerivs(s, u, p, std::min(nd, p), U);
  bool rational = !W.empty();
  // Homogeneous derivatives A(k) (weighted coordinates) and w(k).
  std::vector<std::vector<double>> A(nd + 1, std::vector<double>(dim, 0.0));
  std::vector<double> w(nd + 1, 0.0);
  for (int k = 0; k <= std::min(nd, p); ++k)
    for (int j = 0; j <= p; ++j) {
      int i = s - p + j;
      double wi = rational ? W[i] : 1.0;
      for (int c = 0; c < dim; ++c) A[k][c] += ders[k][j] * wi * P[i * dim + c];
      w[k] += ders[k][j] * wi;
    }
  // C = A/w; C' = (A' − w'C)/w; C'' = (A'' − 2w'C' − w''C)/w.
  for (int c = 0; c < dim; ++c) {
    // The order matters, as each derivative uses the lower ones already in out. Without weights
    // w[0] is 1 and the other w vanish up to rounding, so the same formulas serve both kinds of
    // curve.
    out[0][c] = A[0][c] / w[0];
    if (nd >= 1) out[1][c] = (A[1][c] - w[1] * out[0][c]) / w[0];
    if (nd >= 2) out[2][c] = (A[2][c] - 2.0 * w[1] * out[1][c] - w[2] * out[0][c]) / w[0];
  }
}

namespace {

// Gaussian elimination on a band matrix (half-bandwidth h), without
// pivoting: collocation matrices of B-splines need none.
bool solveBand(int n, int h, std::vector<double>& band, std::vector<double>& rhs, int dim) {
  int width = 2 * h + 1;
  // A row stores only columns i - h to i + h, with the diagonal at offset h; a column outside that
  // range would address a neighbouring row.
  auto at = [&](int i, int j) -> double& { return band[i * width + (j - i + h)]; };
  for (int k = 0; k < n; ++k) {
    double pivot = at(k, k);
    if (std::fabs(pivot) < 1e-300) return false;
    // Only the h rows below the pivot can have entries in its column, and without row swaps
    // elimination fills nothing outside the band.
    for (int i = k + 1; i <= std::min(n - 1, k + h); ++i) {
      double f = at(i, k) / pivot;
      if (f == 0.0) continue;
      for (int j = k; j <= std::min(n - 1, k + h); ++j) at(i, j) -= f * at(k, j);
      for (int c = 0; c < dim; ++c) rhs[i * dim + c] -= f * rhs[k * dim + c];
    }
  }
  // Back substitution leaves the solution in rhs, which interpolate then takes as its control
  // points.
  for (int k = n - 1; k >= 0; --k) {
    for (int j = k + 1; j <= std::min(n - 1, k + h); ++j)
      for (int c = 0; c < dim; ++c) rhs[k * dim + c] -= at(k, j) * rhs[j * dim + c];
    for (int c = 0; c < dim; ++c) rhs[k * dim + c] /= at(k, k);
  }
  return true;
}

}  // namespace

// One condition at each end brings nq points to nq + 2 equations, as many as there are control
// points. Five points give 7 control points and 4 + 3 + 4 = 11 knots, which is 7 + 3 + 1. U and P
// may already be overwritten when the result is false.
bool interpolate(const std::vector<double>& Q, int dim, const double* t0, const double* t1, std::vector<double>& U,
                 std::vector<double>& P) {
  const int p = 3;
  int nq = static_cast<int>(Q.size()) / dim;
  if (nq < 2) return false;
  std::vector<double> ub(nq, 0.0);
  for (int k = 1; k < nq; ++k) {
    double d = 0.0;
    for (int c = 0; c < dim; ++c) d += (Q[k * dim + c] - Q[(k - 1) * dim + c]) * (Q[k * dim + c] - Q[(k - 1) * dim + c]);
    ub[k] = ub[k - 1] + std::sqrt(d);
    // Two points at one parameter would make the system singular. The test also catches a step too
    // small to change the running sum.
    if (ub[k] == ub[k - 1]) return false;
  }
  // Knots: the parameters, the ends taken p + 1 times.
  U.assign(p + 1, ub.front());
  for (int k = 1; k < nq - 1; ++k) U.push_back(ub[k]);
  U.insert(U.end(), p + 1, ub.back());
  int n = nq + 2;  // control points
  int h = p;
  std::vector<double> band(static_cast<size_t>(n) * (2 * h + 1), 0.0), rhs(static_cast<size_t>(n) * dim, 0.0);
  auto setRow = [&](int row, double u, int deriv, const double* value) {
    int s = findSpan(n, p, u, U);
    auto ders = basisDerivs(s, u, p, deriv, U);
    for (int j = 0; j <= p; ++j) {
      int col = s - p + j;
      if (ders[deriv][j] != 0.0) band[row * (2 * h + 1) + (col - row + h)] = ders[deriv][j];
    }
    for (int c = 0; c < dim; ++c) rhs[row * dim + c] = value ? value[c] : 0.0;
  };
  // Rows: Q0, start condition, Q1 … Q(n−2), end condition, Q(last).
  setRow(0, ub.front(), 0, &Q[0]);
  // The end conditions stand second and second to last so that their entries surround the
  // diagonal. A null tangent selects the second derivative, and setRow then puts zeros on the
  // right side.
  setRow(1, ub.front(), t0 ? 1 : 2, t0);
  for (int k = 1; k < nq - 1; ++k) setRow(k + 1, ub[k], 0, &Q[k * dim]);
  setRow(n - 2, ub.back(), t1 ? 1 : 2, t1);
  setRow(n - 1, ub.back(), 0, &Q[(nq - 1) * dim]);
  if (!solveBand(n, h, band, rhs, dim)) return false;
  P = rhs;
  // Points so far apart that their distances, or the control points between
  // them, are beyond the largest number have no curve.
  const auto finite = [](const std::vector<double>& values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
  };
  return finite(U) && finite(P);
}

}  // namespace AcGeNurbs

namespace AcGeNurbs {

std::vector<double> Definition::breaks() const {
  std::vector<double> out;
  if (!isValid()) return out;
  // Indices degree to count() span the parameter range. For degree 3 and knots 0 0 0 0 1 2 2 2 2
  // they are 3 to 5, which gives 0, 1, 2.
  for (int i = degree; i <= count(); ++i)
    if (out.empty() || knots[i] > out.back()) out.push_back(knots[i]);
  return out;
}

void Definition::eval(double u, int nd, std::vector<std::vector<double>>& out) const {
  if (!isValid()) {
    out.assign(nd + 1, std::vector<double>(dim, 0.0));
    return;
  }
  evaluate(degree, knots, points, weights, dim, u, nd, out);
}

// With fewer than two points left nothing is changed. After that degree, weights, knots and points
// are written in place, even if interpolate then fails.
bool Definition::fit(std::vector<double> q, const double* startTangent, const double* endTangent, double tol) {
  // Drop repeated points.
  std::vector<double> pts;
  // Each point is compared with the last one kept, not with its predecessor in the input. With tol
  // 0.1 and x = 0, 0.06, 0.12 the second is dropped and the third kept, being 0.12 from the first.
  for (size_t i = 0; i + dim <= q.size(); i += dim) {
    double d = 0.0;
    if (!pts.empty())
      for (int c = 0; c < dim; ++c) d += (q[i + c] - pts[pts.size() - dim + c]) * (q[i + c] - pts[pts.size() - dim + c]);
    if (pts.empty() || std::sqrt(d) > tol) pts.insert(pts.end(), q.begin() + static_cast<long>(i), q.begin() + static_cast<long>(i) + dim);
  }
  int n = static_cast<int>(pts.size()) / dim;
  if (n < 2) return false;
  // The pointer returned refers to the storage of out, so t0, t1 and seam must live until
  // interpolate has run. A zero vector counts as no tangent.
  auto unit = [&](const double* v, std::vector<double>& out) -> const double* {
    if (!v) return nullptr;
    double len = 0.0;
    for (int c = 0; c < dim; ++c) len += v[c] * v[c];
    len = std::sqrt(len);
    if (len == 0.0) return nullptr;
    out.assign(v, v + dim);
    for (double& x : out) x /= len;
    return out.data();
  };
  std::vector<double> t0, t1, seam;
  const double* s = unit(startTangent, t0);
  const double* e = unit(endTangent, t1);
  // A closed run gets one tangent across the seam, from neighbour to neighbour.
  double gap = 0.0;
  for (int c = 0; c < dim; ++c) gap += std::fabs(pts[c] - pts[(n - 1) * dim + c]);
  // For the closed square (0,0) (1,0) (1,1) (0,1) (0,0) the tangent runs along (1,0) - (0,1) =
  // (1,-1). If both neighbours coincide, unit returns null and the ends stay straight.
  if (!s && !e && n > 3 && gap <= tol) {
    std::vector<double> across(dim);
    for (int c = 0; c < dim; ++c) across[c] = pts[dim + c] - pts[(n - 2) * dim + c];
    s = e = unit(across.data(), seam);
  }
  degree = 3;
  weights.clear();
  return interpolate(pts, dim, s, e, knots, points);
}

std::vector<double> Definition::homogeneous() const {
  const int n = count(), hd = dim + 1;
  std::vector<double> h(static_cast<size_t>(n) * hd);
  for (int i = 0; i < n; ++i) {
    const double w = weights.empty() ? 1.0 : weights[i];
    for (int c = 0; c < dim; ++c) h[i * hd + c] = points[i * dim + c] * w;
    h[i * hd + dim] = w;
  }
  return h;
}

// With rational false the weights are discarded without dividing, so the caller must know that
// they are all 1.
void Definition::setHomogeneous(const std::vector<double>& h, bool rational) {
  const int hd = dim + 1, n = static_cast<int>(h.size()) / hd;
  points.assign(static_cast<size_t>(n) * dim, 0.0);
  weights.clear();
  for (int i = 0; i < n; ++i) {
    const double w = h[i * hd + dim];
    for (int c = 0; c < dim; ++c) points[i * dim + c] = rational ? h[i * hd + c] / w : h[i * hd + c];
    if (rational) weights.push_back(w);
  }
}

namespace {

// Boehm's knot insertion, once, on homogeneous control points (hd
// coordinates each): the curve stays the same.
void insertKnot(int p, double u, std::vector<double>& U, std::vector<double>& H, int hd) {
  const int n = static_cast<int>(H.size()) / hd;
  const int k = findSpan(n, p, u, U);
  std::vector<double> Q(static_cast<size_t>(n + 1) * hd);
  for (int i = 0; i <= n; ++i)
    for (int c = 0; c < hd; ++c) {
      if (i <= k - p) {
        Q[i * hd + c] = H[i * hd + c];
      } else if (i > k) {
        Q[i * hd + c] = H[(i - 1) * hd + c];
      } else {
        // The divisor is positive for u within the range, since U[i] <= U[k] < U[k + 1] <= U[i +
        // p]. For a cubic on 0 0 0 0 1 1 1 1 and u = 0.5, a is 0.5 for i = 1 to 3, so the new
        // points are midpoints of neighbours.
        const double a = (u - U[i]) / (U[i + p] - U[i]);
        Q[i * hd + c] = a * H[i * hd + c] + (1.0 - a) * H[(i - 1) * hd + c];
      }
    }
  U.insert(U.begin() + k + 1, u);
  H = std::move(Q);
}

// Inserts u (taken as a knot it lies within eps of) until it occurs at
// least p times; returns the knot value used.
double raiseKnot(int p, double u, double eps, std::vector<double>& U, std::vector<double>& H, int hd) {
  // Snapping to a nearby knot avoids a sliver of a span and lets the exact comparison in count
  // find the copies.
  for (double knot : U)
    if (std::fabs(knot - u) <= eps) u = knot;
  int multiplicity = static_cast<int>(std::count(U.begin(), U.end(), u));
  for (; multiplicity < p; ++multiplicity) insertKnot(p, u, U, H, hd);
  return u;
}

}  // namespace

Definition Definition::segment(double from, double to) const {
  Definition out;
  out.degree = degree;
  out.dim = dim;
  if (!isValid() || !(from < to)) return out;
  const int hd = dim + 1, p = degree;
  std::vector<double> U = knots, H = homogeneous();
  const double eps = 1e-10 * (1.0 + std::fabs(U.back() - U.front()));
  from = raiseKnot(p, from, eps, U, H, hd);
  to = raiseKnot(p, to, eps, U, H, hd);
  // Both ends may have snapped to the same knot, so the order is tested again; out is still
  // without points and therefore invalid.
  if (!(from < to)) return out;
  // The last p copies of `from` and the first p of `to` bound the piece;
  // the control point before the first copy of those is where it starts.
  const int lastFrom = static_cast<int>(std::upper_bound(U.begin(), U.end(), from) - U.begin()) - 1;
  const int firstTo = static_cast<int>(std::lower_bound(U.begin(), U.end(), to) - U.begin());
  // Cutting a cubic on 0 0 0 0 1 1 1 1 at 0.5 to 1 gives three copies of 0.5 at indices 4 to 6, so
  // begin is 4 and firstTo 7. The piece gets knots 0.5 and 1 four times each and control points 3
  // to 6.
  const int begin = lastFrom - p + 1;
  out.knots.push_back(from);
  out.knots.insert(out.knots.end(), U.begin() + begin, U.begin() + firstTo + p);
  out.knots.push_back(to);
  std::vector<double> piece(H.begin() + static_cast<long>(begin - 1) * hd, H.begin() + static_cast<long>(firstTo) * hd);
  out.setHomogeneous(piece, !weights.empty());
  return out;
}

bool Definition::join(const Definition& next) {
  if (!isValid() || !next.isValid() || next.degree != degree || next.dim != dim) return false;
  const int p = degree, hd = dim + 1;
  const auto fullAtEnd = [p](const std::vector<double>& U, bool atStart) {
    for (int i = 1; i <= p; ++i)
      if ((atStart ? U[i] != U[0] : U[U.size() - 1 - i] != U.back())) return false;
    return true;
  };
  if (!fullAtEnd(knots, false) || !fullAtEnd(next.knots, true)) return false;
  std::vector<double> H = homogeneous(), G = next.homogeneous();
  // A rational curve is the same with all its weights scaled: the two meet
  // with one weight.
  const double scale = H.back() / G[dim];
  // If this curve ends at 5 and next runs from 2 to 4, the shift is 3 and the joined curve ends at
  // 7.
  const double shift = knots.back() - next.knots.front();
  // The first control point of next is skipped as equal to the last one of this curve; that they
  // meet is not checked here.
  H.insert(H.end(), G.begin() + hd, G.end());
  for (size_t i = H.size() - (G.size() - hd); i < H.size(); ++i) H[i] *= scale;
  // The joint keeps p copies of its knot, one from this curve dropped and p + 1 from next skipped,
  // so the knot count stays at control points + p + 1.
  knots.pop_back();
  for (size_t i = static_cast<size_t>(p) + 1; i < next.knots.size(); ++i) knots.push_back(next.knots[i] + shift);
  setHomogeneous(H, !weights.empty() || !next.weights.empty());
  periodic = false;
  return true;
}

}  // namespace AcGeNurbs
