#pragma once
// DRAWTRAVELPORCH: a covered walkway, dragged vertex by vertex with the
// right-angle mode on and left as its two handrail bands on layer "游廊".
void CmdDrawTravelPorch();
