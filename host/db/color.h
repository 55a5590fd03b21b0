#pragma once
// AcCmColor: an entity's or layer's colour, by layer, by block, by colour
// index (1 to 255) or as a true colour (RGB).
#include "rx/types.h"

namespace AcCm {
enum ColorMethod { kByLayer = 0xC0, kByBlock = 0xC1, kByColor = 0xC2, kByACI = 0xC3, kByPen = 0xC4,
                   kForeground = 0xC5, kNone = 0xC8 };
}

class AcCmColor {
 public:
  AcCmColor() = default;

  AcCm::ColorMethod colorMethod() const { return static_cast<AcCm::ColorMethod>(value_ >> 24); }
  bool isByLayer() const { return colorMethod() == AcCm::kByLayer; }
  bool isByBlock() const { return colorMethod() == AcCm::kByBlock; }
  bool isByACI() const { return colorMethod() == AcCm::kByACI; }
  bool isByColor() const { return colorMethod() == AcCm::kByColor; }
  bool isNone() const { return colorMethod() == AcCm::kNone; }

  // 256 for by layer, 0 for by block; a true colour gives the index kept
  // beside it, else its nearest index.
  Adesk::UInt16 colorIndex() const;
  // 0 sets by block, 256 by layer; other values outside 1..255 are refused.
  bool setColorIndex(Adesk::UInt16 index);
  void setByLayer() { set(static_cast<Adesk::UInt32>(AcCm::kByLayer) << 24 | 256); }
  void setByBlock() { set(static_cast<Adesk::UInt32>(AcCm::kByBlock) << 24); }
  // A true colour; where only an index can be shown, its nearest index.
  void setRGB(Adesk::UInt8 red, Adesk::UInt8 green, Adesk::UInt8 blue);
  // A true colour (0x00RRGGBB) as drawing files give it, with the index
  // their writer chose for it (1..255; another value: the nearest index).
  void setTrueColor(Adesk::UInt32 rgb, Adesk::UInt16 index);
  Adesk::UInt8 red() const;
  Adesk::UInt8 green() const;
  Adesk::UInt8 blue() const;
  // 0x00RRGGBB of the colour as shown (index colours through the standard palette).
  Adesk::UInt32 rgb() const;

  // The packed value: method in the top byte, then index or RGB.
  Adesk::UInt32 color() const { return value_; }
  void setColor(Adesk::UInt32 packed);
  // The same colour method and value, shown by the same index.
  bool operator==(const AcCmColor& other) const {
    return value_ == other.value_ && (index_ == other.index_ || colorIndex() == other.colorIndex());
  }

  static AcCmColor fromIndex(Adesk::UInt16 index) {
    AcCmColor c;
    c.setColorIndex(index);
    return c;
  }
  // The palette colour of an index colour (1..255), as 0x00RRGGBB.
  static Adesk::UInt32 indexToRgb(Adesk::UInt16 index);
  static Adesk::UInt16 nearestIndex(Adesk::UInt32 rgb);

 private:
  void set(Adesk::UInt32 packed) {
    value_ = packed;
    index_ = 0;
  }

  Adesk::UInt32 value_ = static_cast<Adesk::UInt32>(AcCm::kByLayer) << 24 | 256;
  // The index of a true colour given with it; 0 for none.
  Adesk::UInt8 index_ = 0;
};
