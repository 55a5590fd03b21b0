#include "planting/BambooCommand.h"

#include <memory>
#include <vector>

#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxUCS.h"
#include "base/CArxBlock.h"
#include "common/drawing_scale.h"
#include "common/install_path.h"
#include "db/blockref.h"
#include "db/blocktable.h"
#include "db/open.h"
#include "ed/frame.h"
#include "ed/printf.h"
#include "ed/reference_refusal.h"
#include "planting/CDlgBambooFlower.h"
#include "common/CurrentLayerScope.h"
#include "planting/PlacedPlants.h"
#include "planting/PlantGenerations.h"
#include "planting/PlantRegion.h"
#include "planting/PlantingRegionInput.h"
#include "planting/TarvoSoftResources.h"
#include "planting/plant_scatter.h"
#include "win/files.h"

AcDbObjectId InsertBambooBlock(AcDbObjectId blockId, AcGePoint3d position, double scale, double rotation,
                               int colourIndex) {
  const AcDbObjectId id = CArxBlock::Arx_addblockspace(blockId, position, scale, rotation);
  if (!id.isNull()) ArxEntity::Arx_ChangeEntColor(id, colourIndex);
  return id;
}

double BambooScale(std::optional<double> blockHeight, bool millimetre) {
  const double unit = millimetre ? 1000.0 : 1.0;
  if (!blockHeight || !(*blockHeight > 0)) return unit;
  return 3 * unit / *blockHeight;
}

namespace {

constexpr const wchar_t* kBambooBlock = L"竹";

// The pieces of a bamboo's outline (its block's entities placed as the reference places them), each with its box.
struct BambooOutline {
  std::vector<std::unique_ptr<AcDbEntity>> pieces;
  std::vector<korvel::Box2d> boxes;
};

// Whether two bamboos' outlines meet: some pieces of theirs whose boxes meet intersect.
bool BambooOutlinesMeet(const std::shared_ptr<const BambooOutline>& a, const std::shared_ptr<const BambooOutline>& b) {
  for (size_t i = 0; i < a->pieces.size(); ++i)
    for (size_t j = 0; j < b->pieces.size(); ++j) {
      if (!a->boxes[i].meets(b->boxes[j])) continue;
      AcGePoint3dArray points;
      a->pieces[i]->intersectWith(b->pieces[j].get(), AcDb::kOnBothOperands, points);
      if (!points.isEmpty()) return true;
    }
  return false;
}

Acad::ErrorStatus Place(AcDbBlockReference& reference, double scale, double rotation) {
  if (const Acad::ErrorStatus es = reference.setScaleFactors(AcGeScale3d(scale, scale, scale)); es != Acad::eOk)
    return es;
  return reference.setRotation(rotation);
}

// A reference of the block that is never added to the drawing: what a bamboo placed there would be, its box and
// its outline's pieces.
struct BambooProbe {
  AcDbBlockReference reference;
  // eOk when the reference took the scale and the rotation; one that refused them has no box.
  Acad::ErrorStatus placed;
  std::optional<korvel::Box2d> box;
  std::shared_ptr<BambooOutline> outline = std::make_shared<BambooOutline>();

  BambooProbe(AcDbObjectId block, AcGePoint3d position, double scale, double rotation)
      : reference(position, block), placed(Place(reference, scale, rotation)) {
    if (placed == Acad::eOk) box = EntityBox(reference);
  }
  // The explode's status: a block the host cannot take apart there gives no pieces.
  Acad::ErrorStatus TakePieces() {
    AcDbVoidPtrArray exploded;
    if (const Acad::ErrorStatus es = reference.explode(exploded); es != Acad::eOk) return es;
    for (void* piece : exploded) {
      std::unique_ptr<AcDbEntity> entity(static_cast<AcDbEntity*>(piece));
      const std::optional<korvel::Box2d> pieceBox = EntityBox(*entity);
      if (!pieceBox) continue;
      outline->boxes.push_back(*pieceBox);
      outline->pieces.push_back(std::move(entity));
    }
    return Acad::eOk;
  }
};

// The block "竹", defined from the drawing file when the drawing lacks it; `defined` tells whether it was.
AcDbObjectId BambooBlock(const CString& file, bool& defined) {
  AcDbObjectId block;
  defined = false;
  if (CArxBlock::Arx_getBlockFromName(kBambooBlock, block)) return block;
  block = CArxBlock::Arx_wblockInster(file, kBambooBlock);
  defined = !block.isNull();
  return block;
}

void ColourBlockEntities(AcDbObjectId block, int colourIndex) {
  AcDbObjectIdArray entities;
  {
    AcDbObjectPointer<AcDbBlockTableRecord> record(block, AcDb::kForRead);
    if (!record) return;
    entities = record->entityIds();
  }
  for (AcDbObjectId entity : entities) ArxEntity::Arx_ChangeEntColor(entity, colourIndex);
}

}  // namespace

