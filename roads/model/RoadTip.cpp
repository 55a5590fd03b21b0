#include "roads/model/RoadTip.h"

#include "roads/model/CDocData.h"

void RemoveRoadTipWindow() {
  auto& tips = RoadDocData().tipWindows;
  auto found = tips.find(acDocManager->curDocument());
  if (found != tips.end()) found->second.reset();
}
