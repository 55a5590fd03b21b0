#pragma once
// Reading what the user typed: numbers, integers and points in the host's
// notation. Points are x,y or x,y,z; @dx,dy[,dz] is relative to the last
// point; dist<angle and @dist<angle are polar, the angle in degrees.
#include <optional>
#include <string>

#include "ge/point3d.h"

namespace korvel {
std::wstring trim(const std::wstring& text);
std::optional<double> parseNumber(const std::wstring& text);
std::optional<long> parseInteger(const std::wstring& text);
// A missing z is the current elevation; a relative z is the last point's
// plus the given one.
std::optional<AcGePoint3d> parsePoint(const std::wstring& text, const AcGePoint3d& lastPoint, double elevation = 0.0);
}  // namespace korvel
