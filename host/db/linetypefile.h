#pragma once
// Loading linetypes from a linetype file (.lin) of the host's support folder
// into a drawing.
#include "rx/errors.h"
#include "rx/types.h"

class AcDbDatabase;

// Adds the linetype `name` (compared without regard to case) as the file
// defines it: its name, description, dashes and pattern length. The file is
// named without a folder ("acad.lin") and found in the support folder of the
// install folder, without regard to case. A linetype the drawing already has
// is left as it is (eOk). eFileNotFound when there is no such file,
// eKeyNotFound when the file does not define the linetype, the reader's
// status when the file is damaged; the drawing is unchanged on every failure.
Acad::ErrorStatus acdbLoadLineTypeFile(const ACHAR* name, const ACHAR* fileName, AcDbDatabase* db);
