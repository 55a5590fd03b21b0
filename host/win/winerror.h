#pragma once
// The desktop system's error code for the C library's errno values.
#include "win/wintypes.h"

DWORD korvelErrorFromErrno(int error);
// Sets the last error from errno and answers FALSE, for the failure paths.
BOOL korvelFailWithErrno();
