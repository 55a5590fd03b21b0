/*
 * Fills planting regions with circles of random radius that keep clear of each other and of the
 * region's contours. The command takes regions through the dialog's mode, ReadRegionDisc turns a
 * boundary into a centre and radius, and ScatterFlowers tries candidate points about that centre.
 * The bed of kept flowers is shared by the tests, the erasing and the final grouping.
 */
#include "planting/FlowerCommand.h"

#include <memory>

#include "base/ArxCalculate.h"
#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ModelSpaceAppend.h"
#include "common/drawing_scale.h"
#include "db/circle.h"
#include "ed/frame.h"
#include "planting/CDlgFlower.h"
#include "common/CurrentLayerScope.h"
#include "planting/PlacedPlants.h"
#include "planting/PlantGenerations.h"
#include "planting/PlantRegion.h"
#include "planting/PlantingRegionInput.h"
#include "planting/TarvoSoftResources.h"
#include "planting/plant_scatter.h"

AcDbObjectId InsertFlowerCircle(AcGePoint3d centre, double radius, int colourIndex) {
  auto circle = std::make_unique<AcDbCircle>(centre, AcGeVector3d::kZAxis, radius);
  circle->setColorIndex(static_cast<Adesk::UInt16>(colourIndex));
  return appendToModelSpace(std::move(circle));
}

namespace {

struct FlowerCircle {
  AcGePoint2d centre;
  double radius;
};

// Lower corner first: centre (10, 5) with radius 2 gives 8, 3, 12, 7.
korvel::Box2d CircleBox(AcGePoint2d c, double r) { return {c.x - r, c.y - r, c.x + r, c.y + r}; }

bool FlowersMeet(const FlowerCircle& a, const FlowerCircle& b) {
  return CircleOutlinesMeet(a.centre, a.radius, b.centre, b.radius);
}

}  // namespace

void ScatterFlowers(AcDbObjectId boundary, AcGePoint3d centre, double radius, AcDbObjectIdArray inner, int density,
                    AcGeIntArray colours) {
  int scale = 1000, unitFlag = 0;
  GetDrawingScale(scale, unitFlag);
  // Radii run from 0.05 to 0.6 in metre drawings and from 50 to 600 in millimetre drawings.
  const double unit = unitFlag ? 1000.0 : 1.0;
  // An empty list would make the colour index invalid and the remainder below a division by zero.
  if (colours.isEmpty()) colours.append(7);
  const PlantObstacles obstacles(boundary, inner);
  CurrentLayerScope layer(L"花");
  PlacedPlants<FlowerCircle> bed;
  int nextColour = 0;
  // A flower is tested before it is made: a value answers for the other flowers, a circle outside the drawing
  // for the boundary and the contours. Every flower tried takes the next colour, kept or not.
  const auto tryFlower = [&](AcGePoint3d p) {
    // A point rejected here uses up neither a random radius nor a colour.
    if (obstacles.Rejects(p)) return;
    const double r = ArxCalculate::Arx_getRandNum(0.05 * unit, 0.6 * unit);
    const int colour = colours[nextColour];
    nextColour = (nextColour + 1) % colours.length();
    const AcGePoint2d c(p.x, p.y);
    if (bed.Crosses({c, r}, CircleBox(c, r), FlowersMeet)) return;
    const AcDbCircle probe(p, AcGeVector3d::kZAxis, r);
    if (obstacles.OutlineMeets(probe, CircleBox(c, r))) return;
    const AcDbObjectId id = InsertFlowerCircle(p, r, colour);
    // A circle that could not be added stays out of the bed and so blocks no later flower.
    if (id.isNull()) return;
    ArxDraw::Arx_RefreshDisplay();
    bed.Add({c, r}, CircleBox(c, r), id);
  };
  // The callbacks give the number of passes for a density factor, run one pass and erase the bed.
  // nextColour is not reset by the erasing, so the colours carry on in turn.
  RunPlantGenerations(FlowerDensityFactor(density),
                      {[&](double f) { return PlantPassCount(radius, 5 * unit, f); },
                       [&] { ForEachPlantCandidate(centre, radius, tryFlower); }, [&] { bed.EraseAll(); }});
  GroupPlants(bed.Ids());
}

void ScatterFlowersInBoundary(AcDbObjectId boundary, AcDbObjectIdArray inner, int density, AcGeIntArray colours) {
  const std::optional<RegionDisc> disc = ReadRegionDisc(boundary);
  if (!disc) return;
  ScatterFlowers(boundary, disc->centre, disc->radius, inner, density, colours);
}

void CmdDrawFlower() {
  TarvoSoftResourceScope resources;
  CDlgFlower dialog(acedGetAcadFrame());
  if (dialog.DoModal() != IDOK) return;
  const RegionInputStyle style{L"\n选择草坪外围:", true, false};
  TakePlantingRegions(dialog.mode, style, [&](AcDbObjectId boundary, const AcDbObjectIdArray& inner) {
    ScatterFlowersInBoundary(boundary, inner, dialog.density, dialog.colours);
  });
}
