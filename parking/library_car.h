#pragma once
// Car models of the drawing library (install folder's "图库"), made into blocks of the working drawing and
// measured for scaling.
#include "db/objectid.h"
#include "ui/cstring.h"

// True for a bare file name: no folder part, not "." or "..", so that joined to a folder it stays inside.
bool IsPlainFileName(const CString& name);

// The block name of a drawing path: the text after its last backslash (or slash), trimmed, without its last
// four characters when it is longer than three.
CString CarBlockName(const CString& path);

// The block of the path's name: the drawing's own block of that name when it has one (left as it is),
// otherwise a new block defined from the file with every entity in the colour index (a negative colour keeps
// the file's colours). Null when the file cannot be read.
AcDbObjectId CarBlock(const CString& path, int colorIndex);

// The size of the block's extents, measured on a trial reference at the origin with scale 1 and the rotation
// (radians) that is erased again; false when it cannot be made or its extents are empty or flat in x or y.
bool CarBlockSize(AcDbObjectId block, double rotation, double& xSize, double& ySize);
