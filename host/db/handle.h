#pragma once
// A database object's handle: a 64-bit number, unique within its database and
// kept across save and load. Drawing records store it as hexadecimal text.
#include <cstddef>
#include <functional>

#include "rx/types.h"

class AcDbHandle {
 public:
  constexpr AcDbHandle() = default;
  constexpr AcDbHandle(Adesk::UInt64 value) : value_(value) {}
  // Parses hexadecimal text ("1F", "0x1F" is refused); invalid text gives the null handle.
  explicit AcDbHandle(const ACHAR* hex);

  bool isNull() const { return value_ == 0; }
  void setNull() { value_ = 0; }
  Adesk::UInt64 value() const { return value_; }
  operator Adesk::UInt64() const { return value_; }
  AcDbHandle& operator++() {
    ++value_;
    return *this;
  }
  bool operator==(const AcDbHandle&) const = default;
  auto operator<=>(const AcDbHandle&) const = default;

  // Upper-case hexadecimal without leading zeros ("0" for null). The buffer
  // must hold at least 17 characters; `size` limits what is written.
  void getIntoAsciiBuffer(ACHAR* buffer, size_t size = 17) const;
  // Parses hexadecimal text into `out`; false (and `out` untouched) when the text is not a handle.
  static bool fromHex(const ACHAR* hex, AcDbHandle& out);
  static bool fromHex(const char* hex, size_t length, AcDbHandle& out);

 private:
  Adesk::UInt64 value_ = 0;
};

template <>
struct std::hash<AcDbHandle> {
  size_t operator()(const AcDbHandle& h) const noexcept { return std::hash<Adesk::UInt64>()(h.value()); }
};
