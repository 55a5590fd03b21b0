#pragma once
// DRAWRAILROAD: railways in plan along centre lines drawn one after another:
// two pairs of lines beside each centre line and filled blocks on every other
// interval between the inner pair, each railway one group on layer "铁路".
void CmdDrawRailRoad();
