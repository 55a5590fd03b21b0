#include "rx/text_codec.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

constexpr wchar_t kReplacement = 0xFFFD;
// A byte of a name that is not part of well-formed UTF-8 (0x80..0xFF) is
// held as U+DC00 + the byte.
constexpr char32_t kNameByteBase = 0xDC00;

// GBK as code page 936 has it, and GB18030, which has a code for every
// character.
constexpr const char* kGbk = "CP936";
constexpr const char* kGb18030 = "GB18030";

bool isNameByte(char32_t c) { return c >= kNameByteBase + 0x80 && c <= kNameByteBase + 0xFF; }

// Length of the UTF-8 sequence led by `lead`, 0 when it cannot lead one.
int sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead < 0xE0) return 2;
  if (lead >= 0xE0 && lead < 0xF0) return 3;
  if (lead >= 0xF0 && lead < 0xF5) return 4;
  return 0;
}

// What stands for an input unit that does not convert is appended to the
// output by a function `undecodable(out, rest)`, given the input from that
// unit on, which gives the unit's length, skipped.

// The length of the UTF-8 sequence (a character, when well-formed) that the
// input starts with, within it.
size_t characterLength(std::string_view rest) {
  return std::min(static_cast<size_t>(std::max(sequenceLength(static_cast<unsigned char>(rest[0])), 1)), rest.size());
}

// '?' for a character (a UTF-8 sequence) the codeset lacks.
size_t questionMark(std::string& out, std::string_view rest) {
  out += '?';
  return characterLength(rest);
}

// U+FFFD (EF BF BD in UTF-8) for a byte that does not decode; decoding resumes after it.
size_t replacementCharacter(std::string& out, std::string_view) {
  out += "\xEF\xBF\xBD";
  return 1;
}

// A wide character (the output being WCHAR_T) that keeps a byte as a name keeps it.
size_t keptByte(std::string& out, std::string_view rest) {
  const auto kept = static_cast<wchar_t>(kNameByteBase + static_cast<unsigned char>(rest[0]));
  out.append(reinterpret_cast<const char*>(&kept), sizeof kept);
  return 1;
}

// iconv over the whole input; an input unit that does not convert is
// handed to `undecodable`. Empty when iconv does not know a codeset.
template <typename Undecodable>
std::string iconvAll(const char* to, const char* from, std::string_view in, Undecodable undecodable) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return {};
  std::string out;
  char buffer[1024];
  char* src = const_cast<char*>(in.data());
  size_t left = in.size();
  while (left > 0) {
    char* dst = buffer;
    size_t room = sizeof buffer;
    size_t r = iconv(cd, &src, &left, &dst, &room);
    out.append(buffer, static_cast<size_t>(dst - buffer));
    if (r != static_cast<size_t>(-1) || errno == E2BIG) continue;
    size_t skip = std::min(undecodable(out, std::string_view(src, left)), left);
    src += skip;
    left -= skip;
  }
  iconv_close(cd);
  return out;
}

}  // namespace

void korvelAppendUtf8(std::string& out, char32_t c) {
  if (isNameByte(c)) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += "\\x";
    out += kHex[(c >> 4) & 0xF];
    out += kHex[c & 0xF];
    return;
  }
  if (c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) c = kReplacement;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string korvelToUtf8(std::wstring_view text) {
  std::string out;
  out.reserve(text.size());
  for (wchar_t w : text) korvelAppendUtf8(out, static_cast<char32_t>(w));
  return out;
}

