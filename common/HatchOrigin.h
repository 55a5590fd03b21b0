#pragma once
// The pattern-origin record of a hatch: xdata of application "填充图案坐标", keys "UCSX" and "UCSY", the world
// x and y of the origin its pattern was laid from, each "%G". A hatch without it has the origin (0, 0).
#include "db/objectid.h"
#include "ui/cstring.h"

inline constexpr const wchar_t* kHatchOriginApp = L"填充图案坐标";

// 1 when the record was stored.
int SetHatchOriginXdata(AcDbObjectId hatch, CString ucsx, CString ucsy);
// Both "0.0", then the record's values (erased hatches read too); 1 only when both keys were found.
int GetHatchOriginXdata(AcDbObjectId hatch, CString& ucsx, CString& ucsy);
