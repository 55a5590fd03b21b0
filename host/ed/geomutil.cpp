#include "ed/geomutil.h"

#include <cmath>
#include <cwchar>
#include <numbers>
#include <regex>
#include <string>

#include "ed/inputparse.h"
#include "ed/sysvars.h"
#include "ui/cstring.h"

namespace {

constexpr size_t kDefaultBuffer = 132;

int copyOut(const std::wstring& text, ACHAR* out, size_t bufLen) {
  if (!out || bufLen == 0) return RTERROR;
  if (text.size() >= bufLen) return RTERROR;
  std::wmemcpy(out, text.c_str(), text.size() + 1);
  return RTNORM;
}

double degreesOf(double radians) {
  double twoPi = 2 * std::numbers::pi;
  double a = std::fmod(radians, twoPi);
  if (a < 0) a += twoPi;
  return a * 180.0 / std::numbers::pi;
}

// Degrees, minutes and seconds: precision 0 whole degrees, 1-2 adds
// minutes, 3-4 seconds, more adds decimals to the seconds.
std::wstring dmsText(double radians, int prec) {
  double deg = degreesOf(radians);
  if (prec <= 0) return korvelFormat(L"%.0fd", deg);
  if (prec <= 2) {
    long totalMinutes = std::lround(deg * 60.0);
    return korvelFormat(L"%ldd%ld'", totalMinutes / 60, totalMinutes % 60);
  }
  int decimals = prec > 4 ? prec - 4 : 0;
  double scale = std::pow(10.0, decimals);
  double totalSeconds = std::round(deg * 3600.0 * scale) / scale;
  long d = static_cast<long>(totalSeconds / 3600.0);
  long m = static_cast<long>((totalSeconds - d * 3600.0) / 60.0);
  double s = totalSeconds - d * 3600.0 - m * 60.0;
  return korvelFormat(L"%ldd%ld'%.*f\"", d, m, decimals, s);
}

}  // namespace

ads_real acutAngle(const ads_point pt1, const ads_point pt2) {
  double a = std::atan2(pt2[1] - pt1[1], pt2[0] - pt1[0]);
  return a < 0 ? a + 2 * std::numbers::pi : a;
}

ads_real acutDistance(const ads_point pt1, const ads_point pt2) {
  return std::sqrt((pt2[0] - pt1[0]) * (pt2[0] - pt1[0]) + (pt2[1] - pt1[1]) * (pt2[1] - pt1[1]) +
                   (pt2[2] - pt1[2]) * (pt2[2] - pt1[2]));
}

void acutPolar(const ads_point pt, ads_real angle, ads_real dist, ads_point result) {
  double x = pt[0] + dist * std::cos(angle);
  double y = pt[1] + dist * std::sin(angle);
  result[0] = x;
  result[1] = y;
  result[2] = pt[2];
}

int acdbInters(const ads_point from1, const ads_point to1, const ads_point from2, const ads_point to2, int teston,
               ads_point result) {
  double d1x = to1[0] - from1[0], d1y = to1[1] - from1[1];
  double d2x = to2[0] - from2[0], d2y = to2[1] - from2[1];
  double cross = d1x * d2y - d1y * d2x;
  double scale = std::hypot(d1x, d1y) * std::hypot(d2x, d2y);
  if (scale == 0.0 || std::fabs(cross) <= 1e-10 * scale) return RTNONE;
  double ex = from2[0] - from1[0], ey = from2[1] - from1[1];
  double t = (ex * d2y - ey * d2x) / cross;
  double u = (ex * d1y - ey * d1x) / cross;
  constexpr double kOn = 1e-10;
  if (teston && (t < -kOn || t > 1 + kOn || u < -kOn || u > 1 + kOn)) return RTNONE;
  result[0] = from1[0] + t * d1x;
  result[1] = from1[1] + t * d1y;
  result[2] = from1[2] + t * (to1[2] - from1[2]);
  return RTNORM;
}

int acdbRToS(ads_real val, int unit, int prec, ACHAR* str, size_t bufLen) {
  if (unit == -1) unit = korvel::sysVarShort(L"LUNITS");
  if (prec == -1) prec = korvel::sysVarShort(L"LUPREC");
  if (prec < 0 || prec > 16) return RTERROR;
  if (unit == 1) return copyOut(korvelFormat(L"%.*E", prec, val), str, bufLen);
  if (unit == 2) return copyOut(korvelFormat(L"%.*f", prec, val), str, bufLen);
  return RTERROR;
}

int acdbRToS(ads_real val, int unit, int prec, ACHAR* str) { return acdbRToS(val, unit, prec, str, kDefaultBuffer); }

int acdbAngToS(ads_real val, int unit, int prec, ACHAR* str, size_t bufLen) {
  if (unit == -1) unit = korvel::sysVarShort(L"AUNITS");
  if (prec == -1) prec = korvel::sysVarShort(L"AUPREC");
  if (prec < 0 || prec > 16) return RTERROR;
  switch (unit) {
    case 0:
      return copyOut(korvelFormat(L"%.*f", prec, degreesOf(val)), str, bufLen);
    case 1:
      return copyOut(dmsText(val, prec), str, bufLen);
    case 2:
      return copyOut(korvelFormat(L"%.*fg", prec, degreesOf(val) * 400.0 / 360.0), str, bufLen);
    case 3:
      return copyOut(korvelFormat(L"%.*fr", prec, degreesOf(val) * std::numbers::pi / 180.0), str, bufLen);
    default:
      return RTERROR;
  }
}

int acdbAngToS(ads_real val, int unit, int prec, ACHAR* str) { return acdbAngToS(val, unit, prec, str, kDefaultBuffer); }

int acdbAngToF(const ACHAR* str, int unit, ads_real* v) {
  if (!str || !v) return RTERROR;
  if (unit == -1) unit = korvel::sysVarShort(L"AUNITS");
  std::wstring text = korvel::trim(str);
  double degrees = 0.0;
  if (unit == 1) {
    static const std::wregex dms(LR"re((\d+(?:\.\d*)?)d(?:(\d+(?:\.\d*)?)')?(?:(\d+(?:\.\d*)?)")?)re");
    std::wsmatch m;
    if (!std::regex_match(text, m, dms)) return RTERROR;
    degrees = std::stod(m[1].str()) + (m[2].matched ? std::stod(m[2].str()) / 60.0 : 0.0) +
              (m[3].matched ? std::stod(m[3].str()) / 3600.0 : 0.0);
  } else {
    std::wstring number = text;
    wchar_t suffix = unit == 2 ? L'g' : unit == 3 ? L'r' : 0;
    if (suffix && !number.empty() && (number.back() == suffix || number.back() == suffix - 32)) number.pop_back();
    auto n = korvel::parseNumber(number);
    if (!n || unit < 0 || unit > 3) return RTERROR;
    degrees = unit == 0 ? *n : unit == 2 ? *n * 360.0 / 400.0 : *n * 180.0 / std::numbers::pi;
  }
  *v = degrees * std::numbers::pi / 180.0;
  return RTNORM;
}
