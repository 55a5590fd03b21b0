#pragma once
// What the commands that set blocks along curves share: style and lamp
// drawings brought in as blocks, trial references that measure a block, and
// the offset curves of a curve appended to model space.
#include "db/dbarrays.h"
#include "db/extents.h"
#include "db/objectid.h"
#include "ui/cstring.h"

// The folder of the install's style drawings of a kind ("碎石路", "汀步"),
// ending in a backslash.
CString StyleFolder(const wchar_t* kind);

// The block a drawing file is brought in as: the text after the last
// backslash (the whole text without one), trimmed, without its last four
// characters (the extension) when it is longer than `shortest` characters.
CString FileBlockName(const CString& file, int shortest);

// The block named `name`, defined from the drawing `path` when the drawing
// has no block of that name; null when there is none and the file cannot be
// read.
AcDbObjectId StyleBlock(const CString& path, const CString& name);

// The extents of a trial reference of the block at the origin with the
// scales and no rotation, erased again; false when none could be made or
// measured.
bool TrialExtents(AcDbObjectId block, double xScale, double yScale, AcDbExtents& extents);

// The uniform scale that makes the block `width` across (its Y extent) and
// the block's length (X extent) at that scale, measured on trial references;
// the scale stays 1 when the block cannot be measured. False for a block of
// no height or no length.
bool ScaleTile(AcDbObjectId block, double width, double& scale, double& length);

// The offset curves of a curve at the distance, appended to model space;
// their ids (none when the curve cannot be opened or offset).
AcDbObjectIdArray AppendOffsetCurves(AcDbObjectId curve, double distance);
