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
// The leading decimal number of a text ("25m" is 25, "0x10" is 0), as
// prompts that read a number from typed text take it: 0 when the text
// starts with no number or with one that is not finite.
double leadingNumber(const std::wstring& text);
// Its leading integer ("2.5" is 2), 0 when there is none.
long leadingInteger(const std::wstring& text);
// A missing z is the current elevation; a relative z is the last point's
// plus the given one.
std::optional<AcGePoint3d> parsePoint(const std::wstring& text, const AcGePoint3d& lastPoint, double elevation = 0.0);
}  // namespace korvel
