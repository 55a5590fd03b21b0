#pragma once
// The colour chooser of the command line, answered by a script's
// "@color N" line with a colour index (0 ByBlock and 256 ByLayer only when
// metacolours are allowed); with no answer it is cancelled.
#include "rx/types.h"

// True and the chosen index in `colour` on an answer; false with `colour`
// left as it was when cancelled. The current layer's colour is what the
// chooser shows for ByLayer.
Adesk::Boolean acedSetColorDialog(int& colour, Adesk::Boolean allowMetaColor, int layerColour);
