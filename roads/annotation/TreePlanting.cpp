/*
 * Turns the settings' tree list into scaled blocks and inserts references to them at points worked
 * out elsewhere. PrepareTrees comes first and reads the list's parallel arrays by index. Its
 * result then serves twice: TreeSpacings hands out the distances that lay out the points, and
 * PlantTreesAtPoints takes the blocks in turn. An entry dropped during preparation is therefore
 * missing from both.
 */
#include "roads/annotation/TreePlanting.h"

#include <cmath>
#include <cstdlib>

#include "base/ArxEntity.h"
#include "base/CArxBlock.h"
#include "roads/annotation/LazyGroup.h"
#include "roads/model/CDocData.h"
#include "ui/file.h"

namespace {

// Text that does not start with a number, empty text included, gives 0.0; whatever follows the
// number is ignored.
double Number(const CString& text) { return std::wcstod(text.GetString(), nullptr); }

// The block name of a list entry: its library name, else the drawing's file name without its extension.
CString TreeBlockName(const CString& path, const CString& libraryName) {
  if (!libraryName.IsEmpty()) return libraryName;
  CString name = korvelFileNameOf(path);
  name.Trim();
  // Cuts a dot and a three-letter extension, so "oak.dwg" becomes "oak"; names of up to three
  // characters stay whole.
  if (name.GetLength() > 3) name = name.Left(name.GetLength() - 4);
  return name;
}

// The block's width along x, measured on a reference at the origin made for the purpose.
double BlockWidth(AcDbObjectId block) {
  // Scale 1 makes the extent the block's own width. The probe is erased whether or not it could be
  // measured, so no stray reference stays at the origin.
  const AcDbObjectId probe = CArxBlock::Arx_addblockspace(block, AcGePoint3d::kOrigin, 1.0, 0.0);
  AcGePoint3d low, high;
  const bool measured = ArxEntity::Arx_GetEntityExtent(probe, low, high) == 1;
  ArxEntity::Arx_EraseEntity(probe);
  return measured ? high.x - low.x : 0.0;
}

}  // namespace

std::vector<PreparedTree> PrepareTrees() {
  const CDocData& settings = RoadDocData();
  std::vector<PreparedTree> trees;
  for (int i = 0; i < settings.m_treeFiles.GetSize(); ++i) {
    const CString path = settings.m_treeFiles[i];
    const CString name =
        TreeBlockName(path, i < settings.m_treeBlockNames.GetSize() ? settings.m_treeBlockNames[i] : CString());
    AcDbObjectId block;
    // A block already defined under the name wins, and the drawing file is then not read at all.
    if (!CArxBlock::Arx_getBlockFromName(name, block)) block = CArxBlock::Arx_wblockInster(path, name);
    if (block.isNull()) continue;
    const double width = BlockWidth(block);
    if (width <= 0.0) continue;
    const double crown = i < settings.m_treeCrowns.GetSize() ? Number(settings.m_treeCrowns[i]) : 0.0;
    const double spacing = i < settings.m_treeSpacings.GetSize() ? Number(settings.m_treeSpacings[i]) : 0.0;
    // A crown of 6 on a block 3 wide gives scale 2; a negative quotient loses its sign.
    trees.push_back({block, std::fabs(crown / width), spacing});
  }
  return trees;
}

std::vector<double> TreeSpacings(const std::vector<PreparedTree>& trees) {
  std::vector<double> spacings;
  for (const PreparedTree& tree : trees) spacings.push_back(tree.spacing);
  return spacings;
}

AcDbObjectIdArray PlantTreesAtPoints(const std::vector<PreparedTree>& trees, const std::vector<AcGePoint3d>& points) {
  AcDbObjectIdArray planted;
  // Must come before the loop, where the modulo would otherwise divide by zero.
  if (trees.empty()) return planted;
  LazyGroup row(L"*道路树");
  for (size_t j = 0; j < points.size(); ++j) {
    // With three trees, points 0 to 4 take trees 0, 1, 2, 0, 1. The index is the point's, so a
    // failed insertion does not shift the trees after it.
    const PreparedTree& tree = trees[j % trees.size()];
    const AcDbObjectId reference = CArxBlock::Arx_addblockspace(tree.block, points[j], tree.scale, 0.0);
    if (reference.isNull()) continue;
    ArxEntity::Arx_ChangeEntLayer(reference, kRoadTreeLayer);
    row.Add(reference);
    planted.append(reference);
  }
  return planted;
}
