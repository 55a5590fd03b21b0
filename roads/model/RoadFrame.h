#pragma once
// The road module's frame: its command table, the drag callback of the table and cross-section commands, and
// the body of SHOWHIDECENTERROAD.
#include <span>

#include "rx/resbuf.h"

struct RoadCommand {
  const wchar_t* name;
  const wchar_t* title;  // printed when the command starts
  void (*body)();
};

// The commands of the group "TARVOROAD", in the order they are registered.
std::span<const RoadCommand> RoadCommandTable();
// The function registered for each row of the table: prints the row's title and runs its body.
std::span<void (*const)()> RoadCommandHandlers();

// acedDragGen's transformation: the translation from CDocData::dragBasePoint to the cursor, both UCS points
// taken to world coordinates first. Always RTNORM.
int DragMoveTransform(ads_point cursor, ads_matrix matrix);

// SHOWHIDECENTERROAD: every road centre line takes the opposite of the first one's visibility.
void ToggleRoadCenterLines();
