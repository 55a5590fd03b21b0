/*
 * Converts wide text and numbers to the bytes of DXF value lines and turns such bytes back into
 * wide text. The append and decode functions add to the caller's string and keep no state between
 * calls. Escapes are undone in one place, the two-argument decodeInto; the four-argument one only
 * settles whether the bytes are UTF-8 or code page text, then passes them on. The 0 codePageOf
 * gives for an unknown name is accepted there and selects the default page.
 */
#include "dxf/dxftext.h"

#include <algorithm>
#include <charconv>

#include "rx/text_codec.h"

namespace korvel::dxf {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void appendEncoded(std::string& out, std::wstring_view text) {
  out.reserve(out.size() + text.size() * 3);
  for (wchar_t w : text) {
    if (w >= 0x20 && w < 0x80 && w != '^') {
      out.push_back(static_cast<char>(w));
      continue;
    }
    auto c = static_cast<char32_t>(w);
    if (c < 0x20) {
      out += '^';
      // Adding 0x40 makes the escape printable, so a line feed (10) becomes "^J" and cannot end
      // the value line early.
      out += static_cast<char>(c + 0x40);
    } else if (c == '^') {
      out += "^ ";
    } else {
      korvelAppendUtf8(out, c);
    }
  }
}

bool decodeInto(std::wstring& out, std::string_view line) {
  bool allValid = true;
  size_t k = 0, n = line.size();
  while (k < n) {
    auto b = static_cast<unsigned char>(line[k]);
    // "^@" to "^_" are the control characters 0 to 31 and "^ " is the caret;
    // a caret before anything else is the caret itself.
    if (b == '^' && k + 1 < n) {
      auto next = static_cast<unsigned char>(line[k + 1]);
      if (next == ' ' || (next >= 0x40 && next <= 0x5F)) {
        out += next == ' ' ? L'^' : static_cast<wchar_t>(next - 0x40);
        k += 2;
        continue;
      }
    }
    // Needs seven bytes, so "\U+00E9" gives character 0xE9. With a digit missing or not hex, the
    // backslash is kept as an ordinary character.
    if (b == '\\' && k + 7 <= n && line[k + 1] == 'U' && line[k + 2] == '+') {
      int v = 0;
      bool ok = true;
      for (int d = 0; d < 4; ++d) {
        int h = hexDigit(line[k + 3 + d]);
        if (h < 0) ok = false;
        v = v * 16 + (h < 0 ? 0 : h);
      }
      if (ok) {
        out += static_cast<wchar_t>(v);
        k += 7;
        continue;
      }
    }
    if (b < 0x80) {
      out += static_cast<wchar_t>(b);
      ++k;
      continue;
    }
    // The lead byte gives the length: E2 82 AC has length 3 and yields 0x20AC. A stray
    // continuation byte gets length 0 and so counts as invalid.
    int len = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
    char32_t c = len == 4 ? (b & 0x07) : len == 3 ? (b & 0x0F) : (b & 0x1F);
    bool valid = len > 0 && k + static_cast<size_t>(len) <= n;
    for (int d = 1; valid && d < len; ++d) {
      auto cont = static_cast<unsigned char>(line[k + static_cast<size_t>(d)]);
      if ((cont & 0xC0) != 0x80) valid = false;
      c = (c << 6) | (cont & 0x3F);
    }
    if (!valid) {
      allValid = false;
      out += static_cast<wchar_t>(b);
      // Skips one byte only, so a valid sequence starting right after the bad byte is still
      // decoded.
      ++k;
      continue;
    }
    out += static_cast<wchar_t>(c);
    k += static_cast<size_t>(len);
  }
  return allValid;
}

int codePageOf(std::string_view dwgCodePage) {
  static const int known[] = {874, 932, 936, 949, 950, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258};
  if (dwgCodePage.size() < 6 || !std::equal(dwgCodePage.begin(), dwgCodePage.begin() + 5, "ANSI_",
                                            [](char a, char b) { return (a & ~0x20) == (b & ~0x20); }))
    return 0;
  int page = 0;
  auto r = std::from_chars(dwgCodePage.data() + 5, dwgCodePage.data() + dwgCodePage.size(), page);
  // The number must reach the end of the name: "ANSI_936x" gives 0.
  if (r.ec != std::errc() || r.ptr != dwgCodePage.data() + dwgCodePage.size()) return 0;
  return std::find(std::begin(known), std::end(known), page) == std::end(known) ? 0 : page;
}

void decodeInto(std::wstring& out, std::string_view line, int codePage, bool legacy) {
  bool ascii = std::all_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (ascii) {
    decodeInto(out, line);
    return;
  }
  size_t mark = out.size();
  if (!legacy && decodeInto(out, line)) return;
  // Drops what the failed UTF-8 attempt appended, leaving the caller's earlier text.
  out.resize(mark);
  // Conversion comes before unescaping because the second byte of a double-byte character can
  // equal a backslash or caret.
  decodeInto(out, korvelCodePageToUtf8(line, codePage ? codePage : kDefaultCodePage));
}

void appendDouble(std::string& out, double value) {
  char buf[32];
  // The shortest form of a double needs at most 24 characters, so the result code is not checked.
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, static_cast<size_t>(r.ptr - buf));
}

void appendInt(std::string& out, long long value) {
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, static_cast<size_t>(r.ptr - buf));
}

void appendHex(std::string& out, unsigned long long value) {
  char buf[20];
  auto r = std::to_chars(buf, buf + sizeof buf, value, 16);
  for (char* p = buf; p != r.ptr; ++p)
    if (*p >= 'a' && *p <= 'f') *p = static_cast<char>(*p - 'a' + 'A');
  out.append(buf, static_cast<size_t>(r.ptr - buf));
}

}  // namespace korvel::dxf
