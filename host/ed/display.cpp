#include "ed/display.h"

#include <algorithm>

#include "ed/printf.h"

namespace korvel {
DisplayRecord& displayRecord() {
  static DisplayRecord record;
  return record;
}
}  // namespace korvel

int acedRedraw(const ads_name, int mode) {
  if (mode < 0 || mode > 4) return RTERROR;
  ++korvel::displayRecord().redraws;
  return RTNORM;
}

int acedUpdateDisplay() {
  ++korvel::displayRecord().updates;
  return RTNORM;
}

int acedSetStatusBarProgressMeter(const ACHAR* label, int minPos, int maxPos) {
  if (minPos > maxPos) return -1;
  korvel::DisplayRecord& r = korvel::displayRecord();
  r.meterShown = true;
  r.meterMin = r.meterPos = minPos;
  r.meterMax = maxPos;
  if (label && *label) acutPrintf(L"\n%s", label);
  return 0;
}

int acedSetStatusBarProgressMeterPos(int pos) {
  korvel::DisplayRecord& r = korvel::displayRecord();
  if (!r.meterShown) return -1;
  r.meterPos = std::clamp(pos, r.meterMin, r.meterMax);
  return 0;
}

void acedRestoreStatusBar() { korvel::displayRecord().meterShown = false; }