void ScatterBamboo(AcDbObjectId boundary, AcGePoint3d centre, double radius, AcDbObjectIdArray inner, int density) {
  int scale = 1000, unitFlag = 0;
  GetDrawingScale(scale, unitFlag);
  const bool millimetre = unitFlag != 0;
  const double sizeDivisor = millimetre ? 5000 : 5;
  CString install;
  GetInstallPath(install);
  const CString file = install + L"应用图库\\竹.dwg";
  if (_waccess(file, 0) != 0) {
    acutPrintf(L"\n%s不存在!", file.GetString());
    return;
  }
  double rotation = 0;
  ArxUCS::Arx_getcCoordinateXangle(rotation);
  bool defined = false;
  const AcDbObjectId block = BambooBlock(file, defined);
  if (block.isNull()) return;
  const BambooProbe unit(block, AcGePoint3d(0, 0, 0), 1, 0);
  const double s = BambooScale(unit.box ? std::optional(unit.box->y1 - unit.box->y0) : std::nullopt, millimetre);
  // Each bamboo's outline is its block's pieces, placed: a block the host cannot take apart so (a block "竹" of the
  // user's) plants nothing, and a line says why.
  BambooProbe sample(block, centre, s, rotation);
  if (const Acad::ErrorStatus es = sample.placed == Acad::eOk ? sample.TakePieces() : sample.placed; es != Acad::eOk) {
    korvelReferenceRefused(es, L"无法种植竹子。");
    return;
  }
  // Only a definition made from our drawing is turned green; a block "竹" of the user's keeps its colours.
  if (defined) ColourBlockEntities(block, 3);
  const PlantObstacles obstacles(boundary, inner);
  CurrentLayerScope layer(L"竹");
  PlacedPlants<std::shared_ptr<const BambooOutline>> grove;
  // A bamboo is tested before it is made, as a reference outside the drawing: its outline's pieces against those
  // of the bamboos whose boxes meet its box, then against the boundary and the contours near it.
  const auto tryBamboo = [&](AcGePoint3d p) {
    if (obstacles.Rejects(p)) return;
    BambooProbe probe(block, p, s, rotation);
    if (!probe.box || probe.TakePieces() != Acad::eOk) return;
    if (grove.Crosses(probe.outline, *probe.box, BambooOutlinesMeet)) return;
    if (obstacles.OutlineMeets(probe.reference, *probe.box)) return;
    const AcDbObjectId id = InsertBambooBlock(block, p, s, rotation, 3);
    if (id.isNull()) return;
    ArxDraw::Arx_RefreshDisplay();
    grove.Add(probe.outline, *probe.box, id);
  };
  // A generation that planted nothing says so and why, before the density is asked again: a density too low
  // for the region gives it no pass at all.
  const auto sayIfNone = [&](int passes) {
    if (!grove.Ids().isEmpty()) return;
    acutPrintf(passes == 0 ? L"\n密度太小, 没有种植竹子, 请加大密度!" : L"\n区域内放不下竹子, 没有种植竹子!");
  };
  RunPlantGenerations(BambooDensityFactor(density),
                      {[&](double f) { return PlantPassCount(radius, sizeDivisor, f); },
                       [&] { ForEachPlantCandidate(centre, radius, tryBamboo); }, [&] { grove.EraseAll(); },
                       sayIfNone});
  GroupPlants(grove.Ids());
}

void ScatterBambooInBoundary(AcDbObjectId boundary, AcDbObjectIdArray inner, int density) {
  const std::optional<RegionDisc> disc = ReadRegionDisc(boundary);
  if (!disc) return;
  ScatterBamboo(boundary, disc->centre, disc->radius, inner, density);
}

void CmdDrawBamboo() {
  TarvoSoftResourceScope resources;
  CDlgBambooFlower dialog(acedGetAcadFrame());
  if (dialog.DoModal() != IDOK) return;
  const RegionInputStyle style{L"\n选择外围:", false, true};
  TakePlantingRegions(dialog.mode, style, [&](AcDbObjectId boundary, const AcDbObjectIdArray& inner) {
    ScatterBambooInBoundary(boundary, inner, dialog.density);
  });
}
