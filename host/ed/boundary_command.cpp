// -BOUNDARY: closed polylines around picked points, traced from the curves
// around each point. Islands are detected: each island's outline is made
// too, before the region's own, so that the region's outline is the newest
// entity. A point that no outline encloses makes nothing.
#include <vector>

#include "db/open.h"
#include "db/polyline.h"
#include "ed/boundary_search.h"
#include "ed/cmdline.h"
#include "ed/command_support.h"
#include "ed/hostcmds.h"
#include "ed/printf.h"
#include "ed/prompts.h"

namespace korvel {
namespace {

bool appendOutline(const AcGeBoundary::Loop& loop, double elevation) {
  auto* pline = new AcDbPolyline();
  for (int i = 0; i < loop.vertices.length(); ++i)
    pline->addVertexAt(static_cast<unsigned int>(i), loop.vertices[i], loop.bulges[i]);
  pline->setClosed(true);
  pline->setElevation(elevation);
  return !appendEntity(pline).isNull();
}

struct Picked {
  TracedRegion region;
  double elevation = 0.0;
};

void boundaryCommand() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return;
  CommandLine& line = CommandLine::instance();
  std::vector<Picked> picked;
  for (;;) {
    // Any other answer is refused here and the prompt asked again.
    acedInitGet(RSG_OTHER, nullptr);
    ads_point p;
    int status = acedGetPoint(nullptr, L"\n拾取内部点: ", p);
    if (status == RTNONE) break;
    if (status == RTKWORD) {
      line.prompt(L"\n需要点。");
      continue;
    }
    if (status != RTNORM) return;
    AcGePoint3d world = ucsToWorld(p);
    auto region = traceRegionAround(db, AcGePoint2d(world.x, world.y));
    if (!region) {
      line.prompt(L"\n未找到有效的边界。");
      continue;
    }
    picked.push_back({std::move(*region), world.z});
  }
  int made = 0;
  for (const Picked& pick : picked) {
    for (const TracedLoop& island : pick.region.islands) made += appendOutline(island.loop, pick.elevation);
    made += appendOutline(pick.region.outer.loop, pick.elevation);
  }
  line.prompt(L"\nBOUNDARY 已创建 " + std::to_wstring(made) + L" 个多段线");
}

}  // namespace

void registerBoundaryCommands(CommandLine& line) { line.registerHostCommand(L"-BOUNDARY", boundaryCommand); }

}  // namespace korvel
