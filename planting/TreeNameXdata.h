#pragma once
// TreeNameXdata: a tree's name, string xdata of the application "绿化树" with
// the one key "绿化树名" on a tree's block reference. The tree schedules read
// it; INPUTATTROFTREE writes it on every reference of a block.
#include "db/objectid.h"
#include "ui/cstring.h"

inline constexpr const wchar_t* kTreeNameApp = L"绿化树";
inline constexpr const wchar_t* kTreeNameKey = L"绿化树名";

// Writes a record of the one key "绿化树名" = name onto the entity; 1 when written, 0 when the entity cannot be
// opened for write or takes no xdata.
int SetTreeNameXdata(AcDbObjectId entity, CString name);
// 1 when the entity's "绿化树" record holds "绿化树名".
int HasTreeNameXdata(AcDbObjectId entity);
// The name (emptied first); 1 when the record holds it.
int GetTreeNameXdata(AcDbObjectId entity, CString& name);
