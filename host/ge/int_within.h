#pragma once
// A computed double taken as an integer inside a range. Converting a NaN, an
// infinity or a value beyond the integer's range is undefined, and a count of
// steps worked out from a sweep or a length (or a pixel from a coordinate)
// can be any of them when the drawing holds a damaged value; so every such
// value is turned into an integer here, never by a bare cast.
namespace korvel {

// `value`, already rounded as the caller needs, as an int in [lo, hi]: lo for
// a value below lo and for NaN, hi for one above hi.
inline int intWithin(double value, int lo, int hi) {
  if (!(value > lo)) return lo;
  if (!(value < hi)) return hi;
  return static_cast<int>(value);
}

}  // namespace korvel
