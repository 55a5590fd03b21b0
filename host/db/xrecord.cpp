/*
 * Keeps a linked chain of typed values that the record owns, and moves it between the filer and
 * callers. Callers pass in and receive copies, so a chain is never shared. Unstorable codes are
 * dropped one by one when read from a file, but make a caller's whole chain refused.
 */
#include "db/xrecord.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbXrecord, AcDbObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, XRECORD, AcDb);
ACDB_REGISTER_CLASS(AcDbXrecord)

namespace {
// Any group an object's own data may hold but its handle and subclass
// markers; 102 and the codes of xdata are ordinary data here.
bool storable(int code) {
  if (code < 1 || code > 1071) return false;
  return code != 5 && code != 100 && code != 105;
}
}  // namespace

AcDbXrecord::AcDbXrecord() = default;

AcDbXrecord::~AcDbXrecord() { acutRelRb(data_); }

Acad::ErrorStatus AcDbXrecord::dxfFields(AcDbDxfFiler& f) {
  f.subclass(L"AcDbXrecord");
  Adesk::Int16 cloning = 1;
  f.integer(280, cloning);
  if (f.isWriting()) {
    for (const resbuf* rb = data_; rb; rb = rb->rbnext) f.writeItem(*rb);
    return f.filerStatus();
  }
  // Freed first, so that a second read replaces the data instead of adding to it.
  acutRelRb(data_);
  data_ = nullptr;
  // The link to fill next: data_ itself, then the last item's rbnext, which keeps the file's
  // order.
  resbuf** tail = &data_;
  while (!f.atEOF()) {
    resbuf* rb = acutNewRb(0);
    const Acad::ErrorStatus read = f.readItem(rb);
    if (read == Acad::eInvalidDxfCode) {
      acutRelRb(rb);
      continue;
    }
    // Items read before the failure stay in the record.
    if (read != Acad::eOk) {
      acutRelRb(rb);
      break;
    }
    if (!storable(rb->restype)) {
      acutRelRb(rb);
      continue;
    }
    *tail = rb;
    tail = &rb->rbnext;
  }
  return f.filerStatus();
}

Acad::ErrorStatus AcDbXrecord::rbChain(resbuf** chain, AcDbDatabase*) const {
  if (!chain) return Acad::eNullObjectPointer;
  *chain = data_ ? acutDupRb(data_) : nullptr;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbXrecord::setFromRbChain(const resbuf& chain, AcDbDatabase* db) { return setFromRbChain(&chain, db); }

Acad::ErrorStatus AcDbXrecord::setFromRbChain(const resbuf* chain, AcDbDatabase*) {
  // Checked to its end before the old data is freed, so a refused chain changes nothing.
  for (const resbuf* rb = chain; rb; rb = rb->rbnext)
    if (!storable(rb->restype)) return Acad::eInvalidDxfCode;
  acutRelRb(data_);
  data_ = chain ? acutDupRb(chain) : nullptr;
  return Acad::eOk;
}
