// Inserting a library block from the browser: the block is defined from its
// drawing when the drawing lacks it, dragged to its insertion point, given a
// scale and an angle with the jig (or by the host's INSERT for the blocks of
// a 3D category), and then placed again and again with the same scale and
// rotation until the user leaves.
#include <cmath>
#include <utility>

#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxTransClass.h"
#include "base/ArxUCS.h"
#include "base/CArxBlock.h"
#include "blocklib/CDlgVendrix.h"
#include "blocklib/dialog_support.h"
#include "blocklib/blockRefDragJig.h"
#include "common/drag_translate.h"
#include "db/blockref.h"
#include "db/entname.h"
#include "db/extents.h"
#include "db/open.h"
#include "ed/cmdline.h"
#include "ed/draggen.h"
#include "ed/prompts.h"
#include "ed/selset.h"
#include "ui/file.h"
#include "ui/message_box.h"
#include "win/files.h"

namespace {

AcGePoint3d toPoint(const ads_point p) { return AcGePoint3d(p[0], p[1], p[2]); }

// Drags the one reference from the remembered point; the drag's status, its point (UCS) in `picked`.
int dragReference(AcDbObjectId reference, const wchar_t* prompt, AcGePoint3d& picked) {
  ads_name entity, set;
  if (acdbGetAdsName(entity, reference) != Acad::eOk || acedSSAdd(entity, nullptr, set) != RTNORM) return RTERROR;
  ads_point result = {DragBasePoint.x, DragBasePoint.y, DragBasePoint.z};
  const int status = acedDragGen(set, prompt, 0, DragTranslateCallback, result);
  acedSSFree(set);
  picked = toPoint(result);
  return status;
}

// The UCS position of a reference; the remembered point when it cannot be read.
AcGePoint3d ucsPositionOf(AcDbObjectId reference) {
  AcDbObjectPointer<AcDbBlockReference> ref(reference, AcDb::kForRead);
  return ref ? ArxTransClass::Arx_WcsToUcsPoint(ref->position()) : DragBasePoint;
}

}  // namespace

void CDlgVendrix::InsertSelectedBlock(CString file) {
  CString blockName;
  if (HTREEITEM selected = m_tree.GetSelectedItem(); selected && KindOf(selected) == Kind::Block)
    blockName = m_tree.GetItemText(selected);
  INT_PTR at = -1;
  for (INT_PTR k = 0; k < m_arrDwgFiles.GetSize() && at < 0; ++k)
    if (m_arrDwgFiles[k].CompareNoCase(file) == 0) at = k;
  if (at < 0) return BackFromEditor(*this);
  CString name = m_arrDwgFiles[at];
  name.MakeUpper();
  if (name.Find(L".DWG") < 0) name += L".DWG";
  const CString path = m_strLibraryPath + name;
  if (_waccess(path, 0) != 0) {
    MessageBox(L"对应的Dwg文件不存在(可能是图库不全的缘故)!", L"插入图块", MB_OK);
    return BackFromEditor(*this);
  }
  if (blockName.IsEmpty()) blockName = korvelFileTitleOf(path);
  AcDbObjectId block;
  if (!CArxBlock::Arx_getBlockFromName(blockName, block)) block = CArxBlock::Arx_wblockInster(path, blockName);
  if (block.isNull()) return BackFromEditor(*this);

  double ucsXAngle = 0.0;
  ArxUCS::Arx_getcCoordinateXangle(ucsXAngle);
  const AcDbObjectId first =
      CArxBlock::Arx_addblockspace(block, ArxTransClass::Arx_UcsToWcsPoint(DragBasePoint), 1.0, ucsXAngle);
  AcGePoint3d insertion;
  const int status = dragReference(first, L"\n指定插入点:", insertion);
  ArxEntity::Arx_EraseEntity(first);
  if (status == RTCAN) return BackFromEditor(*this);
  if (status == RTNORM) DragBasePoint = insertion;
  insertion = DragBasePoint;

  if (m_strCategory.Find(L"三维") >= 0) return InsertWithHostCommand(blockName, insertion);

  const AcGePoint3d insertionWcs = ArxTransClass::Arx_UcsToWcsPoint(insertion);
  const AcDbObjectId measure = CArxBlock::Arx_addblockspace(block, insertionWcs, 1.0, ucsXAngle);
  AcDbExtents extents;
  {
    AcDbObjectPointer<AcDbBlockReference> ref(measure, AcDb::kForRead);
    if (!ref) {
      ArxEntity::Arx_EraseEntity(measure);
      return BackFromEditor(*this);
    }
    ref->geomExtentsBestFit(extents);
  }
  ArxEntity::Arx_EraseEntity(measure);
  AcGePoint3d reach = extents.maxPoint();
  if (extents.minPoint().x > reach.x) reach = extents.minPoint();
  const double w = std::fabs(ArxTransClass::Arx_WcsToUcsPoint(reach).x - insertion.x);
  const AcGePoint3d reference(insertion.x + w, insertion.y, 0.0);

  double scale = 1.0, angle = 0.0;
  {
    blockRefDragJig jig;
    jig.Init(insertionWcs, ArxTransClass::Arx_UcsToWcsPoint(reference), block);
    jig.doIt();
    scale = jig.m_dScale;
    angle = jig.m_dAngle;
  }
  const AcDbObjectId placed = CArxBlock::Arx_addblockspace(block, insertionWcs, scale, angle);
  PlaceAgain(placed, block, AcGeScale3d(scale, scale, scale), angle, false);
}

