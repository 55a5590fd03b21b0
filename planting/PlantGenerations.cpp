#include "planting/PlantGenerations.h"

#include <cmath>

#include "base/ArxGroup.h"
#include "ed/display.h"
#include "ed/prompts.h"
#include "ui/cstring.h"

void RunPlantGenerations(double factor, const PlantGeneration& generation) {
  for (;;) {
    const int passes = generation.passCount(factor);
    acedSetStatusBarProgressMeter(L"正在生成, 请稍候...", 0, passes);
    for (int j = 0; j < passes; ++j) {
      acedSetStatusBarProgressMeterPos(j);
      generation.pass();
    }
    acedRestoreStatusBar();
    CString prompt;
    prompt.Format(L"\n请输入密度<%0.2f>:", factor);
    acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
    double typed = 0;
    if (acedGetReal(prompt, &typed) != RTNORM) return;
    factor = std::fabs(typed);
    generation.erase();
  }
}

void GroupPlants(const AcDbObjectIdArray& plants) {
  AcDbObjectId group;
  if (!ArxGroup::Arx_CreateGroup(L"*NoName", group)) return;
  for (AcDbObjectId plant : plants) ArxGroup::Arx_addEntToGroup(plant, group);
}
