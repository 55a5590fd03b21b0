#pragma once
// Conversions between the host's wide text and the byte encodings files and
// programs use: UTF-8 (the narrow text of the Linux side) and GBK (code page
// 936, the ANSI encoding of the desktop programs and their text files).
// Bytes that do not decode become U+FFFD; characters GBK lacks become '?'.
//
// Names of files and folders are the exception: they keep every byte. A name
// comes as bytes (a program argument, a typed line, a folder listing) that
// need not be UTF-8 (an archive made on a Chinese Windows gives GBK bytes),
// and the same bytes must reach the system again. korvelNameFromBytes decodes
// each byte that is not part of well-formed UTF-8 to U+DC00 + the byte (the
// lone surrogates U+DC80..U+DCFF, which well-formed UTF-8 never yields), and
// korvelNameToBytes encodes them back to those bytes. Text of UTF-8 that holds
// such a name (a message) shows each such byte escaped, as "\xB5".
#include <optional>
#include <string>
#include <string_view>

// Appends one character's UTF-8 bytes: a byte of a name as the text "\xB5",
// another surrogate or a value beyond U+10FFFF, which UTF-8 cannot hold, as
// U+FFFD.
void korvelAppendUtf8(std::string& out, char32_t c);
std::string korvelToUtf8(std::wstring_view text);
std::wstring korvelFromUtf8(std::string_view bytes);
std::wstring korvelNameFromBytes(std::string_view bytes);
std::string korvelNameToBytes(std::wstring_view name);
// Empty when the bytes are not well-formed UTF-8.
std::optional<std::wstring> korvelDecodeUtf8(std::string_view bytes);
std::string korvelToGbk(std::wstring_view text);
// The UTF-8 form of text in a Windows code page (936 for GBK, 932, 1252...);
// bytes that do not decode become U+FFFD. Empty for a code page not known.
std::string korvelCodePageToUtf8(std::string_view bytes, int codePage);
std::wstring korvelFromGbk(std::string_view bytes);
// GB18030, which has a code for every character: the bytes of GBK (as
// korvelToGbk gives them) for every character GBK has, and GB18030's own
// code for every other one, so that none becomes '?'. Reading gives no text
// for bytes that are neither.
std::string korvelToGb18030(std::wstring_view text);
std::optional<std::wstring> korvelDecodeGb18030(std::string_view bytes);
// Text in and out of a codeset iconv knows, as a locale names it
// (nl_langinfo(CODESET): "GBK", "ISO-8859-1"). From UTF-8 text a character
// the codeset lacks becomes '?'; from the codeset's bytes a byte that does
// not decode is kept as korvelNameFromBytes keeps one, since the text may
// name a file. Empty for a codeset iconv does not know.
std::string korvelUtf8ToCodeset(std::string_view utf8, const char* codeset);
std::wstring korvelNameFromCodeset(std::string_view bytes, const char* codeset);
// The codeset of the user's locale (LC_ALL, LC_CTYPE or LANG, as the C
// library reads them: "GBK" under zh_CN.GBK) when text in it is not UTF-8:
// empty where it is UTF-8, ASCII (the C locale, whose terminals and names
// are UTF-8 in practice) or a codeset iconv does not know. The process's own
// locale is not changed.
const std::string& korvelLocaleCodeset();
