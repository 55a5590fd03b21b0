#pragma once
// A computed double taken as an integer inside a range. Converting a NaN, an
// infinity or a value beyond the integer's range is undefined, and a count of
// steps worked out from a sweep or a length (or a pixel from a coordinate)
// can be any of them when the drawing holds a damaged value; so every such
// value is turned into an integer here, never by a bare cast.
namespace korvel {

// `value`, already rounded as the caller needs, as an integer in [lo, hi]:
// lo for a value below lo and for NaN, hi for one above hi.
template <typename Integer>
Integer integerWithin(double value, Integer lo, Integer hi) {
  if (!(value > static_cast<double>(lo))) return lo;
  if (!(value < static_cast<double>(hi))) return hi;
  return static_cast<Integer>(value);
}

}  // namespace korvel
