#pragma once
// Loads one linetype from a linetype file of the install folder's support path ("acad.lin",
// "acadiso.lin") into the working drawing's linetype table.
#include "rx/errors.h"
#include "ui/cstring.h"

namespace LinetypeLoader {

// eOk when the file defines the linetype and a record of that name now exists; a record that already
// exists is left as it is.
Acad::ErrorStatus load(const CString& name, const ACHAR* fileName);

}  // namespace LinetypeLoader