namespace {

// What becomes of each byte that is not part of well-formed UTF-8.
enum class Malformed { kReplace, kFail, kKeepByte };

// Decodes UTF-8; a byte of a malformed sequence becomes U+FFFD, or the name
// byte that keeps it, or fails the whole decode.
bool decodeUtf8(std::string_view bytes, Malformed malformed, std::wstring& out) {
  out.clear();
  out.reserve(bytes.size());
  size_t i = 0;
  while (i < bytes.size()) {
    auto lead = static_cast<unsigned char>(bytes[i]);
    int n = sequenceLength(lead);
    bool ok = n != 0 && i + static_cast<size_t>(n) <= bytes.size();
    char32_t c = 0;
    if (ok) {
      c = n == 1 ? lead : (lead & (0x7F >> n));
      for (int k = 1; k < n; ++k) {
        auto b = static_cast<unsigned char>(bytes[i + static_cast<size_t>(k)]);
        ok = ok && (b & 0xC0) == 0x80;
        c = (c << 6) | (b & 0x3F);
      }
      bool overlong = (n == 3 && c < 0x800) || (n == 4 && c < 0x10000);
      ok = ok && !overlong && c <= 0x10FFFF && !(c >= 0xD800 && c < 0xE000);
    }
    if (!ok) {
      if (malformed == Malformed::kFail) return false;
      out += malformed == Malformed::kKeepByte ? static_cast<wchar_t>(kNameByteBase + lead) : kReplacement;
      ++i;
      continue;
    }
    out += static_cast<wchar_t>(c);
    i += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

std::wstring korvelFromUtf8(std::string_view bytes) {
  std::wstring out;
  decodeUtf8(bytes, Malformed::kReplace, out);
  return out;
}

std::optional<std::wstring> korvelDecodeUtf8(std::string_view bytes) {
  std::wstring out;
  if (!decodeUtf8(bytes, Malformed::kFail, out)) return std::nullopt;
  return out;
}

std::wstring korvelNameFromBytes(std::string_view bytes) {
  std::wstring out;
  decodeUtf8(bytes, Malformed::kKeepByte, out);
  return out;
}

std::string korvelNameToBytes(std::wstring_view name) {
  std::string out;
  out.reserve(name.size());
  for (wchar_t w : name) {
    const auto c = static_cast<char32_t>(w);
    if (isNameByte(c))
      out += static_cast<char>(c - kNameByteBase);
    else
      korvelAppendUtf8(out, c);
  }
  return out;
}

std::string korvelToGbk(std::wstring_view text) { return korvelUtf8ToCodeset(korvelToUtf8(text), kGbk); }

std::wstring korvelFromGbk(std::string_view bytes) { return korvelFromUtf8(korvelCodePageToUtf8(bytes, 936)); }

// A character GBK has no code for takes its GB18030 code.
std::string korvelToGb18030(std::wstring_view text) {
  return iconvAll(kGbk, "UTF-8", korvelToUtf8(text), [](std::string& out, std::string_view rest) {
    const size_t length = characterLength(rest);
    out += iconvAll(kGb18030, "UTF-8", rest.substr(0, length), questionMark);
    return length;
  });
}

// GB18030 reads GBK's codes as GBK does but one: the byte 0x80 (the euro
// sign, which GB18030 codes otherwise), read as GBK reads it.
std::optional<std::wstring> korvelDecodeGb18030(std::string_view bytes) {
  bool decodes = true;
  const auto notDecoded = [&decodes](std::string&, std::string_view) -> size_t {
    decodes = false;
    return 1;
  };
  const std::string utf8 = iconvAll("UTF-8", kGb18030, bytes, [&](std::string& out, std::string_view rest) {
    out += iconvAll("UTF-8", kGbk, rest.substr(0, 1), notDecoded);
    return size_t{1};
  });
  if (!decodes) return std::nullopt;
  return korvelFromUtf8(utf8);
}

std::string korvelCodePageToUtf8(std::string_view bytes, int codePage) {
  std::string name = "CP" + std::to_string(codePage);
  return iconvAll("UTF-8", name.c_str(), bytes, replacementCharacter);
}

std::string korvelUtf8ToCodeset(std::string_view utf8, const char* codeset) {
  return iconvAll(codeset, "UTF-8", utf8, questionMark);
}

std::wstring korvelNameFromCodeset(std::string_view bytes, const char* codeset) {
  const std::string wide = iconvAll("WCHAR_T", codeset, bytes, keptByte);
  std::wstring out(wide.size() / sizeof(wchar_t), L'\0');
  std::memcpy(out.data(), wide.data(), out.size() * sizeof(wchar_t));
  return out;
}

const std::string& korvelLocaleCodeset() {
  static const std::string codeset = [] {
    const locale_t locale = ::newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
    if (!locale) return std::string();
    const std::string name = ::nl_langinfo_l(CODESET, locale);
    ::freelocale(locale);
    if (name == "UTF-8" || name == "ANSI_X3.4-1968") return std::string();
    const iconv_t known = ::iconv_open(name.c_str(), "UTF-8");
    if (known == reinterpret_cast<iconv_t>(-1)) return std::string();
    ::iconv_close(known);
    return name;
  }();
  return codeset;
}
