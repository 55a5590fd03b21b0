#include "base/ArxSystemVar.h"

#include <cstdlib>

#include "ed/sysvars.h"
#include "rx/resbuf.h"

KORVEL_BASE_STATIC_CLASS_DEFINE(ArxSystemVar)

namespace {

int set(const CString& name, resbuf& value) { return acedSetVar(name, &value) == RTNORM ? 1 : 0; }

resbuf pointBuffer(int type, double x, double y, double z) {
  resbuf value{};
  value.restype = static_cast<short>(type);
  value.resval.rpoint[0] = x;
  value.resval.rpoint[1] = y;
  value.resval.rpoint[2] = z;
  return value;
}

// Reads a variable; a string the host allocated for it is released here when the caller does not take it.
struct ReadValue {
  explicit ReadValue(const CString& name) : ok(acedGetVar(name, &value) == RTNORM) {}
  ReadValue(const ReadValue&) = delete;
  ReadValue& operator=(const ReadValue&) = delete;
  ~ReadValue() {
    if (ok && value.restype == RTSTR) std::free(value.resval.rstring);
  }
  bool is(int type) const { return ok && value.restype == type; }
  bool isPoint() const { return is(RTPOINT) || is(RT3DPOINT); }

  resbuf value{};
  bool ok;
};

}  // namespace

int ArxSystemVar::Arx_setSysVar(CString name, int value) {
  resbuf rb{};
  rb.restype = RTSHORT;
  rb.resval.rint = static_cast<short>(value & 0xffff);
  return set(name, rb);
}

int ArxSystemVar::Arx_setSysVar(CString name, double value) {
  resbuf rb{};
  rb.restype = RTREAL;
  rb.resval.rreal = value;
  return set(name, rb);
}

int ArxSystemVar::Arx_setSysVar(CString name, CString value) {
  resbuf rb{};
  rb.restype = RTSTR;
  rb.resval.rstring = value.GetBuffer();
  const int result = set(name, rb);
  value.ReleaseBuffer();
  return result;
}

int ArxSystemVar::Arx_setSysVar(CString name, AcGePoint2d value) {
  resbuf rb = pointBuffer(RTPOINT, value.x, value.y, 0.0);
  return set(name, rb);
}

int ArxSystemVar::Arx_setSysVar(CString name, AcGePoint3d value) {
  resbuf rb = pointBuffer(RT3DPOINT, value.x, value.y, value.z);
  return set(name, rb);
}

int ArxSystemVar::Arx_getSysVar(CString name, int& value) {
  value = 0;
  const ReadValue read(name);
  if (!read.is(RTSHORT)) return 0;
  value = read.value.resval.rint;
  return 1;
}

int ArxSystemVar::Arx_getSysVar(CString name, double& value) {
  value = 0.0;
  const ReadValue read(name);
  if (!read.is(RTREAL) && !read.is(RTANG)) return 0;
  value = read.value.resval.rreal;
  return 1;
}

int ArxSystemVar::Arx_getSysVar(CString name, CString& value) {
  const ReadValue read(name);
  if (!read.is(RTSTR)) return 0;
  value = read.value.resval.rstring;
  return 1;
}

int ArxSystemVar::Arx_getSysVar(CString name, AcGePoint2d& value) {
  value.set(0.0, 0.0);
  const ReadValue read(name);
  if (!read.isPoint()) return 0;
  value.set(read.value.resval.rpoint[0], read.value.resval.rpoint[1]);
  return 1;
}

int ArxSystemVar::Arx_getSysVar(CString name, AcGePoint3d& value) {
  value.set(0.0, 0.0, 0.0);
  const ReadValue read(name);
  if (!read.isPoint()) return 0;
  // A 2D point variable has no z of its own.
  value.set(read.value.resval.rpoint[0], read.value.resval.rpoint[1],
            read.is(RT3DPOINT) ? read.value.resval.rpoint[2] : 0.0);
  return 1;
}
