#pragma once
// The outline of a tree's shadow: a crescent on the side of the crown that
// faces the shadow direction, bounded by the crown's half circle A→B and two
// outer arcs B→T and T→A that meet at the tip T.
#include "ge/point3d.h"

struct ShadowOutline {
  AcGePoint3d a, b, t;  // z 0
  double bulgeAB = 0;   // ±1: the half circle that faces T
  double bulgeBT = 0;   // the two outer arcs take one bulge, bending away from the centre
  double bulgeTA = 0;
};

// The crescent of a crown of radius r about `centre` for the shadow direction `angle` (radians from the X axis);
// the tip lies r × (1 + overhang) from the centre.
ShadowOutline TreeShadowOutline(AcGePoint3d centre, double r, double angle, double overhang);
