#include "ge/nurbs_core.h"

#include <algorithm>
#include <cmath>

namespace AcGeNurbs {

int findSpan(int count, int p, double u, const std::vector<double>& U) {
  int n = count - 1;
  if (u >= U[n + 1]) {
    // The last non-empty span.
    int s = n;
    while (s > p && U[s] == U[n + 1]) --s;
    return s;
  }
  if (u <= U[p]) {
    int s = p;
    while (s < n && U[s + 1] <= u) ++s;
    return s;
  }
  int lo = p, hi = n + 1;
  while (hi - lo > 1) {
    int mid = (lo + hi) / 2;
    if (u < U[mid]) hi = mid; else lo = mid;
  }
  return lo;
}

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
      ndu[j][r] = right[r + 1] + left[j - r];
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
    int s1 = 0, s2 = 1;
    a[0][0] = 1.0;
    for (int k = 1; k <= nd; ++k) {
      double d = 0.0;
      int rk = r - k, pk = p - k;
      if (r >= k) {
        a[s2][0] = ndu[pk + 1][rk] == 0.0 ? 0.0 : a[s1][0] / ndu[pk + 1][rk];
        d = a[s2][0] * ndu[rk][pk];
      }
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
  auto at = [&](int i, int j) -> double& { return band[i * width + (j - i + h)]; };
  for (int k = 0; k < n; ++k) {
    double pivot = at(k, k);
    if (std::fabs(pivot) < 1e-300) return false;
    for (int i = k + 1; i <= std::min(n - 1, k + h); ++i) {
      double f = at(i, k) / pivot;
      if (f == 0.0) continue;
      for (int j = k; j <= std::min(n - 1, k + h); ++j) at(i, j) -= f * at(k, j);
      for (int c = 0; c < dim; ++c) rhs[i * dim + c] -= f * rhs[k * dim + c];
    }
  }
  for (int k = n - 1; k >= 0; --k) {
    for (int j = k + 1; j <= std::min(n - 1, k + h); ++j)
      for (int c = 0; c < dim; ++c) rhs[k * dim + c] -= at(k, j) * rhs[j * dim + c];
    for (int c = 0; c < dim; ++c) rhs[k * dim + c] /= at(k, k);
  }
  return true;
}

}  // namespace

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
  setRow(1, ub.front(), t0 ? 1 : 2, t0);
  for (int k = 1; k < nq - 1; ++k) setRow(k + 1, ub[k], 0, &Q[k * dim]);
  setRow(n - 2, ub.back(), t1 ? 1 : 2, t1);
  setRow(n - 1, ub.back(), 0, &Q[(nq - 1) * dim]);
  if (!solveBand(n, h, band, rhs, dim)) return false;
  P = rhs;
  return true;
}

}  // namespace AcGeNurbs

namespace AcGeNurbs {

std::vector<double> Definition::breaks() const {
  std::vector<double> out;
  if (!isValid()) return out;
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

bool Definition::fit(std::vector<double> q, const double* startTangent, const double* endTangent, double tol) {
  // Drop repeated points.
  std::vector<double> pts;
  for (size_t i = 0; i + dim <= q.size(); i += dim) {
    double d = 0.0;
    if (!pts.empty())
      for (int c = 0; c < dim; ++c) d += (q[i + c] - pts[pts.size() - dim + c]) * (q[i + c] - pts[pts.size() - dim + c]);
    if (pts.empty() || std::sqrt(d) > tol) pts.insert(pts.end(), q.begin() + static_cast<long>(i), q.begin() + static_cast<long>(i) + dim);
  }
  int n = static_cast<int>(pts.size()) / dim;
  if (n < 2) return false;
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
  if (!s && !e && n > 3 && gap <= tol) {
    std::vector<double> across(dim);
    for (int c = 0; c < dim; ++c) across[c] = pts[dim + c] - pts[(n - 2) * dim + c];
    s = e = unit(across.data(), seam);
  }
  degree = 3;
  weights.clear();
  return interpolate(pts, dim, s, e, knots, points);
}

}  // namespace AcGeNurbs
