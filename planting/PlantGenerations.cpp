/*
 * Drives a scatter through callbacks: it knows only the factor and the number of passes, while the
 * caller owns the plants and erases them on request. The caller groups the plants itself once the
 * loop has returned.
 */
#include "planting/PlantGenerations.h"

#include <cmath>

#include "base/ArxGroup.h"
#include "db/group.h"
#include "db/open.h"
#include "ed/display.h"
#include "ed/prompts.h"
#include "ui/cstring.h"

const DensityQuestion kPlantDensityQuestion{L"\n请输入密度<%0.2f>:", nullptr, RSG_NOZERO | RSG_NONEG, false};
const DensityQuestion kLawnDensityQuestion{L"\n请输入密度[退出(D)]<%0.2f>:", L"Done ", 0, true};

void RunPlantGenerations(double factor, const PlantGeneration& generation, const DensityQuestion& question) {
  for (;;) {
    const int passes = generation.passCount(factor);
    acedSetStatusBarProgressMeter(L"正在生成, 请稍候...", 0, passes);
    for (int j = 0; j < passes; ++j) {
      if (question.escapeEndsPasses && acedUsrBrk()) break;
      acedSetStatusBarProgressMeterPos(j);
      generation.pass();
    }
    acedRestoreStatusBar();
    if (generation.report) generation.report(passes);
    CString prompt;
    prompt.Format(question.prompt, factor);
    acedInitGet(question.initGetFlags, question.keywords);
    double typed = 0;
    // Enter, Escape and a keyword all return here before erase is reached, so the plants on screen
    // stay.
    if (acedGetReal(prompt, &typed) != RTNORM) return;
    // Matters for a question without RSG_NONEG, as the lawn's: typing -2 runs the next generation
    // with 2.
    factor = std::fabs(typed);
    generation.erase();
  }
}

void GroupPlants(const AcDbObjectIdArray& plants) {
  AcDbObjectId groupId;
  if (!ArxGroup::Arx_CreateGroup(L"*NoName", groupId)) return;
  // One opening for all members: a lawn's group can hold tens of thousands of points.
  AcDbObjectPointer<AcDbGroup> group(groupId, AcDb::kForWrite);
  if (!group) return;
  for (AcDbObjectId plant : plants) group->append(plant);
}
