/*
 * Plants many trees in one command: the listed tree drawings become blocks with a scale each, a
 * rectangular, circular or random layout supplies the points, and a block reference goes in at
 * each. The two arrays work out their points first and plant once. The random layout plants, asks
 * for another count and replants until the prompt brings no usable one. Trees are collected as
 * they are placed and grouped only at the end. Array counts and spacings and the stored tree names
 * come from the module's shared data, not through parameters.
 */
#include "planting/TreeLayoutCommand.h"

#include <cmath>

#include "base/ArxCalculate.h"
#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxTransClass.h"
#include "base/CArxBlock.h"
#include "db/blockref.h"
#include "db/circle.h"
#include "db/extents.h"
#include "db/open.h"
#include "ed/frame.h"
#include "ed/piece_count.h"
#include "ed/printf.h"
#include "ed/prompts.h"
#include "planting/AsdkDataManager.h"
#include "planting/CDlgDisposeTree.h"
#include "common/CurrentLayerScope.h"
#include "planting/PlantGenerations.h"
#include "planting/PlantRegion.h"
#include "planting/TarvoSoftResources.h"
#include "planting/plant_scatter.h"
#include "planting/tree_layout.h"
#include "ui/file.h"

namespace {

constexpr double kDegree = 3.1415926 / 180;
constexpr int kPickTries = 5;

// The block name of a tree drawing: the file name without folder, surrounding blanks and extension.
CString BlockNameOfFile(const CString& path) {
  CString name = korvelFileNameOf(path);
  name.Trim();
  // Cuts four characters, the dot and a three-letter extension: "oak.dwg" gives "oak". A name of
  // three characters or fewer stays whole.
  if (name.GetLength() > 3) name = name.Left(name.GetLength() - 4);
  return name;
}

// The X extent of the block at scale 1, measured on a temporary reference at the origin; 0 when it has none.
double UnitWidth(AcDbObjectId block) {
  const AcDbObjectId probe = CArxBlock::Arx_addblockspace(block, AcGePoint3d::kOrigin, 1.0, 0.0);
  double width = 0;
  {
    // The inner block closes the probe again before it is erased, since an entity still open for
    // read cannot be opened for the erase.
    AcDbObjectPointer<AcDbBlockReference> reference(probe, AcDb::kForRead);
    AcDbExtents extents;
    if (reference && reference->getGeomExtents(extents) == Acad::eOk)
      width = std::fabs(extents.maxPoint().x - extents.minPoint().x);
  }
  ArxEntity::Arx_EraseEntity(probe);
  return width;
}

AcDbObjectId PlantTree(const LayoutTree& tree, AcGePoint3d at) {
  const AcDbObjectId id = CArxBlock::Arx_addblockspace(tree.block, at, tree.scale, 0.0);
  if (!id.isNull()) ArxDraw::Arx_RefreshDisplay();
  return id;
}

// Plants the array's places, all in one new group; "\n无法插入树!" when no tree of the list gives a block.
void PlantArray(const std::vector<LayoutTree>& trees, const std::vector<LayoutSpot>& spots) {
  AcDbObjectIdArray planted;
  for (const LayoutSpot& spot : spots) {
    // The kind indexes the tree list directly, so the spots must have been built with this list's
    // size as their number of kinds.
    const AcDbObjectId id = PlantTree(trees[static_cast<size_t>(spot.kind)], spot.point);
    if (!id.isNull()) planted.append(id);
  }
  GroupPlants(planted);
}

// Whether a place of an array may take a tree: anywhere without a region, else inside it.
InsideRegion InsideOf(AcDbObjectId region) {
  // The region id is captured by value, so the test stays valid after this function has returned.
  return [region](const AcGePoint3d& p) {
    return region.isNull() || ArxJudgeClass::Arx_JudgePointInRegion(p, region) != 0;
  };
}

std::vector<LayoutTree> LoadOrSay(const CStringArray& files, const AcArray<double>& diameters) {
  std::vector<LayoutTree> trees = LoadLayoutTreeBlocks(files, diameters);
  if (trees.empty()) acutPrintf(L"\n无法插入树!");
  return trees;
}

}  // namespace

std::vector<LayoutTree> LoadLayoutTreeBlocks(const CStringArray& files, const AcArray<double>& diameters) {
  const CStringArray& names = TarvoSoftData().treeNames;
  std::vector<LayoutTree> trees;
  for (INT_PTR i = 0; i < files.GetSize(); ++i) {
    CString name = i < names.GetSize() ? names[i] : CString();
    if (name.IsEmpty()) name = BlockNameOfFile(files[i]);
    AcDbObjectId block;
    // A block of that name already in the drawing wins over the file, which is then not read.
    if (!CArxBlock::Arx_getBlockFromName(name, block)) block = CArxBlock::Arx_wblockInster(files[i], name);
    if (block.isNull()) continue;
    const double diameter = i < diameters.length() ? diameters[static_cast<int>(i)] : 2.0;
    const double width = UnitWidth(block);
    // Written as negated comparisons so that a NaN is left out too, and the division below never
    // meets a zero width.
    if (!(diameter > 0) || !(width > 0)) continue;
    // A drawing 4 wide with a crown diameter of 6 gets the scale 1.5. Trees left out above leave
    // no gap, so an index into the result need not match the index into the files.
    trees.push_back({block, diameter / width, diameter});
  }
  return trees;
}

