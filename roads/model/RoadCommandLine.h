#pragma once
// Host commands the road commands run through the command line with CMDECHO at 0.
#include "rx/types.h"

// "UNDO" with one option ("BE", "E" or "1"), CMDECHO saved, set to 0 and restored.
void RunRoadUndo(const ACHAR* option);
