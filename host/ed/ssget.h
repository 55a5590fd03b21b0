#pragma once
// Selecting entities: acedSSGet in its modes, and single picks.
#include <vector>

#include "db/objectid.h"
#include "rx/resbuf.h"

// str: null or "" asks the user; "X" the whole drawing; "W"/"C" the window
// of pt1 and pt2 (ads_point, UCS); "WP"/"CP"/"F" the points of the resbuf
// list pt1; "L" the last entity; "P" the previous selection. A leading "_"
// is ignored. ":L" with any of them (":L" alone asks the user) leaves out
// the entities on a locked layer and says how many there were, as a command
// that changes what it selects takes its selection. Nothing selected gives
// RTERROR.
int acedSSGet(const ACHAR* str, const void* pt1, const void* pt2, const resbuf* filter, ads_name ss);
// The entities of the whole drawing ("X") that pass the filter, in selection
// order; none when nothing does. The selection set is freed.
std::vector<AcDbObjectId> korvelSelectAll(const resbuf* filter);
// RTNORM with the entity and the pick point (UCS); RTERROR for a pick that
// hits nothing (ERRNO 7) or for Enter (ERRNO 52); RTCAN; RTKWORD.
int acedEntSel(const ACHAR* str, ads_name entres, ads_point ptres);
