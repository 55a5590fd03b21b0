#pragma once
// Binary DXF: the same groups as DXF text, each a group code (two bytes
// from release 13 on, one byte before it, 255 then two bytes for a larger
// code) followed by its value in the code's own form: text ending in a null
// byte, a little-endian number of 1, 2, 4 or 8 bytes, or a length byte and
// that many bytes of data.
#include <string>
#include <string_view>

namespace korvel::dxf {

// The 22 bytes a binary DXF file starts with.
inline constexpr std::string_view kBinaryDxfSentinel{"AutoCAD Binary DXF\r\n\x1a\0", 22};

inline bool isBinaryDxf(std::string_view bytes) { return bytes.substr(0, kBinaryDxfSentinel.size()) == kBinaryDxfSentinel; }

// The groups of a binary DXF file as DXF text (numbers in their shortest
// exact form, data as hex digits, line breaks inside text as "^J" and "^M").
// False, with a one-line reason naming the byte, for a file that ends inside
// a group.
bool binaryDxfToText(std::string_view bytes, std::string& text, std::wstring& error);

}  // namespace korvel::dxf
