#pragma once
// DRAWARBORFRUTEX draws the outlines of eight kinds of forest and shrub mass
// with their crown jigs on the layer "乔木灌木", and hatches the outlines of
// the evergreen and flowering kinds of a run, with scales the user may try.
#include "ui/cstring.h"

void CmdDrawArborFrutex();

void DrawEvergreenBroadleafForest(CString layer);
void DrawDeciduousBroadleafForest(CString layer);
void DrawEvergreenConiferForest(CString layer);
void DrawDeciduousConiferForest(CString layer);
void DrawEvergreenShrub(CString layer);
void DrawDeciduousShrub(CString layer);
void DrawEvergreenFloweringShrub(CString layer);
void DrawDeciduousFloweringShrub(CString layer);
