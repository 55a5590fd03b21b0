#pragma once
// DRAWPIPE: a pipe in plan, one polyline drawn by the user with the colour,
// linetype and constant width of dialog 257.
void CmdDrawPipe();
