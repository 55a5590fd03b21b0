#pragma once
// System variables: a table of typed values with the defaults of a metric
// drawing. Integer variables travel as 16-bit RTSHORT values; points as
// RTPOINT (2D) or RT3DPOINT (3D); strings as RTSTR whose text the caller
// frees with free(). CLAYER is the working drawing's current layer: setting
// it to a layer the drawing lacks fails.
#include <optional>
#include <string>

#include "ge/point3d.h"
#include "rx/resbuf.h"

int acedGetVar(const ACHAR* name, resbuf* result);
int acedSetVar(const ACHAR* name, const resbuf* value);

namespace korvel {
enum class VarType { kShort, kReal, kString, kPoint2d, kPoint3d };

struct SysVarValue {
  VarType type = VarType::kShort;
  short shortValue = 0;
  double realValue = 0.0;
  std::wstring stringValue;
  AcGePoint3d pointValue;
};

// The variable's current value, or none for an unknown name.
std::optional<SysVarValue> sysVar(const std::wstring& name);
// Sets a variable from host code, read-only ones included (the view
// variables change when the host zooms). False for an unknown name or a
// value of another type.
bool setSysVarInternal(const std::wstring& name, const SysVarValue& value);
short sysVarShort(const std::wstring& name);
double sysVarReal(const std::wstring& name);
AcGePoint3d sysVarPoint(const std::wstring& name);
void setSysVarShort(const std::wstring& name, short value);
void setSysVarPoint(const std::wstring& name, const AcGePoint3d& value);
// Puts every variable back to its default (a new session).
void resetSysVars();
}  // namespace korvel
