/*
 * Turns the groups of a binary DXF file into DXF text, a line for the code and a line for its
 * value. The code alone decides the form and length of the value after it, and each read moves one
 * shared position forward. A wrong form for one code would therefore misplace every group after
 * it. A file that ends inside a group stops the conversion, with the byte where that group began.
 */
#include "dxf/dxfbinary.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "dxf/dxftext.h"

namespace korvel::dxf {

namespace {

enum class Value { kText, kReal, kInt16, kInt32, kInt64, kByte, kData };

// The ranges do not overlap. A code in none of them is read as text up to a null byte.
Value valueOf(int code) {
  if (code == 1004 || (code >= 310 && code <= 319)) return Value::kData;
  if ((code >= 10 && code <= 59) || (code >= 110 && code <= 149) || (code >= 210 && code <= 239) ||
      (code >= 460 && code <= 469) || (code >= 1010 && code <= 1059))
    return Value::kReal;
  if ((code >= 60 && code <= 79) || (code >= 170 && code <= 179) || (code >= 270 && code <= 289) ||
      (code >= 370 && code <= 389) || (code >= 400 && code <= 409) || (code >= 1060 && code <= 1070))
    return Value::kInt16;
  if ((code >= 90 && code <= 99) || (code >= 420 && code <= 429) || (code >= 440 && code <= 459) || code == 1071)
    return Value::kInt32;
  if (code >= 160 && code <= 169) return Value::kInt64;
  if (code >= 290 && code <= 299) return Value::kByte;
  return Value::kText;
}

class BinaryReader {
 public:
  // Skips the sentinel without checking it. After it, a file with two-byte codes goes on 00 00
  // 'S', one with one-byte codes 00 'S'.
  explicit BinaryReader(std::string_view bytes) : bytes_(bytes), at_(kBinaryDxfSentinel.size()) {
    // The first group is "0 SECTION": its code takes two bytes when the
    // byte after the first is null.
    wideCodes_ = bytes_.size() > at_ + 1 && bytes_[at_ + 1] == '\0';
  }

  bool run(std::string& text, std::wstring& error) {
    text.reserve(bytes_.size() * 2);
    while (at_ < bytes_.size()) {
      const size_t start = at_;
      int code = 0;
      // Taken before value() appends the code, so that the test for EOF below sees both lines of
      // the group.
      const size_t valueAt = text.size();
      if (!readCode(code) || !value(code, text)) {
        error = L"byte " + std::to_wstring(start) + L": the binary file ends inside a group";
        return false;
      }
      // What may follow the end of the file's groups is no group.
      if (code == 0 && std::string_view(text).substr(valueAt) == "0\nEOF\n") break;
    }
    return true;
  }

 private:
  template <typename T>
  bool number(T& out) {
    // The position never passes the end inside the loop, so this subtraction cannot wrap.
    if (bytes_.size() - at_ < sizeof(T)) return false;
    unsigned char raw[sizeof(T)];
    std::memcpy(raw, bytes_.data() + at_, sizeof(T));
    // Little-endian in the file, whatever the machine.
    std::uint64_t bits = 0;
    // From the last byte down: 34 12 gives 0x12, then 0x1234.
    for (size_t k = sizeof(T); k-- > 0;) bits = bits << 8 | raw[k];
    if constexpr (sizeof(T) == 8 && std::is_floating_point_v<T>) {
      // The bit pattern is copied, as a cast would convert the integer's value.
      std::memcpy(&out, &bits, sizeof out);
    } else {
      using Unsigned = std::make_unsigned_t<T>;
      out = static_cast<T>(static_cast<Unsigned>(bits));
    }
    at_ += sizeof(T);
    return true;
  }

  template <typename T>
  bool integer(std::string& text) {
    T v = 0;
    if (!number(v)) return false;
    appendInt(text, v);
    return true;
  }

  bool readCode(int& code) {
    if (wideCodes_) {
      std::int16_t c = 0;
      if (!number(c)) return false;
      code = c;
      return true;
    }
    std::uint8_t c = 0;
    if (!number(c)) return false;
    code = c;
    // 255 announces a two-byte code: 1071 is stored as FF 2F 04.
    if (c != 255) return true;
    std::int16_t wide = 0;
    if (!number(wide)) return false;
    code = wide;
    return true;
  }

  bool value(int code, std::string& text) {
    appendInt(text, code);
    text += '\n';
    switch (valueOf(code)) {
      case Value::kText: {
        const size_t end = bytes_.find('\0', at_);
        if (end == std::string_view::npos) return false;
        for (char c : bytes_.substr(at_, end - at_)) {
          // A raw line break would split the value and put every later code and value out of step.
          if (c == '\n')
            text += "^J";
          else if (c == '\r')
            text += "^M";
          else
            text += c;
        }
        at_ = end + 1;
        break;
      }
      case Value::kReal: {
        double d = 0;
        if (!number(d)) return false;
        appendDouble(text, d);
        break;
      }
      case Value::kInt16:
        if (!integer<std::int16_t>(text)) return false;
        break;
      case Value::kInt32:
        if (!integer<std::int32_t>(text)) return false;
        break;
      case Value::kInt64:
        if (!integer<std::int64_t>(text)) return false;
        break;
      case Value::kByte:
        if (!integer<std::uint8_t>(text)) return false;
        break;
      case Value::kData: {
        std::uint8_t length = 0;
        // The position is already past the length byte, so only the data is measured. A length of
        // 0 gives an empty line.
        if (!number(length) || bytes_.size() - at_ < length) return false;
        for (char c : bytes_.substr(at_, length)) {
          // Where char is signed, F0 would be negative and index before the digits; as unsigned it
          // gives F, then 0.
          const auto byte = static_cast<unsigned char>(c);
          text += "0123456789ABCDEF"[byte >> 4];
          text += "0123456789ABCDEF"[byte & 0xF];
        }
        at_ += length;
        break;
      }
    }
    text += '\n';
    return true;
  }

  std::string_view bytes_;
  size_t at_;
  bool wideCodes_ = true;
};

}  // namespace

// Appends to text, which keeps the part converted before a failure.
bool binaryDxfToText(std::string_view bytes, std::string& text, std::wstring& error) {
  return BinaryReader(bytes).run(text, error);
}

}  // namespace korvel::dxf
