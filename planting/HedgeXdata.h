#pragma once
// HedgeXdata: the hedge record, string xdata of the application "绿篱" on
// every hedge outline: the kind, the piece's length ("%0.3f") and the hedge
// width ("%G"), always written together in this order. An entity is a hedge
// when its record holds the kind.
#include "db/objectid.h"
#include "ui/cstring.h"

inline constexpr const wchar_t* kHedgeApp = L"绿篱";
inline constexpr const wchar_t* kHedgeTypeKey = L"绿篱类型";
inline constexpr const wchar_t* kHedgeLengthKey = L"绿篱长度";
inline constexpr const wchar_t* kHedgeWidthKey = L"绿篱宽度";
inline constexpr const wchar_t* kNaturalHedge = L"自然绿篱";
inline constexpr const wchar_t* kClippedHedge = L"整形绿篱";

// Writes the three keys onto the entity; 1 when the record was attached.
int SetHedgeXdata(AcDbObjectId id, CString type, CString length, CString width);
// The kind and the length text (empty when missing); 1 when the entity has a kind.
int GetHedgeTypeAndLength(AcDbObjectId id, CString& type, CString& length);
// The width text; 1 when present.
int GetHedgeWidth(AcDbObjectId id, CString& width);
int IsHedge(AcDbObjectId id);
