#pragma once
// Result buffers: the linked lists of typed values that carry xdata, xrecord
// data, selection filters, command arguments and system variable values.
// A node's restype is either a result type code (RTSHORT, RTSTR, ...) or a DXF
// group code; the value member in use follows from it (resbufValueKind).
#include "rx/types.h"

using ads_real = double;
using ads_point = ads_real[3];
// A 4 × 4 transform, row by row: the translation in the last column.
using ads_matrix = ads_real[4][4];
using ads_name = Adesk::IntPtr[2];
using ads_namep = Adesk::IntPtr*;
using ads_pointp = ads_real*;

// Result type codes.
constexpr int RTNONE = 5000;
constexpr int RTREAL = 5001;
constexpr int RTPOINT = 5002;
constexpr int RTSHORT = 5003;
constexpr int RTANG = 5004;
constexpr int RTSTR = 5005;
constexpr int RTENAME = 5006;
constexpr int RTPICKS = 5007;
constexpr int RTORINT = 5008;
constexpr int RT3DPOINT = 5009;
constexpr int RTLONG = 5010;
constexpr int RTVOID = 5014;
constexpr int RTLB = 5016;
constexpr int RTLE = 5017;
constexpr int RTDOTE = 5018;
constexpr int RTNIL = 5019;
constexpr int RTDXF0 = 5020;
constexpr int RTT = 5021;
constexpr int RTRESBUF = 5023;
constexpr int RTLONG_PTR = 5030;
constexpr int RTINT64 = 5031;

// Status codes of prompts and other calls.
constexpr int RTNORM = 5100;
constexpr int RTERROR = -5001;
constexpr int RTCAN = -5002;
constexpr int RTREJ = -5003;
constexpr int RTFAIL = -5004;
constexpr int RTKWORD = -5005;
constexpr int RTINPUTTRUNCATED = -5008;

struct ads_binary {
  short clen;
  char* buf;
};

union ads_u_val {
  ads_real rreal;
  ads_real rpoint[3];
  short rint;
  ACHAR* rstring;
  Adesk::Int32 rlong;
  Adesk::Int64 rlong64;
  Adesk::IntPtr mnLongPtr;
  ads_name rlname;
  ads_binary rbinary;
  unsigned char ihandle[8];
};

struct resbuf {
  resbuf* rbnext;
  short restype;
  ads_u_val resval;
};

// What a node of the given type carries.
enum class ResbufValue { kNone, kString, kReal, kPoint, kShort, kLong, kInt64, kName, kBinary };
ResbufValue resbufValueKind(int restype);

// A new node with its value zeroed (strings null). acutRelRb frees a whole
// chain, strings and binary chunks included.
resbuf* acutNewRb(int restype);
int acutRelRb(resbuf* rb);
// Builds a chain from (type, value) pairs ended by 0 or RTNONE. Strings are
// copied; points are passed as const double*; RTLB/RTLE/RTDOTE take no value.
resbuf* acutBuildList(int restype, ...);
// A deep copy of a whole chain.
resbuf* acutDupRb(const resbuf* rb);
// Copies a string into a node, freeing any string it held.
void acutSetRbString(resbuf* rb, const ACHAR* text);

// RAII owner of a chain, for code that must release on every path.
class ResbufChain {
 public:
  ResbufChain() = default;
  explicit ResbufChain(resbuf* head) : head_(head) {}
  ResbufChain(const ResbufChain&) = delete;
  ResbufChain& operator=(const ResbufChain&) = delete;
  ResbufChain(ResbufChain&& other) noexcept : head_(other.release()) {}
  ResbufChain& operator=(ResbufChain&& other) noexcept {
    reset(other.release());
    return *this;
  }
  ~ResbufChain() { acutRelRb(head_); }
  resbuf* get() const { return head_; }
  resbuf* release() {
    resbuf* h = head_;
    head_ = nullptr;
    return h;
  }
  void reset(resbuf* head = nullptr) {
    if (head != head_) acutRelRb(head_);
    head_ = head;
  }
  resbuf** out() {
    reset();
    return &head_;
  }

 private:
  resbuf* head_ = nullptr;
};

inline void ads_point_set(const ads_point from, ads_point to) {
  to[0] = from[0];
  to[1] = from[1];
  to[2] = from[2];
}
inline void ads_name_set(const ads_name from, ads_name to) {
  to[0] = from[0];
  to[1] = from[1];
}
inline void ads_name_clear(ads_name n) { n[0] = n[1] = 0; }
inline bool ads_name_nil(const ads_name n) { return n[0] == 0 && n[1] == 0; }
inline bool ads_name_equal(const ads_name a, const ads_name b) { return a[0] == b[0] && a[1] == b[1]; }
