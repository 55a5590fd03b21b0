/*
 * Brings drawing files in as named blocks, measures blocks through temporary references, and adds
 * offset copies of a curve to model space. ScaleTile measures twice: at scale 1 to find the scale,
 * then at that scale to find the length. Opened entities are closed by an inner scope before
 * anything is erased or added.
 */
#include "paths/style_blocks.h"

#include <cmath>
#include <memory>

#include "base/ArxEntity.h"
#include "base/CArxBlock.h"
#include "common/install_path.h"
#include "db/curve.h"
#include "db/open.h"
#include "ui/file.h"

namespace {
constexpr double kSmallestTile = 1e-7;
}  // namespace

CString StyleFolder(const wchar_t* kind) {
  CString install;
  GetInstallPath(install);
  return install + L"应用图库\\" + kind + L"\\";
}

CString FileBlockName(const CString& file, int shortest) {
  CString name = korvelFileNameOf(file);
  name.Trim();
  // The four characters go whatever they are: with `shortest` 3, "灯.dwg" becomes "灯" and "abc"
  // stays.
  if (name.GetLength() > shortest) name = name.Left(name.GetLength() - 4);
  return name;
}

AcDbObjectId StyleBlock(const CString& path, const CString& name) {
  AcDbObjectId block;
  if (CArxBlock::Arx_getBlockFromName(name, block)) return block;
  return CArxBlock::Arx_wblockInster(path, name);
}

bool TrialExtents(AcDbObjectId block, double xScale, double yScale, AcDbExtents& extents) {
  const AcDbObjectId trial = CArxBlock::Arx_addblockspace(block, AcGePoint3d::kOrigin, xScale, yScale, 0.0);
  if (trial.isNull()) return false;
  bool measured = false;
  {
    AcDbObjectPointer<AcDbEntity> reference(trial, AcDb::kForRead);
    measured = reference.openStatus() == Acad::eOk && reference->getGeomExtents(extents) == Acad::eOk;
  }
  // Runs after a failed measurement too, so no trial reference is left in the drawing.
  ArxEntity::Arx_EraseEntity(trial);
  return measured;
}

bool ScaleTile(AcDbObjectId block, double width, double& scale, double& length) {
  AcDbExtents e;
  scale = 1.0;
  if (TrialExtents(block, 1.0, 1.0, e)) {
    const double height = std::fabs(e.maxPoint().y - e.minPoint().y);
    if (height < kSmallestTile) return false;
    // A block 4 long and 2 high set to width 3 gets scale 1.5 and then measures 6 long.
    scale = width / height;
  }
  length = TrialExtents(block, scale, scale, e) ? std::fabs(e.maxPoint().x - e.minPoint().x) : 0.0;
  // A failed second measurement leaves the length at 0 and is refused here as well.
  return length >= kSmallestTile;
}

AcDbObjectIdArray AppendOffsetCurves(AcDbObjectId source, double distance) {
  AcDbObjectIdArray ids;
  AcDbVoidPtrArray curves;
  {
    AcDbObjectPointer<AcDbCurve> curve(source, AcDb::kForRead);
    if (curve.openStatus() != Acad::eOk || curve->getOffsetCurves(distance, curves) != Acad::eOk) return ids;
  }
  for (void* p : curves) {
    // Owned here until model space accepts it; a refused curve is deleted.
    std::unique_ptr<AcDbEntity> offset(static_cast<AcDbEntity*>(p));
    AcDbObjectId id;
    if (ArxEntity::Arx_addToModelSpace(offset.get(), id) != Acad::eOk) continue;
    offset.release()->close();
    ids.append(id);
  }
  return ids;
}
