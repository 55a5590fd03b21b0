/*
 * Items of a sequential stream are read back from DXF groups, and bytes are written as hex text.
 * The read methods here go through next(), which checks the group code, marks the group consumed
 * and moves the position on. On a failure they hand back a zero or empty value with eFilerError,
 * while the filer's status tells the end of the stream from a wrong code.
 */
#include "db/dwgfiler.h"

#include <cstring>

#include "rx/text_copy.h"

// The pointer is cleared so that a second call finds null, on which delete[] does nothing.
void acutDelString(ACHAR*& text) {
  delete[] text;
  text = nullptr;
}

const AcDbDxfGroup* AcDbDxfDwgFiler::next(int code) {
  auto& groups = f_.groups();
  size_t k = at_;
  while (k < f_.scopeEnd() && k < groups.size() && groups[k].consumed) ++k;
  // Kept even when the code does not match. That group stays unconsumed, so a later read with the
  // right code can still take it, though the error status remains.
  at_ = k;
  if (k >= f_.scopeEnd() || k >= groups.size() || groups[k].code != code) {
    setFilerStatus(k >= groups.size() || k >= f_.scopeEnd() ? Acad::eEndOfFile : Acad::eFilerError);
    return nullptr;
  }
  groups[k].consumed = true;
  return &groups[k];
}

Acad::ErrorStatus AcDbDxfDwgFiler::writeBytes(const void* data, Adesk::UInt32 size) {
  std::wstring hex;
  hex.reserve(size * 2);
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (Adesk::UInt32 k = 0; k < size; ++k) {
    // High digit first, the order readBytes expects: the byte 0x4F becomes "4F".
    hex += L"0123456789ABCDEF"[bytes[k] >> 4];
    hex += L"0123456789ABCDEF"[bytes[k] & 0xF];
  }
  return f_.writeBinaryHex(310, hex);
}

Acad::ErrorStatus AcDbDxfDwgFiler::readBool(bool* value) {
  const AcDbDxfGroup* g = next(290);
  if (value) *value = g && g->i != 0;
  return g ? Acad::eOk : Acad::eFilerError;
}

Acad::ErrorStatus AcDbDxfDwgFiler::readDouble(double* value) {
  const AcDbDxfGroup* g = next(40);
  if (value) *value = g ? g->v[0] : 0.0;
  return g ? Acad::eOk : Acad::eFilerError;
}

Acad::ErrorStatus AcDbDxfDwgFiler::readPoint2d(AcGePoint2d* value) {
  const AcDbDxfGroup* g = next(10);
  if (value) *value = g ? AcGePoint2d(g->v[0], g->v[1]) : AcGePoint2d();
  return g ? Acad::eOk : Acad::eFilerError;
}

Acad::ErrorStatus AcDbDxfDwgFiler::readPoint3d(AcGePoint3d* value) {
  const AcDbDxfGroup* g = next(10);
  if (value) *value = g ? AcGePoint3d(g->v[0], g->v[1], g->v[2]) : AcGePoint3d();
  return g ? Acad::eOk : Acad::eFilerError;
}

Acad::ErrorStatus AcDbDxfDwgFiler::readVector2d(AcGeVector2d* value) {
  const AcDbDxfGroup* g = next(11);
  if (value) *value = g ? AcGeVector2d(g->v[0], g->v[1]) : AcGeVector2d();
  return g ? Acad::eOk : Acad::eFilerError;
}

Acad::ErrorStatus AcDbDxfDwgFiler::readVector3d(AcGeVector3d* value) {
  const AcDbDxfGroup* g = next(11);
  if (value) *value = g ? AcGeVector3d(g->v[0], g->v[1], g->v[2]) : AcGeVector3d();
  return g ? Acad::eOk : Acad::eFilerError;
}

Acad::ErrorStatus AcDbDxfDwgFiler::readString(std::wstring& value) {
  const AcDbDxfGroup* g = next(1);
  if (g)
    value.assign(f_.textOf(*g));
  else
    value.clear();
  return g ? Acad::eOk : Acad::eFilerError;
}

Acad::ErrorStatus AcDbDxfDwgFiler::readString(ACHAR** value) {
  std::wstring text;
  Acad::ErrorStatus es = readString(text);
  // Tested only after the read, so a null pointer still uses up the group and the items after it
  // stay in step.
  if (!value) return es;
  *value = korvelNewText(text);
  return es;
}

Acad::ErrorStatus AcDbDxfDwgFiler::readBytes(void* data, Adesk::UInt32 size) {
  const AcDbDxfGroup* g = next(310);
  auto* out = static_cast<unsigned char*>(data);
  // Cleared first, so that bytes the text does not reach are zero.
  if (out) std::memset(out, 0, size);
  if (!g) return Acad::eFilerError;
  std::wstring_view hex = f_.textOf(*g);
  auto digit = [](wchar_t c) {
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'a' && c <= L'f') return c - L'a' + 10;
    if (c >= L'A' && c <= L'F') return c - L'A' + 10;
    return 0;
  };
  // Stops at the shorter of buffer and text, and ignores an odd last digit: "4F0" read into 2
  // bytes gives 4F 00. Surplus digits are dropped without an error.
  for (Adesk::UInt32 k = 0; out && k < size && 2 * k + 1 < hex.size(); ++k)
    out[k] = static_cast<unsigned char>(digit(hex[2 * k]) << 4 | digit(hex[2 * k + 1]));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDxfDwgFiler::readId(int code, AcDbObjectId* id) {
  const AcDbDxfGroup* g = next(code);
  if (id) *id = g ? f_.idOf(*g) : AcDbObjectId();
  return g ? Acad::eOk : Acad::eFilerError;
}
