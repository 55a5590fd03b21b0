/*
 * Routes each watched editor event to one RemoveRoadTipWindow call, ignoring the event's arguments
 * except in commandWillStart.
 */
#include "roads/model/CRoadCommandReactor.h"

#include <cwchar>

#include "roads/model/RoadTip.h"

void CRoadCommandReactor::commandWillStart(const ACHAR* cmdStr) {
  // The null test comes first because wcscmp needs a real string.
  if (cmdStr && std::wcscmp(cmdStr, L"LOOKFORROADDATA") == 0) return;
  RemoveRoadTipWindow();
}

void CRoadCommandReactor::commandCancelled(const ACHAR*) { RemoveRoadTipWindow(); }

void CRoadCommandReactor::commandFailed(const ACHAR*) { RemoveRoadTipWindow(); }

void CRoadCommandReactor::beginDoubleClick(const AcGePoint3d&) { RemoveRoadTipWindow(); }

void CRoadCommandReactor::beginRightClick(const AcGePoint3d&) { RemoveRoadTipWindow(); }
