#include "db/color.h"

#include <cmath>

namespace {

Adesk::UInt32 packRgb(double r, double g, double b) {
  auto c = [](double v) { return static_cast<Adesk::UInt32>(std::lround(std::fmin(std::fmax(v, 0.0), 255.0))); };
  return c(r) << 16 | c(g) << 8 | c(b);
}

// The standard palette: nine named colours, 24 hues in steps of 15° with five
// brightness levels each in full and half saturation, and six greys.
Adesk::UInt32 paletteColor(int index) {
  static const Adesk::UInt32 named[10] = {0x000000, 0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF,
                                          0x0000FF, 0xFF00FF, 0xFFFFFF, 0x808080, 0xC0C0C0};
  if (index >= 0 && index <= 9) return named[index];
  if (index >= 250) {
    static const Adesk::UInt32 greys[6] = {0x333333, 0x5B5B5B, 0x848484, 0xADADAD, 0xD6D6D6, 0xFFFFFF};
    return greys[index - 250];
  }
  static const double levels[5] = {255.0, 165.0, 127.0, 76.0, 38.0};
  double hue = (index / 10 - 1) * 15.0;
  double value = levels[(index % 10) / 2];
  double saturation = (index % 2) ? 0.5 : 1.0;
  double h = hue / 60.0;
  double c = value * saturation;
  double x = c * (1.0 - std::fabs(std::fmod(h, 2.0) - 1.0));
  double m = value - c;
  double r = 0, g = 0, b = 0;
  switch (static_cast<int>(h) % 6) {
    case 0: r = c; g = x; break;
    case 1: r = x; g = c; break;
    case 2: g = c; b = x; break;
    case 3: g = x; b = c; break;
    case 4: r = x; b = c; break;
    default: r = c; b = x; break;
  }
  return packRgb(r + m, g + m, b + m);
}

}  // namespace

Adesk::UInt32 AcCmColor::indexToRgb(Adesk::UInt16 index) {
  if (index < 1 || index > 255) return 0xFFFFFF;
  return paletteColor(index);
}

Adesk::UInt16 AcCmColor::nearestIndex(Adesk::UInt32 rgb) {
  int best = 7;
  long bestDistance = -1;
  for (int i = 1; i <= 255; ++i) {
    Adesk::UInt32 p = paletteColor(i);
    long dr = static_cast<long>((p >> 16) & 0xFF) - static_cast<long>((rgb >> 16) & 0xFF);
    long dg = static_cast<long>((p >> 8) & 0xFF) - static_cast<long>((rgb >> 8) & 0xFF);
    long db = static_cast<long>(p & 0xFF) - static_cast<long>(rgb & 0xFF);
    long d = dr * dr + dg * dg + db * db;
    if (bestDistance < 0 || d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return static_cast<Adesk::UInt16>(best);
}

Adesk::UInt16 AcCmColor::colorIndex() const {
  switch (colorMethod()) {
    case AcCm::kByLayer:
      return 256;
    case AcCm::kByBlock:
      return 0;
    case AcCm::kByACI:
      return static_cast<Adesk::UInt16>(value_ & 0xFF);
    case AcCm::kByColor:
      return index_ ? index_ : nearestIndex(value_ & 0xFFFFFF);
    case AcCm::kForeground:
      return 7;
    default:
      return 7;
  }
}

bool AcCmColor::setColorIndex(Adesk::UInt16 index) {
  if (index == 256) {
    setByLayer();
    return true;
  }
  if (index == 0) {
    setByBlock();
    return true;
  }
  if (index > 255) return false;
  set(static_cast<Adesk::UInt32>(AcCm::kByACI) << 24 | index);
  return true;
}

void AcCmColor::setRGB(Adesk::UInt8 red, Adesk::UInt8 green, Adesk::UInt8 blue) {
  set(static_cast<Adesk::UInt32>(AcCm::kByColor) << 24 | static_cast<Adesk::UInt32>(red) << 16 |
      static_cast<Adesk::UInt32>(green) << 8 | blue);
}

void AcCmColor::setTrueColor(Adesk::UInt32 rgb, Adesk::UInt16 index) {
  set(static_cast<Adesk::UInt32>(AcCm::kByColor) << 24 | (rgb & 0xFFFFFF));
  if (index >= 1 && index <= 255) index_ = static_cast<Adesk::UInt8>(index);
}

Adesk::UInt32 AcCmColor::rgb() const {
  if (isByColor()) return value_ & 0xFFFFFF;
  Adesk::UInt16 index = colorIndex();
  return (index >= 1 && index <= 255) ? paletteColor(index) : 0xFFFFFF;
}

Adesk::UInt8 AcCmColor::red() const { return static_cast<Adesk::UInt8>(rgb() >> 16); }
Adesk::UInt8 AcCmColor::green() const { return static_cast<Adesk::UInt8>(rgb() >> 8); }
Adesk::UInt8 AcCmColor::blue() const { return static_cast<Adesk::UInt8>(rgb()); }

void AcCmColor::setColor(Adesk::UInt32 packed) {
  switch (packed >> 24) {
    case AcCm::kByLayer:
      setByLayer();
      return;
    case AcCm::kByBlock:
      setByBlock();
      return;
    case AcCm::kByACI:
      if (!setColorIndex(static_cast<Adesk::UInt16>(packed & 0xFF)) || (packed & 0xFF) == 0) setByBlock();
      return;
    case AcCm::kByColor:
    case AcCm::kByPen:
    case AcCm::kForeground:
    case AcCm::kNone:
      set(packed);
      return;
    default:
      setByLayer();
  }
}
