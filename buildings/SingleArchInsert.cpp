/*
 * Takes a library building from the catalogue to a numbered record in the drawing. The user
 * chooses a file, drags its block to an insertion point, sets scale and angle with a jig, and then
 * enters the building's data and an optional array of copies. Each placement is exploded, its
 * parts are moved to the building layer, and the part with the most vertices receives the data.
 * The file last chosen and the last insertion point stay in the shared settings record, so the
 * next insert starts from them.
 */
#include "buildings/SingleArchInsert.h"

#include <cmath>
#include <cwchar>
#include <vector>

#include "base/ArxCurve.h"
#include "base/ArxEntity.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxLayer.h"
#include "base/ArxPolyline.h"
#include "base/ArxTransClass.h"
#include "base/ArxUCS.h"
#include "base/CArxBlock.h"
#include "blocklib/blockRefDragJig.h"
#include "buildings/ArchNoCounter.h"
#include "buildings/ArchRecord.h"
#include "buildings/ArchResources.h"
#include "buildings/CDlgSingleArch.h"
#include "buildings/CDocData.h"
#include "buildings/SetPolylineThickness.h"
#include "buildings/single_arch_layout.h"
#include "common/CDatabaseOper.h"
#include "common/CDlgShowSlide.h"
#include "common/drag_translate.h"
#include "common/drawing_scale.h"
#include "common/install_path.h"
#include "db/blockref.h"
#include "db/entname.h"
#include "db/line.h"
#include "db/open.h"
#include "ed/draggen.h"
#include "ed/frame.h"
#include "ed/selset.h"
#include "ui/file.h"
#include "ui/message_box.h"
#include "win/files.h"

namespace {

constexpr const wchar_t* kArchLayer = L"建筑";

// The extents of a temporary reference of the block at the world point, erased again.
bool BlockExtents(AcDbObjectId block, AcGePoint3d at, double scale, bool bestFit, AcDbExtents& extents) {
  const AcDbObjectId probe = CArxBlock::Arx_addblockspace(block, at, scale, 0.0);
  if (probe.isNull()) return false;
  bool ok = false;
  {
    // This scope closes the reference before the erase below has to open it for write.
    AcDbObjectPointer<AcDbBlockReference> reference(probe, AcDb::kForRead);
    if (reference)
      ok = (bestFit ? reference->geomExtentsBestFit(extents) : reference->getGeomExtents(extents)) == Acad::eOk;
  }
  ArxEntity::Arx_EraseEntity(probe);
  return ok;
}

void SetPartThickness(AcDbObjectId id, double thickness) {
  if (SetPolylineThickness(id, thickness)) return;
  // Reached for a plain line, for which SetPolylineThickness returns 0.
  if (AcDbObjectPointer<AcDbLine> line(id, AcDb::kForWrite); line) line->setThickness(thickness);
}

// Explodes the placement into parts in model space and erases it; the parts, none when it cannot be opened
// or explodes into nothing (the placement then stays).
AcArray<AcDbObjectId> ExplodePlacement(AcDbObjectId placement) {
  AcArray<AcDbObjectId> parts;
  AcDbVoidPtrArray pieces;
  {
    AcDbObjectPointer<AcDbBlockReference> reference(placement, AcDb::kForRead);
    if (!reference || reference->explode(pieces) != Acad::eOk) return parts;
  }
  for (void* piece : pieces) {
    // Exploding yields new entities that belong to the caller and are not yet in the drawing, so
    // each one is either added and closed or deleted.
    auto* entity = static_cast<AcDbEntity*>(piece);
    AcDbObjectId id;
    if (ArxEntity::Arx_addToModelSpace(entity, id) != Acad::eOk) {
      delete entity;
      continue;
    }
    entity->close();
    parts.append(id);
  }
  // The parts replace the reference: keeping both would draw the building twice.
  if (!parts.isEmpty()) ArxEntity::Arx_EraseEntity(placement);
  return parts;
}

// The part with the most vertices, the first one among equals.
AcDbObjectId MainPart(const AcArray<AcDbObjectId>& parts) {
  int best = 0;
  // Starting below zero lets the first part win even when no part yields a point. The list must
  // not be empty, which the caller checks.
  int most = -1;
  for (int k = 0; k < parts.length(); ++k) {
    AcArray<AcGePoint3d> points;
    ArxPolyline::Arx_TakeAllPLinePtArr(parts[k], points);
    if (points.length() > most) {
      most = points.length();
      best = k;
    }
  }
  return parts[best];
}

}  // namespace

