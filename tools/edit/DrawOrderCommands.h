#pragma once
// Draw order and view tools: DRAWFRONTORDER and DRAWBACKORDER (a whole layer to the front or the back),
// DRAWTARVOLINE and SHOWHIDEUCSICON. The layer-order dialog of ADJUSTDRAWORDER is CDlgDrawOrder; the hot-key
// zooms are in HotKeyZoom.
#include "ui/cstring.h"
#include "ui/array.h"

void DrawFrontOrder();
void DrawBackOrder();
int DrawTarvoLine();
void ShowHideUcsIcon();

// Stacks the layers so that the first named is drawn in front of all, the second under it, and so on; layers
// that are not named keep their place below.
void StackLayersInOrder(const CStringArray& layersFromTop);