void CDlgVendrix::InsertWithHostCommand(const CString& blockName, const AcGePoint3d& insertion) {
  const ads_point at = {insertion.x, insertion.y, insertion.z};
  acedCommand(RTSTR, L"_insert", RTSTR, blockName.GetString(), RT3DPOINT, at, RTSTR, L"\\", RTSTR, L"\\", 0);
  ads_name last;
  AcDbObjectId placed;
  if (acdbEntLast(last) != RTNORM || acdbGetObjectId(placed, last) != Acad::eOk) return BackFromEditor(*this);
  CString placedName;
  if (!ArxJudgeClass::Arx_JudgeIsAcDbBlockReference(placed) || !CArxBlock::Arx_getBlockName(placed, placedName) ||
      placedName.CompareNoCase(blockName) != 0)
    return BackFromEditor(*this);
  AcGeScale3d factors;
  double rotation = 0.0;
  AcDbObjectId block;
  {
    AcDbObjectPointer<AcDbBlockReference> ref(placed, AcDb::kForRead);
    if (!ref) return BackFromEditor(*this);
    factors = ref->scaleFactors();
    rotation = ref->rotation();
    block = ref->blockTableRecord();
  }
  PlaceAgain(placed, block, factors, rotation, true);
}

void CDlgVendrix::PlaceAgain(AcDbObjectId last, AcDbObjectId block, const AcGeScale3d& factors, double rotation,
                             bool scaleAfterward) {
  for (;;) {
    acedInitGet(0, L"Done");
    AcGePoint3d picked;
    const int status = dragReference(last, L"\n指定插入点[退出<D>]:", picked);
    DragBasePoint = status == RTNORM ? picked : ucsPositionOf(last);
    if (status == RTKWORD) return CancelEditorCommand();
    if (status != RTNORM) return BackFromEditor(*this);
    const AcGePoint3d position = ArxTransClass::Arx_UcsToWcsPoint(picked);
    if (!scaleAfterward) {
      last = CArxBlock::Arx_addblockspace(block, position, factors.sx, rotation);
      continue;
    }
    last = CArxBlock::Arx_addblockspace(block, position, 1.0, rotation);
    // The factors are those of the reference INSERT placed, which every reference takes; a copy left
    // unscaled would be a wrong tree, so one refused ends the placing.
    if (AcDbObjectPointer<AcDbBlockReference> ref(last, AcDb::kForWrite); ref && ref->setScaleFactors(factors) != Acad::eOk)
      return BackFromEditor(*this);
    ArxDraw::Arx_RefreshDisplay();
  }
}
