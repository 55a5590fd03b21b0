#pragma once
// System variables, one overload per value type. Every operation returns 1 when the host took or gave the
// value, else 0. A getter whose variable holds another type of value answers 0.
#include "base/base_export.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "ui/cstring.h"

class KORVEL_BASE_EXPORT ArxSystemVar {
  KORVEL_BASE_STATIC_CLASS(ArxSystemVar)

  // Integer variables hold 16 bits: the low 16 bits of `value` are sent.
  static int Arx_setSysVar(CString name, int value);
  static int Arx_setSysVar(CString name, double value);
  static int Arx_setSysVar(CString name, CString value);
  static int Arx_setSysVar(CString name, AcGePoint2d value);
  static int Arx_setSysVar(CString name, AcGePoint3d value);

  // The output is 0 or the origin on failure, except the string, which then keeps its text.
  static int Arx_getSysVar(CString name, int& value);
  static int Arx_getSysVar(CString name, double& value);
  static int Arx_getSysVar(CString name, CString& value);
  static int Arx_getSysVar(CString name, AcGePoint2d& value);
  static int Arx_getSysVar(CString name, AcGePoint3d& value);
};
