#pragma once
// CLIPTREESUPERPOSE: trees whose crowns overlap form groups; in each group the
// smaller crowns are trimmed where the largest crown covers them, and every
// trimmed tree becomes a reference of a new anonymous block.
#include "db/objectid.h"

void CmdClipTreeSuperpose();
// 1 when the crown circles of the two trees share at least one point.
int TreeCrownsOverlap(AcDbObjectId a, AcDbObjectId b);
// Clips the members of the group by the largest crown among `first` and the group; each clipped member's slot
// then holds its new reference (a member that could not be clipped keeps its tree).
void ClipTreeGroup(AcDbObjectId first, AcDbObjectIdArray& group);
// Replaces a circle of model space by four quarter arcs of its centre, radius and properties; their ids.
void CircleToArcs(AcDbObjectId circle, AcDbObjectIdArray& arcs);
