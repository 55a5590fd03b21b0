#pragma once
// AcCmTransparency: how much of what lies under an entity shows through it,
// by layer, by block or as an alpha of its own (0 shows all of what lies
// under it, 255 none), packed as drawing files hold it: the method in the
// top byte, the alpha in the lowest.
#include "rx/types.h"

class AcCmTransparency {
 public:
  enum transparencyMethod { kByLayer = 0, kByBlock = 1, kByAlpha = 2, kErrorValue = 3 };

  AcCmTransparency() = default;
  // A value as group 440 of an entity, or an AcCmTransparency xdata item
  // of a layer, holds it (0 is by layer).
  explicit AcCmTransparency(Adesk::UInt32 packed) : value_(packed) {}

  transparencyMethod method() const {
    const Adesk::UInt32 method = value_ >> 24;
    return method <= kByAlpha ? static_cast<transparencyMethod>(method) : kErrorValue;
  }
  bool isByLayer() const { return method() == kByLayer; }
  bool isByBlock() const { return method() == kByBlock; }
  bool isByAlpha() const { return method() == kByAlpha; }
  Adesk::UInt8 alpha() const { return static_cast<Adesk::UInt8>(value_ & 0xff); }

 private:
  Adesk::UInt32 value_ = 0;
};
