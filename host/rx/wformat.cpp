#include "rx/wformat.h"

#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <string>

#include "rx/utf8.h"

namespace korvel {
namespace {

struct Spec {
  std::string flags;
  int width = -1;
  int precision = -1;
  std::string length;
  wchar_t conversion = 0;
};

bool isFlag(wchar_t c) { return c == L'-' || c == L'+' || c == L' ' || c == L'#' || c == L'0'; }

int readNumber(const wchar_t*& p) {
  int n = 0;
  while (*p >= L'0' && *p <= L'9') n = n * 10 + (*p++ - L'0');
  return n;
}

// Parses what follows a '%'; p is left after the conversion character.
Spec parseSpec(const wchar_t*& p, va_list& args) {
  Spec s;
  while (isFlag(*p)) s.flags += static_cast<char>(*p++);
  if (*p == L'*') {
    ++p;
    s.width = va_arg(args, int);
    if (s.width < 0) {
      s.flags += '-';
      s.width = -s.width;
    }
  } else if (*p >= L'0' && *p <= L'9') {
    s.width = readNumber(p);
  }
  if (*p == L'.') {
    ++p;
    if (*p == L'*') {
      ++p;
      s.precision = va_arg(args, int);
    } else {
      s.precision = readNumber(p);
    }
  }
  for (;;) {
    if (*p == L'h' || *p == L'l' || *p == L'L' || *p == L'z' || *p == L'j' || *p == L't') {
      s.length += static_cast<char>(*p++);
    } else if (p[0] == L'I' && p[1] == L'6' && p[2] == L'4') {
      s.length += "ll";
      p += 3;
    } else if (p[0] == L'I' && p[1] == L'3' && p[2] == L'2') {
      p += 3;
    } else if (*p == L'I') {
      s.length += "z";
      ++p;
    } else {
      break;
    }
  }
  s.conversion = *p;
  if (*p) ++p;
  return s;
}

void pad(std::wstring& out, const std::wstring& body, const Spec& s) {
  size_t width = s.width > 0 ? static_cast<size_t>(s.width) : 0;
  bool left = s.flags.find('-') != std::string::npos;
  if (!left && body.size() < width) out.append(width - body.size(), L' ');
  out += body;
  if (left && body.size() < width) out.append(width - body.size(), L' ');
}

void appendText(std::wstring& out, std::wstring text, const Spec& s) {
  if (s.precision >= 0 && text.size() > static_cast<size_t>(s.precision)) text.resize(static_cast<size_t>(s.precision));
  pad(out, text, s);
}

// The narrow printf specification for a number, with the given length.
std::string numberSpec(const Spec& s, const char* length) {
  std::string f = "%" + s.flags;
  if (s.width >= 0) f += std::to_string(s.width);
  if (s.precision >= 0) f += "." + std::to_string(s.precision);
  f += length;
  f += static_cast<char>(s.conversion);
  return f;
}

template <typename T>
void appendNumber(std::wstring& out, const Spec& s, const char* length, T value) {
  std::string f = numberSpec(s, length);
  char buf[512];
  int n = std::snprintf(buf, sizeof buf, f.c_str(), value);
  if (n < 0) return;
  if (static_cast<size_t>(n) < sizeof buf) {
    out += fromUtf8(std::string_view(buf, static_cast<size_t>(n)));
    return;
  }
  std::string big(static_cast<size_t>(n) + 1, '\0');
  std::snprintf(big.data(), big.size(), f.c_str(), value);
  big.resize(static_cast<size_t>(n));
  out += fromUtf8(big);
}

void appendInteger(std::wstring& out, const Spec& s, va_list& args) {
  bool isSigned = s.conversion == L'd' || s.conversion == L'i';
  const std::string& len = s.length;
  if (len == "ll" || len == "j") {
    if (isSigned) return appendNumber(out, s, "ll", va_arg(args, long long));
    return appendNumber(out, s, "ll", va_arg(args, unsigned long long));
  }
  if (len == "l") {
    if (isSigned) return appendNumber(out, s, "l", va_arg(args, long));
    return appendNumber(out, s, "l", va_arg(args, unsigned long));
  }
  if (len == "z" || len == "t") {
    if (isSigned) return appendNumber(out, s, "ll", static_cast<long long>(va_arg(args, std::intptr_t)));
    return appendNumber(out, s, "ll", static_cast<unsigned long long>(va_arg(args, std::size_t)));
  }
  const char* narrow = len == "h" ? "h" : len == "hh" ? "hh" : "";
  if (isSigned) return appendNumber(out, s, narrow, va_arg(args, int));
  appendNumber(out, s, narrow, va_arg(args, unsigned int));
}

void appendFloating(std::wstring& out, const Spec& s, va_list& args) {
  if (s.length == "L") return appendNumber(out, s, "L", va_arg(args, long double));
  appendNumber(out, s, "", va_arg(args, double));
}

bool narrowArgument(const Spec& s) {
  bool upper = s.conversion == L'S' || s.conversion == L'C';
  if (s.length == "h") return true;
  if (s.length == "l" || s.length == "w") return false;
  return upper;
}

void appendString(std::wstring& out, const Spec& s, va_list& args) {
  if (narrowArgument(s)) {
    const char* text = va_arg(args, const char*);
    return appendText(out, text ? fromUtf8(text) : L"(null)", s);
  }
  const wchar_t* text = va_arg(args, const wchar_t*);
  appendText(out, text ? std::wstring(text) : L"(null)", s);
}

void appendChar(std::wstring& out, const Spec& s, va_list& args) {
  int c = va_arg(args, int);
  if (narrowArgument(s)) return pad(out, fromUtf8(std::string(1, static_cast<char>(c))), s);
  pad(out, std::wstring(1, static_cast<wchar_t>(c)), s);
}

}  // namespace

std::wstring formatV(const wchar_t* format, va_list args) {
  std::wstring out;
  if (!format) return out;
  va_list ap;
  va_copy(ap, args);
  for (const wchar_t* p = format; *p;) {
    if (*p != L'%') {
      out += *p++;
      continue;
    }
    ++p;
    if (*p == L'%') {
      out += L'%';
      ++p;
      continue;
    }
    Spec s = parseSpec(p, ap);
    switch (s.conversion) {
      case L'd': case L'i': case L'u': case L'x': case L'X': case L'o':
        appendInteger(out, s, ap);
        break;
      case L'f': case L'F': case L'e': case L'E': case L'g': case L'G': case L'a': case L'A':
        appendFloating(out, s, ap);
        break;
      case L's': case L'S':
        appendString(out, s, ap);
        break;
      case L'c': case L'C':
        appendChar(out, s, ap);
        break;
      case L'p':
        appendNumber(out, s, "", va_arg(ap, void*));
        break;
      default:
        // An unknown or truncated conversion is copied as written; %n is
        // never honoured, since it writes through an argument.
        out += L'%';
        if (s.conversion) out += s.conversion;
        break;
    }
  }
  va_end(ap);
  return out;
}

std::wstring format(const wchar_t* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::wstring out = formatV(fmt, args);
  va_end(args);
  return out;
}

}  // namespace korvel
