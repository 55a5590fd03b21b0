#pragma once
// The prompt for a place (a floor label's, the ends of a flight of steps): a picked point, or a point got by
// the reference-point ("Point") or reference-line ("Line") input; ARCHFLOORDIM also offers "Set" for the label
// settings.
#include "ge/point3d.h"

enum class PlacePoint { Point, Set, End };

// Point: `point` (UCS) holds the place; Set: the user chose the settings (only when offered); End: Enter, Esc
// or a reference input given up.
PlacePoint GetPlacePoint(const wchar_t* prompt, bool offerSet, AcGePoint3d& point);
