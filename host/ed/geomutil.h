#pragma once
// Plane geometry on ads points and the host's text forms of distances and
// angles. Angles are radians, counter-clockwise from the x axis.
#include <cstddef>

#include "rx/resbuf.h"

ads_real acutAngle(const ads_point pt1, const ads_point pt2);
ads_real acutDistance(const ads_point pt1, const ads_point pt2);
void acutPolar(const ads_point pt, ads_real angle, ads_real dist, ads_point result);
// Where the line from1-to1 meets the line from2-to2 in the XY plane, z taken
// along the first line. teston non-zero: only within both segments. RTNONE
// for parallel lines or no meeting on the segments.
int acdbInters(const ads_point from1, const ads_point to1, const ads_point from2, const ads_point to2, int teston,
               ads_point result);

// unit: 1 scientific, 2 decimal (-1: LUNITS); prec: decimals (-1: LUPREC).
// Other units give RTERROR. Buffers without a size hold 132 characters.
int acdbRToS(ads_real val, int unit, int prec, ACHAR* str);
int acdbRToS(ads_real val, int unit, int prec, ACHAR* str, size_t bufLen);
// unit: 0 degrees, 1 degrees/minutes/seconds, 2 grads, 3 radians (-1:
// AUNITS); prec: decimals (-1: AUPREC).
int acdbAngToS(ads_real val, int unit, int prec, ACHAR* str);
int acdbAngToS(ads_real val, int unit, int prec, ACHAR* str, size_t bufLen);
int acdbAngToF(const ACHAR* str, int unit, ads_real* v);
