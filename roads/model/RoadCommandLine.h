#pragma once
// Host commands the road commands run through the command line with CMDECHO at 0.
#include "rx/types.h"

// "UNDO" with one option ("BE", "E" or "1"), CMDECHO saved, set to 0 and restored.
void RunRoadUndo(const ACHAR* option);

// CMDECHO at 0 for the life of a command, set back however the command ends.
class RoadEchoOff {
 public:
  RoadEchoOff();
  ~RoadEchoOff();
  RoadEchoOff(const RoadEchoOff&) = delete;
  RoadEchoOff& operator=(const RoadEchoOff&) = delete;

 private:
  int echo_ = 1;
};
