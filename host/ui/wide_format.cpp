// The wide-format engine: the desktop framework's printf rules for wide
// format strings. Text conversions are done here (so %s is wide and %S
// narrow, unlike the C library's wide printf); each numeric conversion is
// handed to snprintf on its own.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <string>

#include "ui/cstring.h"
#include "rx/text_codec.h"

namespace {

// Size prefix of a conversion. Default also stands for I32, because a plain int argument already
// has that width.
enum class Size { Default, Short, Long, LongLong, LongDouble, Wide, Narrow, Pointer };

// One parsed conversion. A width or precision of -1 means not given, which differs from 0: "%.0f"
// prints no decimals, while "%f" leaves the count to snprintf.
struct Spec {
  std::string flags;
  int width = -1;
  int precision = -1;
  Size size = Size::Default;
  wchar_t conversion = 0;
};

// Walks the format once, with p_ and args_ only moving forward together. It works on its own copy
// of the argument list, so the caller's list is not advanced; that copy must be ended exactly
// once, hence no copying of the object.
class Formatter {
 public:
  Formatter(const wchar_t* format, va_list args) : p_(format) { va_copy(args_, args); }
  ~Formatter() { va_end(args_); }
  Formatter(const Formatter&) = delete;
  Formatter& operator=(const Formatter&) = delete;

  std::wstring run();

 private:
  int readNumber();
  void readSpec(Spec& spec);
  void convert(const Spec& spec);
  void text(const Spec& spec, std::wstring value);
  void integer(const Spec& spec);
  void floating(const Spec& spec);
  void pointer(const Spec& spec);
  void appendNarrow(const char* bytes) { out_ += korvelFromUtf8(bytes); }

