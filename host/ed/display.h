#pragma once
// Display requests and the status-bar progress meter. Nothing is drawn
// headless; redraws are counted so that tests can see them, and the meter's
// label is printed when it starts.
#include "rx/resbuf.h"

int acedRedraw(const ads_name ent, int mode);
int acedUpdateDisplay();
int acedSetStatusBarProgressMeter(const ACHAR* label, int minPos, int maxPos);
int acedSetStatusBarProgressMeterPos(int pos);
void acedRestoreStatusBar();

namespace korvel {
struct DisplayRecord {
  int redraws = 0;
  int updates = 0;
  bool meterShown = false;
  int meterMin = 0;
  int meterMax = 0;
  int meterPos = 0;
};
DisplayRecord& displayRecord();
}  // namespace korvel
