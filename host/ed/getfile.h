#pragma once
// The file chooser of the command line, answered by a script's
// "@file PATH" line; with no answer it is cancelled.
#include "rx/resbuf.h"

int acedGetFileD(const ACHAR* title, const ACHAR* defawlt, const ACHAR* ext, int flags, resbuf* result);