  const wchar_t* p_;
  va_list args_;
  std::wstring out_;
};

// Copies ordinary text and turns each specification into output as it is met, so "%5d|%%" with 42
// gives "   42|%".
std::wstring Formatter::run() {
  while (*p_) {
    if (*p_ != L'%') {
      out_ += *p_++;
      continue;
    }
    ++p_;
    if (*p_ == L'%') {
      out_ += *p_++;
      continue;
    }
    Spec spec;
    readSpec(spec);
    // The format ended inside a specification. The unfinished part is dropped, so "50%" gives
    // "50".
    if (!spec.conversion) break;
    convert(spec);
  }
  // A member is not moved out on return by itself; the formatter is finished, so its text can be
  // taken without a copy.
  return std::move(out_);
}

// A star takes its number from the arguments, so the width must be read before the precision and
// both before the value. Without digits the result is 0, which makes "%.f" the same as "%.0f".
int Formatter::readNumber() {
  if (*p_ == L'*') {
    ++p_;
    return va_arg(args_, int);
  }
  int n = 0;
  while (*p_ >= L'0' && *p_ <= L'9') n = n * 10 + (*p_++ - L'0');
  return n;
}

// Reads the parts in their fixed order. "%-8.3I64d" gives flags "-", width 8, precision 3, size
// LongLong and conversion d.
void Formatter::readSpec(Spec& spec) {
  while (*p_ && std::wcschr(L"-+ #0", *p_)) spec.flags += static_cast<char>(*p_++);
  // A leading zero has already gone to the flags, so "%08x" arrives here with only the 8 left.
  if (*p_ == L'*' || (*p_ >= L'0' && *p_ <= L'9')) {
    spec.width = readNumber();
    // A negative star width means left-justified: -6 becomes the flag '-' and width 6.
    if (spec.width < 0) spec.flags += '-', spec.width = -spec.width;
  }
  if (*p_ == L'.') {
    ++p_;
    // Any negative star precision becomes -1, which counts as not given.
    spec.precision = std::max(readNumber(), -1);
  }
  // Longer prefixes must be tested before their shorter beginnings: I64 and I32 before I, and ll
  // before l. Otherwise the remaining characters would be taken for the conversion.
  if (std::wcsncmp(p_, L"I64", 3) == 0) {
    spec.size = Size::LongLong, p_ += 3;
  } else if (std::wcsncmp(p_, L"I32", 3) == 0) {
    p_ += 3;
  } else if (*p_ == L'I') {
    spec.size = Size::Pointer, ++p_;
  } else if (std::wcsncmp(p_, L"ll", 2) == 0) {
    spec.size = Size::LongLong, p_ += 2;
  } else if (*p_ == L'l') {
    spec.size = Size::Long, ++p_;
  } else if (*p_ == L'h') {
    spec.size = Size::Short, ++p_;
  } else if (*p_ == L'L') {
    spec.size = Size::LongDouble, ++p_;
  } else if (*p_ == L'w') {
    spec.size = Size::Wide, ++p_;
  } else if (*p_ == L'z' || *p_ == L't' || *p_ == L'j') {
    spec.size = Size::Pointer, ++p_;
  }
  // At the end of the string this stores 0, and p_ stays on the terminator so that nothing reads
  // beyond it.
  spec.conversion = *p_;
  if (*p_) ++p_;
}

// Each known conversion must take exactly one argument of its promoted type, or all later
// arguments would be read out of step.
void Formatter::convert(const Spec& spec) {
  switch (spec.conversion) {
    case L's':
    case L'S': {
      // s is wide unless marked narrow (h); S is narrow unless marked wide (l, w).
      bool wide = spec.conversion == L's' ? spec.size != Size::Short
                                          : (spec.size == Size::Long || spec.size == Size::Wide);
      if (wide) {
        const wchar_t* s = va_arg(args_, const wchar_t*);
        text(spec, s ? s : L"(null)");
      } else {
        const char* s = va_arg(args_, const char*);
        text(spec, s ? korvelFromUtf8(s) : L"(null)");
      }
      return;
    }
    case L'c':
    case L'C': {
      int c = va_arg(args_, int);
      bool wide = spec.conversion == L'c' ? spec.size != Size::Short
                                          : (spec.size == Size::Long || spec.size == Size::Wide);
      // The cast through unsigned char keeps a narrow character above 127 positive: byte 0xE9
      // becomes 233 rather than a sign-extended value.
      wchar_t ch = wide ? static_cast<wchar_t>(c) : static_cast<wchar_t>(static_cast<unsigned char>(c));
      // The precision is left out, so it cannot cut the single character away.
      text(Spec{spec.flags, spec.width, -1, spec.size, spec.conversion}, std::wstring(1, ch));
      return;
    }
    case L'd': case L'i': case L'u': case L'x': case L'X': case L'o':
      integer(spec);
      return;
    case L'f': case L'F': case L'e': case L'E': case L'g': case L'G': case L'a': case L'A':
      floating(spec);
      return;
    case L'p':
      pointer(spec);
      return;
    default:
      // An unknown conversion is copied as it stands and consumes no argument.
      out_ += L'%';
      out_ += spec.conversion;
  }
}

// Precision cuts first, then width pads with spaces: "%-6.3s" with "abcdef" gives "abc" and three
// spaces.
void Formatter::text(const Spec& spec, std::wstring value) {
  if (spec.precision >= 0 && static_cast<size_t>(spec.precision) < value.size()) {
    value.resize(static_cast<size_t>(spec.precision));
  }
  size_t pad = spec.width > 0 && static_cast<size_t>(spec.width) > value.size()
                   ? static_cast<size_t>(spec.width) - value.size()
                   : 0;
  bool left = spec.flags.find('-') != std::string::npos;
  if (!left) out_.append(pad, L' ');
  out_ += value;
  if (left) out_.append(pad, L' ');
}

// The conversion as a narrow format with the width and precision inlined.
std::string narrowSpec(const Spec& spec, const char* length) {
  // The length must match the type that the caller hands to snprintf. Flags "-", width 8,
  // precision 3, length "ll" and conversion d give "%-8.3lld".
  std::string f = "%" + spec.flags;
  if (spec.width >= 0) f += std::to_string(spec.width);
  if (spec.precision >= 0) f += "." + std::to_string(spec.precision);
  f += length;
  f += static_cast<char>(spec.conversion);
  return f;
}

// The first snprintf call only measures and the second writes. The value keeps its type T, so it
// must be the type that the format names.
template <typename T>
std::string formatOne(const std::string& format, T value) {
  int n = std::snprintf(nullptr, 0, format.c_str(), value);
  if (n < 0) return {};
  // The extra character holds snprintf's terminator and is removed again below.
  std::string out(static_cast<size_t>(n) + 1, '\0');
  std::snprintf(out.data(), out.size(), format.c_str(), value);
  out.resize(static_cast<size_t>(n));
  return out;
}

// The size picks the type read from the arguments, and the conversion letter picks whether it is
// signed.
void Formatter::integer(const Spec& spec) {
  bool isSigned = spec.conversion == L'd' || spec.conversion == L'i';
  switch (spec.size) {
    case Size::LongLong:
    case Size::Pointer:
      if (isSigned) {
        appendNarrow(formatOne(narrowSpec(spec, "ll"), static_cast<long long>(va_arg(args_, long long))).c_str());
      } else {
        appendNarrow(formatOne(narrowSpec(spec, "ll"), va_arg(args_, unsigned long long)).c_str());
      }
      return;
    case Size::Long: {
      // long is 32 bits on the desktop: %ld takes 32-bit values whatever the caller passed.
      long value = va_arg(args_, long);
      if (isSigned) {
        appendNarrow(formatOne(narrowSpec(spec, ""), static_cast<std::int32_t>(value)).c_str());
      } else {
        appendNarrow(formatOne(narrowSpec(spec, ""), static_cast<std::uint32_t>(value)).c_str());
      }
      return;
    }
    case Size::Short:
      // A short is passed as an int, so an int is read and "h" narrows it: 70000 with %hd prints
      // 4464.
      appendNarrow(formatOne(narrowSpec(spec, "h"), va_arg(args_, int)).c_str());
      return;
    default:
      if (isSigned) {
        appendNarrow(formatOne(narrowSpec(spec, ""), va_arg(args_, int)).c_str());
      } else {
        appendNarrow(formatOne(narrowSpec(spec, ""), va_arg(args_, unsigned)).c_str());
      }
  }
}

// A float argument arrives promoted to double, so only the L prefix needs another type.
void Formatter::floating(const Spec& spec) {
  if (spec.size == Size::LongDouble) {
    appendNarrow(formatOne(narrowSpec(spec, "L"), va_arg(args_, long double)).c_str());
    return;
  }
  appendNarrow(formatOne(narrowSpec(spec, ""), va_arg(args_, double)).c_str());
}

// The digits are made first at a fixed width; the caller's width and '-' are then applied to them
// as text.
void Formatter::pointer(const Spec& spec) {
  // The desktop framework prints pointers as zero-padded upper-case hex.
  auto value = reinterpret_cast<std::uintptr_t>(va_arg(args_, void*));
  Spec hex = spec;
  hex.conversion = L'X';
  hex.flags = "0";
  // Two digits for each byte: 16 for an 8-byte pointer, so 0x1234ABCD prints as 000000001234ABCD.
  hex.width = static_cast<int>(sizeof(void*) * 2);
  text(Spec{spec.flags, spec.width, -1, spec.size, L's'},
       korvelFromUtf8(formatOne(narrowSpec(hex, "ll"), static_cast<unsigned long long>(value))));
}

}  // namespace

// A null format gives an empty string. The caller still has to end its own list.
std::wstring korvelFormatV(const wchar_t* format, va_list args) {
  if (!format) return {};
  return Formatter(format, args).run();
}

// Nothing checks the arguments against the format, so their number and types must fit its
// conversions.
std::wstring korvelFormat(const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  std::wstring out = korvelFormatV(format, args);
  va_end(args);
  return out;
}
