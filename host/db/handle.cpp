#include "db/handle.h"

#include <cwchar>

namespace {

int hexDigit(unsigned c) {
  if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
  return -1;
}

template <typename Char>
bool parseHex(const Char* text, size_t length, AcDbHandle& out) {
  if (!text || length == 0 || length > 16) return false;
  Adesk::UInt64 v = 0;
  for (size_t i = 0; i < length; ++i) {
    int d = hexDigit(static_cast<unsigned>(text[i]));
    if (d < 0) return false;
    v = (v << 4) | static_cast<Adesk::UInt64>(d);
  }
  out = AcDbHandle(v);
  return true;
}

}  // namespace

AcDbHandle::AcDbHandle(const ACHAR* hex) { fromHex(hex, *this); }

bool AcDbHandle::fromHex(const ACHAR* hex, AcDbHandle& out) {
  return hex && parseHex(hex, std::wcslen(hex), out);
}

bool AcDbHandle::fromHex(const char* hex, size_t length, AcDbHandle& out) { return parseHex(hex, length, out); }

void AcDbHandle::getIntoAsciiBuffer(ACHAR* buffer, size_t size) const {
  if (!buffer || size == 0) return;
  ACHAR digits[17];
  int n = 0;
  Adesk::UInt64 v = value_;
  do {
    digits[n++] = L"0123456789ABCDEF"[v & 0xF];
    v >>= 4;
  } while (v != 0);
  size_t out = 0;
  while (n > 0 && out + 1 < size) buffer[out++] = digits[--n];
  buffer[out] = L'\0';
}
