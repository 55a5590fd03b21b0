#include "rx/resbuf.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <cwchar>

ResbufValue resbufValueKind(int t) {
  switch (t) {
    case RTSTR:
    case RTDXF0:
      return ResbufValue::kString;
    case RTREAL:
    case RTANG:
      return ResbufValue::kReal;
    case RTPOINT:
    case RT3DPOINT:
      return ResbufValue::kPoint;
    case RTSHORT:
      return ResbufValue::kShort;
    case RTLONG:
      return ResbufValue::kLong;
    case RTINT64:
    case RTLONG_PTR:
      return ResbufValue::kInt64;
    case RTENAME:
    case RTPICKS:
      return ResbufValue::kName;
    case RTNONE:
    case RTLB:
    case RTLE:
    case RTDOTE:
    case RTNIL:
    case RTT:
    case RTVOID:
      return ResbufValue::kNone;
    default:
      break;
  }
  // DXF group codes.
  if (t == -1 || t == -2) return ResbufValue::kName;
  if (t == -4) return ResbufValue::kString;
  if ((t >= 0 && t <= 9) || t == 100 || t == 102 || t == 105 || (t >= 300 && t <= 309) || (t >= 410 && t <= 419) ||
      (t >= 430 && t <= 439) || (t >= 470 && t <= 479) || (t >= 999 && t <= 1003) || t == 1005)
    return ResbufValue::kString;
  if (t == 1004 || (t >= 310 && t <= 319)) return ResbufValue::kBinary;
  if ((t >= 320 && t <= 369) || (t >= 390 && t <= 399) || (t >= 480 && t <= 481)) return ResbufValue::kName;
  if ((t >= 10 && t <= 39) || (t >= 110 && t <= 139) || (t >= 210 && t <= 239) || (t >= 1010 && t <= 1039))
    return ResbufValue::kPoint;
  if ((t >= 40 && t <= 59) || (t >= 140 && t <= 149) || (t >= 460 && t <= 469) || (t >= 1040 && t <= 1042))
    return ResbufValue::kReal;
  if ((t >= 60 && t <= 79) || (t >= 170 && t <= 179) || (t >= 270 && t <= 289) || (t >= 370 && t <= 389) ||
      (t >= 400 && t <= 409) || t == 1070)
    return ResbufValue::kShort;
  if ((t >= 90 && t <= 99) || (t >= 420 && t <= 429) || (t >= 440 && t <= 459) || t == 1071) return ResbufValue::kLong;
  if (t >= 160 && t <= 169) return ResbufValue::kInt64;
  if (t >= 290 && t <= 299) return ResbufValue::kShort;
  return ResbufValue::kNone;
}

resbuf* acutNewRb(int restype) {
  auto* rb = static_cast<resbuf*>(std::calloc(1, sizeof(resbuf)));
  if (rb) rb->restype = static_cast<short>(restype);
  return rb;
}

int acutRelRb(resbuf* rb) {
  while (rb) {
    resbuf* next = rb->rbnext;
    switch (resbufValueKind(rb->restype)) {
      case ResbufValue::kString:
        std::free(rb->resval.rstring);
        break;
      case ResbufValue::kBinary:
        std::free(rb->resval.rbinary.buf);
        break;
      default:
        break;
    }
    std::free(rb);
    rb = next;
  }
  return RTNORM;
}

void acutSetRbString(resbuf* rb, const ACHAR* text) {
  if (!rb) return;
  std::free(rb->resval.rstring);
  rb->resval.rstring = nullptr;
  if (!text) return;
  size_t n = std::wcslen(text) + 1;
  rb->resval.rstring = static_cast<ACHAR*>(std::malloc(n * sizeof(ACHAR)));
  if (rb->resval.rstring) std::wmemcpy(rb->resval.rstring, text, n);
}

resbuf* acutBuildList(int restype, ...) {
  va_list ap;
  va_start(ap, restype);
  resbuf* head = nullptr;
  resbuf* tail = nullptr;
  for (int t = restype; t != 0 && t != RTNONE; t = va_arg(ap, int)) {
    resbuf* rb = acutNewRb(t);
    if (!rb) {
      acutRelRb(head);
      head = nullptr;
      break;
    }
    switch (resbufValueKind(t)) {
      case ResbufValue::kString:
        acutSetRbString(rb, va_arg(ap, const ACHAR*));
        break;
      case ResbufValue::kReal:
        rb->resval.rreal = va_arg(ap, double);
        break;
      case ResbufValue::kPoint: {
        const double* p = va_arg(ap, const double*);
        for (int i = 0; i < 3; ++i) rb->resval.rpoint[i] = p ? p[i] : 0.0;
        if (t == RTPOINT) rb->resval.rpoint[2] = 0.0;
        break;
      }
      case ResbufValue::kShort:
        rb->resval.rint = static_cast<short>(va_arg(ap, int));
        break;
      case ResbufValue::kLong:
        rb->resval.rlong = va_arg(ap, Adesk::Int32);
        break;
      case ResbufValue::kInt64:
        rb->resval.rlong64 = va_arg(ap, Adesk::Int64);
        break;
      case ResbufValue::kName: {
        const Adesk::IntPtr* n = va_arg(ap, const Adesk::IntPtr*);
        rb->resval.rlname[0] = n ? n[0] : 0;
        rb->resval.rlname[1] = n ? n[1] : 0;
        break;
      }
      case ResbufValue::kBinary:
      case ResbufValue::kNone:
        break;
    }
    if (tail)
      tail->rbnext = rb;
    else
      head = rb;
    tail = rb;
  }
  va_end(ap);
  return head;
}

resbuf* acutDupRb(const resbuf* rb) {
  resbuf* head = nullptr;
  resbuf* tail = nullptr;
  for (; rb; rb = rb->rbnext) {
    resbuf* copy = acutNewRb(rb->restype);
    if (!copy) {
      acutRelRb(head);
      return nullptr;
    }
    copy->resval = rb->resval;
    switch (resbufValueKind(rb->restype)) {
      case ResbufValue::kString:
        copy->resval.rstring = nullptr;
        acutSetRbString(copy, rb->resval.rstring);
        break;
      case ResbufValue::kBinary:
        copy->resval.rbinary.buf = nullptr;
        if (rb->resval.rbinary.buf && rb->resval.rbinary.clen > 0) {
          copy->resval.rbinary.buf = static_cast<char*>(std::malloc(static_cast<size_t>(rb->resval.rbinary.clen)));
          if (copy->resval.rbinary.buf)
            std::memcpy(copy->resval.rbinary.buf, rb->resval.rbinary.buf, static_cast<size_t>(rb->resval.rbinary.clen));
        }
        break;
      default:
        break;
    }
    if (tail)
      tail->rbnext = copy;
    else
      head = copy;
    tail = copy;
  }
  return head;
}
