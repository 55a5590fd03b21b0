#include "base/ArxRegion.h"

#include <memory>
#include <vector>

#include "base/ArxEntity.h"
#include "base/ModelSpaceAppend.h"
#include "db/open.h"
#include "db/region.h"

KORVEL_BASE_STATIC_CLASS_DEFINE(ArxRegion)

namespace {

using Regions = std::vector<std::unique_ptr<AcDbRegion>>;

// The regions that the closed loops of the curves make, in the builder's order. Ids that cannot be opened
// are passed over; the curves are closed again before this returns.
Regions regionsOf(const AcArray<AcDbObjectId>& ids) {
  std::vector<std::unique_ptr<AcDbEntityPointer>> opened;
  AcDbVoidPtrArray curves;
  for (int i = 0; i < ids.length(); ++i) {
    auto entity = std::make_unique<AcDbEntityPointer>(ids[i], AcDb::kForRead);
    if (!*entity) continue;
    curves.append(entity->object());
    opened.push_back(std::move(entity));
  }
  AcDbVoidPtrArray made;
  AcDbRegion::createFromCurves(curves, made);
  Regions regions;
  for (int i = 0; i < made.length(); ++i) regions.emplace_back(static_cast<AcDbRegion*>(made[i]));
  return regions;
}

// Unites every region of the list into its first and gives that back; the others are deleted.
std::unique_ptr<AcDbRegion> united(Regions regions) {
  std::unique_ptr<AcDbRegion> first = std::move(regions.front());
  for (size_t i = 1; i < regions.size(); ++i) first->booleanOper(AcDb::kBoolUnite, regions[i].get());
  return first;
}

std::unique_ptr<AcDbRegion> copyOf(const AcDbRegion& region) {
  return std::unique_ptr<AcDbRegion>(AcDbRegion::cast(region.clone()));
}

}  // namespace

AcDbObjectId ArxRegion::Arx_CreateCommonRegion(AcArray<AcDbObjectId> curves) {
  if (curves.isEmpty()) return AcDbObjectId();
  Regions regions = regionsOf(curves);
  if (regions.empty()) return AcDbObjectId();
  std::unique_ptr<AcDbRegion> outline = std::move(regions.front());
  for (size_t i = 1; i < regions.size(); ++i) outline->booleanOper(AcDb::kBoolSubtract, regions[i].get());
  return appendToModelSpace(std::move(outline));
}

AcDbObjectId ArxRegion::Arx_CreateCommonRegion(AcDbObjectId curve, AcArray<AcDbObjectId> curves) {
  AcArray<AcDbObjectId> all;
  all.append(curve);
  for (int i = 0; i < curves.length(); ++i) all.append(curves[i]);
  return Arx_CreateCommonRegion(all);
}

AcDbObjectId ArxRegion::Arx_CreateCommonRegion(AcDbObjectId region, AcDbObjectId curve) {
  AcArray<AcDbObjectId> ids;
  ids.append(curve);
  Regions cut = regionsOf(ids);
  std::unique_ptr<AcDbRegion> copy;
  {
    AcDbObjectPointer<AcDbRegion> existing(region, AcDb::kForRead);
    if (!existing) return AcDbObjectId();
    copy = copyOf(*existing.object());
  }
  if (!copy || cut.size() != 1) return AcDbObjectId();
  copy->booleanOper(AcDb::kBoolIntersect, cut.front().get());
  return appendToModelSpace(std::move(copy));
}

AcDbObjectId ArxRegion::Arx_CreateCommonRegion(AcArray<AcDbObjectId> first, AcArray<AcDbObjectId> second,
                                               AcArray<AcDbObjectId> third) {
  Regions a = regionsOf(first), b = regionsOf(second);
  if (a.empty() || b.empty()) return AcDbObjectId();
  std::unique_ptr<AcDbRegion> result = united(std::move(a));
  result->booleanOper(AcDb::kBoolIntersect, united(std::move(b)).get());
  Regions c = regionsOf(third);
  if (!c.empty()) result->booleanOper(AcDb::kBoolSubtract, united(std::move(c)).get());
  return appendToModelSpace(std::move(result));
}
