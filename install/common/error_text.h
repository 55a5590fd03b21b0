#pragma once
// The system's text for the error the last failed call left, as the desktop
// programs show it in their retry boxes: the C library's text for the errno
// that the host's file services keep.
#include <string>

std::wstring LastErrorText();
