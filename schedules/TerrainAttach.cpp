/*
 * Writes a terrain height into the insertion Z of chosen block references. Both commands first
 * check that terrain data exists, then ask for the references, then hand LiftReferences a function
 * that turns a plan position into a height. One looks the height up in faces gathered at its
 * start, the other in a contour surface built once before the loop. No reference is opened for
 * writing until these checks have passed.
 */
#include "schedules/TerrainAttach.h"

#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxLayer.h"
#include "db/blockref.h"
#include "db/open.h"
#include "db/solid.h"
#include "ed/display.h"
#include "ed/printf.h"
#include "ed/prompts.h"
#include "ed/ssget.h"
#include "rx/resbuf.h"
#include "schedules/ContourRecord.h"
#include "schedules/TreeCount.h"
#include "schedules/layer_selection.h"
#include "schedules/terrain_geometry.h"

namespace {

// The greening objects by layer (1, the default), by selection (2) or the whole drawing (3); false on Esc.
bool ChooseGreeningObjects(AcDbObjectIdArray& refs) {
  refs.setLogicalLength(0);
  ACHAR answer[16] = L"";
  acedInitGet(0, L"1 2 3");
  // Only Esc ends the choice here. Enter leaves an answer that is neither "2" nor "3", so it falls
  // through to the selection by layer.
  if (acedGetKword(L"\n选择对象[选某层<1>/框选<2>/当前图<3>]<1>:", answer, 16) == RTCAN) return false;
  const CString mode = answer;
  if (mode == L"3") return GetAllBlockReferences(refs), true;
  AcDbObjectIdArray candidates;
  SelectByWindowOrLayer(L"\n选择对象:", mode != L"2", candidates);
  KeepBlockRefs(candidates, refs);
  return true;
}

// Each reference's insertion Z set by `height` of its plan position.
template <typename Height>
void LiftReferences(const AcDbObjectIdArray& refs, bool highlight, Height height) {
  acedSetStatusBarProgressMeter(L"正在附地...", 0, refs.length());
  for (int k = 0; k < refs.length(); ++k) {
    acedSetStatusBarProgressMeterPos(k);
    if (highlight) ArxEntity::Arx_HightAllEnt(refs[k]);
    {
      // The inner block closes the reference before its highlight is taken off and the screen
      // refreshed. One that cannot be opened for writing, say on a locked layer, keeps its Z while
      // the loop goes on.
      AcDbObjectPointer<AcDbBlockReference> ref(refs[k], AcDb::kForWrite);
      if (ref.openStatus() == Acad::eOk) {
        AcGePoint3d position = ref->position();
        // Cleared first so that the height function gets a plan point with nothing left of an
        // earlier lift.
        position.z = 0;
        position.z = height(position);
        ref->setPosition(position);
      }
    }
    if (highlight) {
      ArxEntity::Arx_UnHightAllEnt(refs[k]);
      ArxDraw::Arx_RefreshDisplay();
    }
  }
  acedRestoreStatusBar();
}

}  // namespace

int IsFaceEntity(AcDbObjectId id) {
  AcDbObjectPointer<AcDbFace> face(id, AcDb::kForRead);
  return face.openStatus() == Acad::eOk ? 1 : 0;
}

int GetTerrainFaces(AcDbObjectIdArray& faces) {
  faces.setLogicalLength(0);
  AcDbObjectIdArray all;
  ArxLayer::Arx_GetLayerEnt(L"HomeDTM", all);
  for (int k = 0; k < all.length(); ++k)
    if (IsFaceEntity(all[k])) faces.append(all[k]);
  return faces.isEmpty() ? 0 : 1;
}

// Scans in array order, so where faces overlap in plan the earlier one decides. Faces are opened
// anew on each call until one fits, so a run costs up to references times faces.
int ElevationOnFaces(const AcDbObjectIdArray& faces, const AcGePoint3d& p, double& z) {
  z = 0;
  for (int k = 0; k < faces.length(); ++k) {
    AcDbObjectPointer<AcDbFace> face(faces[k], AcDb::kForRead);
    if (face.openStatus() != Acad::eOk) continue;
    AcGePoint3d a, b, c;
    face->getVertexAt(0, a);
    face->getVertexAt(1, b);
    face->getVertexAt(2, c);
    if (!IsPointInTriangle(p, a, b, c)) continue;
    z = ElevationInTriangle(a, b, c, p);
    return 1;
  }
  return 0;
}

int GetAllBlockReferences(AcDbObjectIdArray& ids) {
  ids.setLogicalLength(0);
  // The drawing's block references are selected by their DXF type name.
  ResbufChain filter(acutNewRb(0));
  acutSetRbString(filter.get(), L"INSERT");
  for (const AcDbObjectId& id : korvelSelectAll(filter.get())) ids.append(id);
  return 1;
}

void CmdAttachToTerrainModel() {
  AcDbObjectIdArray faces, refs;
  if (!GetTerrainFaces(faces)) {
    acutPrintf(L"\n请先地表建模!");
    return;
  }
  if (!ChooseGreeningObjects(refs)) return;
  if (refs.isEmpty()) {
    acutPrintf(L"\n没有相应的绿化对象!");
    return;
  }
  LiftReferences(refs, false, [&](const AcGePoint3d& p) {
    double z = 0;
    // The return value can be ignored because a miss leaves z at 0: a reference outside the faces
    // ends at Z 0.
    ElevationOnFaces(faces, p, z);
    return z;
  });
}

void CmdAttachToContourSurface() {
  AcDbObjectIdArray contours, refs;
  SelectAllContours(contours);
  if (contours.isEmpty()) {
    acutPrintf(L"\n请先采集等高线!");
    return;
  }
  if (!ChooseGreeningObjects(refs)) return;
  if (refs.isEmpty()) {
    acutPrintf(L"\n没有相应的绿化对象!");
    return;
  }
  const ContourSurface surface = DrawingContourSurface();
  LiftReferences(refs, true, [&](const AcGePoint3d& p) { return surface.ElevationAt(AcGePoint2d(p.x, p.y)); });
}
