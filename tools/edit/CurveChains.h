#pragma once
// Strings curves whose ends meet into chains and lays each chain out as one polyline path: plane geometry
// over the vertex lists of the curves, in the order the caller lists them, with no drawing access.
#include <functional>
#include <vector>

#include "ge/point3d.h"
#include "rx/array.h"

// A curve as a polyline path: its vertices in order and one bulge per vertex (the bulge of the segment
// that starts there, as lightweight polylines keep it; the last entry is 0). A curve with fewer than two
// vertices never touches anything.
struct CurvePath {
  AcArray<AcGePoint3d> points;
  AcArray<double> bulges;
};

// A chain of two or more curves: their indices in joining order and the path they make together.
struct CurveChain {
  std::vector<int> curves;
  AcArray<AcGePoint3d> points;
  AcArray<double> bulges;
  bool closed = false;
};

// Ends closer than this (a 3D distance) touch; repeated path points closer than this are merged.
inline constexpr double kCurveTouchDistance = 1e-6;

// Joins the curves into chains, in the order the chains are made.
// The head of each chain is the first curve left whose first or last vertex coincides (within the global
// point tolerance) with no vertex of any other curve left; failing that, the first curve left with two
// vertices, else the first curve left. The chain then grows from its open end: while it is the head alone,
// from either end of the head (the head is turned round when the chain goes on from its first vertex),
// afterwards from the end of the path only. The curve taken next is the first of those touching that end in
// the search order: from the list position of the curve taken last (the start of the list for a new chain),
// windows of up to 100 curves alternately backwards and forwards. A chain is closed when its path returns to
// its first point. Chains of one curve, and chains whose path shrinks to a single point, are not listed; their
// curves take part in no other chain. `onCurveTaken` is called once for every curve taken into a chain,
// heads included.
std::vector<CurveChain> JoinCurvesIntoChains(const std::vector<CurvePath>& curves,
                                             const std::function<void()>& onCurveTaken = {});

// The path run backwards: the points in reverse order, each bulge moved to the segment's new start vertex
// with its sign changed (a counter-clockwise arc run backwards turns clockwise), and a last 0.
void ReversePath(AcArray<AcGePoint3d>& points, AcArray<double>& bulges);
