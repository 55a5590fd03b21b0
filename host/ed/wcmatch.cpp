#include "ed/wcmatch.h"

#include <cwctype>
#include <string>
#include <vector>

#include "rx/nocase.h"
#include "rx/resbuf.h"

namespace {

bool sameChar(wchar_t a, wchar_t b, bool ignoreCase) {
  return ignoreCase ? korvel::foldCase(a) == korvel::foldCase(b) : a == b;
}

// Matches one bracket class at p (just after '['); advances p past ']'.
bool matchClass(const wchar_t*& p, wchar_t c, bool ignoreCase) {
  bool negate = *p == L'~' && p[1] != L']';
  if (negate) ++p;
  bool found = false;
  bool first = true;
  while (*p && (*p != L']' || first)) {
    wchar_t lo = *p == L'`' && p[1] ? *++p : *p;
    ++p;
    first = false;
    if (*p == L'-' && p[1] && p[1] != L']') {
      wchar_t hi = p[1];
      p += 2;
      wchar_t x = ignoreCase ? korvel::foldCase(c) : c;
      wchar_t l = ignoreCase ? korvel::foldCase(lo) : lo, h = ignoreCase ? korvel::foldCase(hi) : hi;
      if (x >= l && x <= h) found = true;
    } else if (sameChar(c, lo, ignoreCase)) {
      found = true;
    }
  }
  if (*p == L']') ++p;
  return found != negate;
}

bool matchHere(const wchar_t* p, const wchar_t* s, bool ignoreCase) {
  for (; *p; ++s) {
    switch (*p) {
      case L'*':
        for (const wchar_t* rest = s;; ++rest) {
          if (matchHere(p + 1, rest, ignoreCase)) return true;
          if (!*rest) return false;
        }
      case L'?':
        if (!*s) return false;
        ++p;
        continue;
      case L'#':
        if (!std::iswdigit(static_cast<wint_t>(*s))) return false;
        ++p;
        continue;
      case L'@':
        if (!*s || !std::iswalpha(static_cast<wint_t>(*s))) return false;
        ++p;
        continue;
      case L'.':
        if (!*s || std::iswalnum(static_cast<wint_t>(*s))) return false;
        ++p;
        continue;
      case L'[':
        ++p;
        if (!*s || !matchClass(p, *s, ignoreCase)) return false;
        continue;
      case L'`':
        if (p[1]) ++p;
        [[fallthrough]];
      default:
        if (!*s || !sameChar(*p, *s, ignoreCase)) return false;
        ++p;
        continue;
    }
  }
  return *s == 0;
}

// The alternatives of a pattern, split at commas outside brackets and escapes.
std::vector<std::wstring> alternatives(const wchar_t* pattern) {
  std::vector<std::wstring> parts(1);
  bool inClass = false;
  for (const wchar_t* p = pattern; *p; ++p) {
    if (*p == L'`' && p[1]) {
      parts.back() += *p++;
      parts.back() += *p;
      continue;
    }
    if (*p == L'[') inClass = true;
    if (*p == L']') inClass = false;
    if (*p == L',' && !inClass) {
      parts.emplace_back();
      continue;
    }
    parts.back() += *p;
  }
  return parts;
}

}  // namespace

int acutWcMatchEx(const ACHAR* string, const ACHAR* pattern, bool ignoreCase) {
  if (!string || !pattern) return RTERROR;
  for (const std::wstring& alt : alternatives(pattern)) {
    bool negate = !alt.empty() && alt[0] == L'~';
    bool matched = matchHere(alt.c_str() + (negate ? 1 : 0), string, ignoreCase);
    if (matched != negate) return RTNORM;
  }
  return RTNONE;
}

int acutWcMatch(const ACHAR* string, const ACHAR* pattern) { return acutWcMatchEx(string, pattern, false); }
