#pragma once
// DRAWDANTUWALL: a curb, the drawn polyline and a dashed copy 0.7 to one side, on the layer "路牙".

void DrawDantuWall();
