#pragma once
// Choosing one drawing of the block library from another module's dialog: the picker opens in the category
// that matches the drawing the dialog names now (an elevation, a 3D drawing or a plan symbol), and a chosen
// drawing the library lacks is reported. The caller hides its dialog and pushes its own resources around it.
#include <optional>

#include "ui/cstring.h"

struct LibraryCategories {
  const wchar_t* elevation;
  const wchar_t* threeD;
  const wchar_t* plan;
};

// The tree categories the planting and road greening dialogs offer.
inline constexpr LibraryCategories kTreeCategories{L"立面\\绿化\\立面树", L"三维\\绿化\\三维树",
                                                   L"平面\\园林绿化\\平面树1"};

struct LibraryPick {
  CString dwg;       // the drawing under its .dwg name, as the settings keep it
  CString file;      // the file the library holds for it
  CString name;      // its name in the catalogue
};

// Runs the picker; nothing when it is cancelled. `caption` titles the message about a missing drawing.
std::optional<LibraryPick> PickLibraryDrawing(const CString& current, const LibraryCategories& categories,
                                              const wchar_t* caption);
