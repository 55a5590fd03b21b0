#pragma once
// Hatches of the forest, shrub and hedge outlines: the host's "-bhatch" run
// over a selection set of outlines, with the command echo off, and the loop
// that lets the user try new scales, replacing the hatches each time.
#include <functional>

#include "common/bhatch.h"
#include "common/command_echo.h"
#include "db/objectid.h"
#include "rx/resbuf.h"

// BhatchPattern at 45 degrees, the hatch given colour index 3.
AcDbObjectId BhatchSelection(const ads_name ss, const wchar_t* pattern, double scale);

// Hatches with `pass` at `scale`, then asks "\n请输入新填充图案比例<%0.3f>:"
// with the stored hatch scale in the brackets; a positive number becomes the
// stored scale, the hatches of the pass are erased and `pass` runs again at
// it. Enter or Esc keeps the hatches of the last pass, which are returned.
AcDbObjectIdArray HatchWithRescale(double scale, const std::function<AcDbObjectIdArray(double)>& pass);