void SingleArchInsert() {
  CString install;
  if (!GetInstallPath(install) || install.IsEmpty()) return;
  const CString catalogue = install + L"Database\\平面.mdb";
  const CString library = install + L"图库\\";
  if (_waccess(catalogue, 0) != 0) return;
  CDatabaseOper db;
  if (!db.OpenMdb(catalogue)) return;
  CStringArray names, dwgFiles, sldFiles;
  if (!db.GetBlocksByType(L"DwgSld", L"单体图库", names, dwgFiles, sldFiles)) {
    db.CloseConnection();
    return;
  }
  CDocData& settings = ArchDocData();
  CString chosen;
  {
    ArchResourceScope resources;
    CDlgShowSlide picker(acedGetAcadFrame());
    picker.m_names.Copy(dwgFiles);
    picker.m_strFolder = library;
    picker.m_strInitName = settings.m_strSingleArchName;
    picker.m_strCaption = L"选择单体建筑";
    picker.m_strLabel = L"当前选择:";
    if (picker.DoModal() == IDOK) chosen = picker.m_strSelName;
  }
  db.CloseConnection();
  // Cancel leaves the name empty and ends here. Otherwise the last four characters are taken as
  // the extension and replaced, so "A1.sld" becomes "A1.dwg".
  if (chosen.GetLength() < 4) return;
  const CString file = chosen.Left(chosen.GetLength() - 4) + L".dwg";
  settings.m_strSingleArchName = file;
  const CString path = library + file;
  if (_waccess(path, 0) != 0)
    MessageBox(nullptr, L"对应的Dwg文件不存在(可能是图库不全的缘故)!", L"单体建筑调用", MB_OK);
  // Also reached after the message: a block of that name already in the drawing can still be
  // placed, as the file is only imported when none is found.
  InsertSingleArchBlock(path);
}

void InsertSingleArchBlock(const CString& path) {
  const int slash = korvelLastFolderSeparator(path);
  // Keeps what lies between the last separator and the four-character extension: in
  // "C:\lib\A1.dwg" the separator is at 6 and the length is 13, which leaves 2 characters, "A1".
  const CString name = slash < 0 ? CString(L"*ZEBBLOCK") : path.Mid(slash + 1, path.GetLength() - slash - 5);
  AcDbObjectId block;
  if (!CArxBlock::Arx_getBlockFromName(name, block) || block.isNull())
    block = CArxBlock::Arx_wblockInster(path, name);
  if (block.isNull()) return;
  CDocData& settings = ArchDocData();
  double ucsAngle = 0.0;
  ArxUCS::Arx_getcCoordinateXangle(ucsAngle);
  // A real reference for the user to see while dragging; it is erased again whatever the outcome.
  const AcDbObjectId temporary =
      CArxBlock::Arx_addblockspace(block, ArxTransClass::Arx_UcsToWcsPoint(settings.m_ptDragBase), 1.0, ucsAngle);
  if (temporary.isNull()) return;
  ads_name member, set;
  acdbGetAdsName(member, temporary);
  acedSSAdd(member, nullptr, set);
  // Must be the point at which the temporary reference stands, because the drag measures its
  // movement from there.
  DragBasePoint = settings.m_ptDragBase;
  ads_point picked;
  const int status = acedDragGen(set, L"\n指定插入点:", 0, DragTranslateCallback, picked);
  acedSSFree(set);
  ArxEntity::Arx_EraseEntity(temporary);
  if (status != RTNORM) return;
  const AcGePoint3d p(picked[0], picked[1], picked[2]);
  settings.m_ptDragBase = p;
  const AcGePoint3d world = ArxTransClass::Arx_UcsToWcsPoint(p);
  AcDbExtents extents;
  if (!BlockExtents(block, world, 1.0, true, extents)) return;
  const AcGePoint3d corner = ArxTransClass::Arx_WcsToUcsPoint(
      extents.minPoint().x > extents.maxPoint().x ? extents.minPoint() : extents.maxPoint());
  // The distance along the UCS X axis from the insertion point to the corner with the greater x.
  // The jig gets a second point that far to the right of the first.
  const double w = std::fabs(corner.x - p.x);
  blockRefDragJig jig;
  jig.Init(world, ArxTransClass::Arx_UcsToWcsPoint(AcGePoint3d(p.x + w, p.y, 0)), block);
  jig.doIt();
  // The jig supplies only scale and angle; the reference that stays is created here.
  const AcDbObjectId placed = CArxBlock::Arx_addblockspace(block, world, jig.m_dScale, jig.m_dAngle);
  if (placed.isNull()) return;
  SetSingleArchAttributes(placed, block, p, jig.m_dScale, jig.m_dAngle);
}