void DisposeTreesRect(const CStringArray& files, const AcArray<double>& diameters, AcGePoint3d start,
                      AcDbObjectId region, double angle) {
  const std::vector<LayoutTree> trees = LoadOrSay(files, diameters);
  if (trees.empty()) return;
  const CDocData& data = TarvoSoftData();
  const RectLayout layout{data.layoutRows, data.layoutColumns, data.layoutRowSpacing, data.layoutColumnSpacing,
                          angle};
  PlantArray(trees, RectLayoutSpots(start, layout, static_cast<int>(trees.size()), InsideOf(region)));
}

void DisposeTreesCircle(const CStringArray& files, const AcArray<double>& diameters, AcGePoint3d centre,
                        AcDbObjectId region, double startAngle, double endAngle) {
  const std::vector<LayoutTree> trees = LoadOrSay(files, diameters);
  if (trees.empty()) return;
  const CDocData& data = TarvoSoftData();
  const CircleLayout layout{data.layoutRingCount, data.layoutRingItems, data.layoutRingSpacing, startAngle,
                            endAngle};
  PlantArray(trees, CircleLayoutSpots(centre, layout, static_cast<int>(trees.size()), InsideOf(region)));
}

int IsTreeClearOfBoundary(AcGePoint3d point, double radius, const PlantObstacles& region) {
  // The point test comes first: a crown lying wholly outside the region would not meet the outline
  // either, so the outline test alone could not tell it from one wholly inside.
  if (region.Rejects(point)) return 0;
  const AcDbCircle crown(point, AcGeVector3d::kZAxis, radius);
  const korvel::Box2d box{point.x - radius, point.y - radius, point.x + radius, point.y + radius};
  return region.OutlineMeets(crown, box) ? 0 : 1;
}

int PickRandomTreePoint(AcGePoint3d centre, double radius, double clearance, const PlantObstacles& region,
                        AcGePoint3d& point) {
  // The number of tries is fixed so that a region too narrow for the clearance ends in a 0 instead
  // of an endless search.
  for (int i = 0; i < kPickTries; ++i) {
    const double distance = ArxCalculate::Arx_getRandNum(0, radius);
    const double angle = ArxCalculate::Arx_getRandNum(0, 360) * kDegree;
    const AcGePoint3d p = PolarOffsetPoint(centre, distance, angle);
    if (IsTreeClearOfBoundary(p, clearance, region)) {
      point = p;
      return 1;
    }
  }
  return 0;
}

void DisposeTreesRandom(const CStringArray& files, const AcArray<double>& diameters, AcDbObjectId region,
                        int count) {
  const std::vector<LayoutTree> trees = LoadOrSay(files, diameters);
  if (trees.empty()) return;
  AcGePoint3d low, high;
  if (!ArxEntity::Arx_GetEntityExtent(region, low, high)) return;
  const AcGePoint3d centre((low.x + high.x) / 2, (low.y + high.y) / 2, 0);
  // Extents of 40 by 20 give a search radius of 20 about their middle; points that fall outside
  // the region are turned down by the clearance test.
  const double radius = std::max(high.x - low.x, high.y - low.y) / 2;
  // Built once for all passes and not told of the trees planted, so the clearance holds against
  // the region only and crowns may overlap each other.
  const PlantObstacles obstacles(region, AcDbObjectIdArray());
  AcDbObjectIdArray planted;
  for (;;) {
    planted.removeAll();
    for (int i = 0; i < count; ++i) {
      // Each tree keeps its own crown diameter clear of the boundary.
      const LayoutTree& tree = trees[static_cast<size_t>(i) % trees.size()];
      AcGePoint3d p;
      // The clearance is the full diameter: a crown of diameter 4 needs a circle of radius 4 free
      // of the boundary. A tree that finds no place is skipped, so a pass may plant fewer than the
      // count.
      if (!PickRandomTreePoint(centre, radius, tree.diameter, obstacles, p)) continue;
      const AcDbObjectId id = PlantTree(tree, p);
      if (!id.isNull()) planted.append(id);
    }
    CString prompt;
    prompt.Format(L"\n请输入填充棵数<%d>:", count);
    acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
    int typed = 0;
    // A count of more trees than a drawing holds ends the command with the trees planted.
    if (acedGetInt(prompt, &typed) != RTNORM || !korvelPieceCount(typed)) break;
    count = typed;
    for (AcDbObjectId id : planted) {
      ArxEntity::Arx_EraseEntity(id);
      ArxDraw::Arx_RefreshDisplay();
    }
  }
  // Grouping waits until the loop is over, so the group holds the last pass and no erased trees.
  GroupPlants(planted);
}

void CmdRegionDisposeTree() {
  TarvoSoftResourceScope resources;
  CDlgDisposeTree dialog(acedGetAcadFrame());
  if (dialog.DoModal() != IDOK) return;
  // Set only after the dialog is confirmed, and declared outside the switch so that it lasts
  // through whichever layout runs.
  CurrentLayerScope layer(L"树");
  const AcGePoint3d start = ArxTransClass::Arx_UcsToWcsPoint(dialog.m_startPoint);
  switch (dialog.m_layoutKind) {
    case 0:
      DisposeTreesRect(dialog.m_treeFiles, dialog.m_crownDiameters, start, dialog.m_region, dialog.m_arrayAngle);
      break;
    case 1:
      DisposeTreesCircle(dialog.m_treeFiles, dialog.m_crownDiameters, start, dialog.m_region, dialog.m_startAngle,
                         dialog.m_endAngle);
      break;
    default:
      DisposeTreesRandom(dialog.m_treeFiles, dialog.m_crownDiameters, dialog.m_region, dialog.m_treeCount);
      break;
  }
}
