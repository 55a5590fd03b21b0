#pragma once
// The encoding a user's text file is in, told from its bytes as the desktop's editors tell it, and strict
// conversions in that encoding: a file that is read and written back keeps its own encoding, and nothing is
// guessed or replaced on the way ("?" for a character the encoding lacks, U+FFFD for bytes that do not decode).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

enum class KorvelTextEncoding { kGbk, kUtf8, kUtf16Le, kUtf16Be };

struct KorvelTextForm {
  KorvelTextEncoding encoding = KorvelTextEncoding::kGbk;
  std::size_t markSize = 0;  // the byte-order mark the bytes start with; 0 for none
};

// A byte-order mark says UTF-16 (little or big endian) or UTF-8. Without one, bytes that are well-formed UTF-8
// and not all ASCII are UTF-8; anything else is GBK, the desktop's ANSI code page (an empty file included).
KorvelTextForm korvelTextFormOf(std::string_view bytes);

// The text of the bytes (no mark) in the encoding; none when a byte sequence is not valid in it (for UTF-16 an odd
// byte count or a lone surrogate too). A NUL is text like any other character.
std::optional<std::wstring> korvelDecodeText(std::string_view bytes, KorvelTextEncoding encoding);
// The bytes of the text in the encoding; none when the encoding has no code for one of its characters.
std::optional<std::string> korvelEncodeText(std::wstring_view text, KorvelTextEncoding encoding);

// The text of a whole file in its own form, the mark left out; bytes that do not decode become U+FFFD.
std::wstring korvelFileText(std::string_view bytes);
