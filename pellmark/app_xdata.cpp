#include "pellmark/app_xdata.h"

#include <algorithm>
#include <cwchar>

#include "db/database.h"
#include "db/dbenums.h"
#include "db/open.h"
#include "pellmark/rb_list.h"

namespace {

constexpr const ACHAR* kOpenGroup = L"{";
constexpr const ACHAR* kCloseGroup = L"}";
// The longest text one xdata string may carry in a drawing file.
constexpr size_t kMaxStringBytes = 255;

// Bytes a character takes in a drawing file: UTF-8, with control characters and "^" written as two-byte escapes.
size_t fileBytes(wchar_t c) {
  if (c < 0x20 || c == L'^') return 2;
  if (c < 0x80) return 1;
  if (c < 0x800) return 2;
  return c < 0x10000 ? 3 : 4;
}

// Cuts a value into pieces that each fit one xdata string; an empty value is one empty piece.
std::vector<std::wstring> pieces(const std::wstring& value) {
  std::vector<std::wstring> out(1);
  size_t bytes = 0;
  for (wchar_t c : value) {
    size_t n = fileBytes(c);
    if (bytes + n > kMaxStringBytes) {
      out.emplace_back();
      bytes = 0;
    }
    out.back() += c;
    bytes += n;
  }
  return out;
}

bool fitsOneString(const ACHAR* text) {
  size_t bytes = 0;
  for (const ACHAR* c = text; *c; ++c) bytes += fileBytes(*c);
  return bytes <= kMaxStringBytes;
}

bool isString(const resbuf* rb, int code) { return rb->restype == code && rb->resval.rstring; }

bool isControl(const resbuf* rb, const ACHAR* brace) {
  return isString(rb, AcDb::kDxfXdControlString) && std::wcscmp(rb->resval.rstring, brace) == 0;
}

}  // namespace

ArxDbgAppXdataX::ArxDbgAppXdataX(const ACHAR* application, AcDbDatabase* database)
    : application_(application ? application : L""), database_(database) {}

bool ArxDbgAppXdataX::setString(const ACHAR* key, const ACHAR* value) {
  if (!key || !*key || !value || !fitsOneString(key)) return false;
  auto found = std::find_if(entries_.begin(), entries_.end(), [key](const auto& e) { return e.first == key; });
  if (found != entries_.end())
    found->second = value;
  else
    entries_.emplace_back(key, value);
  return true;
}

bool ArxDbgAppXdataX::getString(const ACHAR* key, CString& value) const {
  if (!key) return false;
  auto found = std::find_if(entries_.begin(), entries_.end(), [key](const auto& e) { return e.first == key; });
  if (found == entries_.end()) return false;
  value = found->second.c_str();
  return true;
}

Acad::ErrorStatus ArxDbgAppXdataX::setXdata(AcDbObject* object) {
  if (!object) return Acad::eNullObjectPointer;
  if (!object->isWriteEnabled()) return Acad::eNotOpenForWrite;
  if (object->isErased()) return Acad::eWasErased;
  if (application_.empty()) return Acad::eInvalidInput;
  AcDbDatabase* db = object->database() ? object->database() : database_;
  if (db)
    if (Acad::ErrorStatus es = db->registerApp(application_.c_str()); es != Acad::eOk) return es;

  ArxDbgRbList chain;
  chain.addString(AcDb::kDxfRegAppName, application_.c_str());
  for (const auto& [key, value] : entries_) {
    chain.addString(AcDb::kDxfXdControlString, kOpenGroup);
    chain.addString(AcDb::kDxfXdAsciiString, key.c_str());
    for (const std::wstring& piece : pieces(value)) chain.addString(AcDb::kDxfXdAsciiString, piece.c_str());
    chain.addString(AcDb::kDxfXdControlString, kCloseGroup);
  }
  return object->setXData(chain.data());
}

Acad::ErrorStatus ArxDbgAppXdataX::setXdata(AcDbObjectId id) {
  AcDbObjectPointer<AcDbObject> object(id, AcDb::kForWrite);
  if (!object) return object.openStatus();
  return setXdata(object.object());
}

Acad::ErrorStatus ArxDbgAppXdataX::getXdata(const AcDbObject* object) {
  entries_.clear();
  if (!object) return Acad::eNullObjectPointer;
  if (!object->isReadEnabled()) return Acad::eNotOpenForRead;
  if (application_.empty()) return Acad::eOk;
  ArxDbgRbList chain(object->xData(application_.c_str()));
  // Groups are read leniently: items outside a group are skipped, and a group the chain ends inside still counts.
  const resbuf* rb = chain.data() ? chain.data()->rbnext : nullptr;
  while (rb) {
    if (!isControl(rb, kOpenGroup)) {
      rb = rb->rbnext;
      continue;
    }
    rb = rb->rbnext;
    if (!rb || !isString(rb, AcDb::kDxfXdAsciiString)) continue;
    std::wstring key = rb->resval.rstring;
    std::wstring value;
    for (rb = rb->rbnext; rb && !isControl(rb, kCloseGroup) && !isControl(rb, kOpenGroup); rb = rb->rbnext)
      if (isString(rb, AcDb::kDxfXdAsciiString)) value += rb->resval.rstring;
    if (!key.empty()) setString(key.c_str(), value.c_str());
  }
  return Acad::eOk;
}

Acad::ErrorStatus ArxDbgAppXdataX::getXdata(AcDbObjectId id) {
  AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead);
  if (!object) return object.openStatus();
  return getXdata(object.object());
}