void SetSingleArchAttributes(AcDbObjectId reference, AcDbObjectId block, AcGePoint3d insertion, double scale,
                             double rotation) {
  AcDbExtents extents;
  // BlockExtents inserts without rotation, so width and depth are the building's own sizes at this
  // scale, however the placement is turned.
  if (!BlockExtents(block, ArxTransClass::Arx_UcsToWcsPoint(insertion), scale, false, extents)) return;
  const double width = std::fabs(extents.maxPoint().x - extents.minPoint().x);
  const double depth = std::fabs(extents.maxPoint().y - extents.minPoint().y);
  if (!ArxLayer::Arx_JudgeExistLayer(kArchLayer)) {
    AcDbObjectId layer;
    ArxLayer::Arx_CreateLayer(kArchLayer, 1, layer);
  }
  AcArray<AcDbObjectId> placements;
  // The original goes first and so takes its number before the copies.
  placements.append(reference);
  CString heightText, floorsText;
  {
    ArchResourceScope resources;
    CDlgSingleArch dlg(acedGetAcadFrame());
    dlg.m_ptInsert = insertion;
    // After Cancel both texts stay empty and read as 0 below: the placement is still exploded and
    // numbered, with thickness 0 and floor area 0.
    if (dlg.DoModal() == IDOK) {
      heightText.Format(L"%G", dlg.m_dHeight);
      floorsText.Format(L"%d", dlg.m_nFloors);
      for (const AcGePoint3d& at : SingleArchArrayPositions(insertion, dlg.m_nRows, dlg.m_nCols, dlg.m_dRowOffset,
                                                            dlg.m_dColOffset, width, depth, dlg.m_dAngle)) {
        const AcDbObjectId copy =
            CArxBlock::Arx_addblockspace(block, ArxTransClass::Arx_UcsToWcsPoint(at), scale, rotation);
        if (!copy.isNull()) placements.append(copy);
      }
    }
  }
  int scaleValue = 0, unitFlag = 0;
  GetDrawingScale(scaleValue, unitFlag);
  // Read back from the text, so the thickness equals the recorded height, which %G rounds to six
  // significant digits: 6000.123 becomes 6000.12.
  const double height = std::wcstod(heightText.GetString(), nullptr);
  const double floors = std::wcstod(floorsText.GetString(), nullptr);
  for (AcDbObjectId placement : placements) {
    const AcArray<AcDbObjectId> parts = ExplodePlacement(placement);
    // A placement that yields no parts stays a block reference and uses up no number.
    if (parts.isEmpty()) continue;
    for (AcDbObjectId part : parts) {
      if (ArxJudgeClass::Arx_JudgeIsAcDbPolyline(part) || ArxJudgeClass::Arx_JudgeIsAcDbLine(part) ||
          ArxJudgeClass::Arx_JudgeIsAcDb2dPolyline(part))
        SetPartThickness(part, height);
      ArxEntity::Arx_ChangeEntLayer(part, kArchLayer);
    }
    // One part stands for the whole building: the area is measured on it and the record is
    // attached to it.
    const AcDbObjectId main = MainPart(parts);
    int next = 1;
    GetArchNoCounter(next);
    CString number;
    number.Format(L"%d", next);
    double area = 0.0;
    ArxCurve::Arx_GetCurveArea(main, area);
    // Building records hold square metres, as those of drawn buildings do.
    if (unitFlag) area /= 1000000.0;
    CString footprint, floorArea;
    footprint.Format(L"%0.4f", area);
    // A footprint of 120 square metres with 6 floors is stored as 720.0000.
    floorArea.Format(L"%0.4f", area * floors);
    SetSingleArchXdata(main, number, floorsText, heightText, footprint, floorArea);
    // Stored on every pass, so the next placement reads the advanced value: three placements
    // starting at 5 become 5, 6 and 7.
    SetArchNoCounter(std::abs(next) + 1);
  }
}
