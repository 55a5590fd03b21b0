/*
 * Shifts entities along the world Z axis or flattens them to Z 0. Copy and move share copyAlongZ,
 * and one stored distance, differing only in prompt, label and whether the source is erased.
 * SetZAxisCoordinate gathers ids from a selection or from the whole drawing and passes them one by
 * one to SetEntityZToZero, which chooses the change by entity type. Both loops drive a
 * ProgressMeter and skip entities that cannot be opened.
 */
#include "tools/edit/ZAxisCommands.h"

#include <cwchar>

#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxPolyline.h"
#include "base/ArxSelectEntity.h"
#include "db/arc.h"
#include "db/blockref.h"
#include "db/circle.h"
#include "db/ellipse.h"
#include "db/entname.h"
#include "db/line.h"
#include "db/open.h"
#include "db/polyline.h"
#include "db/spline.h"
#include "ed/display.h"
#include "ed/printf.h"
#include "ed/prompts.h"
#include "ed/selset.h"
#include "ed/ssget.h"
#include "ge/matrix3d.h"
#include "tools/frame/CDocData.h"

namespace {

AcGePoint3d onGround(const AcGePoint3d& p) { return {p.x, p.y, 0}; }

// The progress meter over a list of entities, the status bar restored however the loop ends.
class ProgressMeter {
 public:
  ProgressMeter(const ACHAR* label, int count) { acedSetStatusBarProgressMeter(label, 0, count); }
  ~ProgressMeter() { acedRestoreStatusBar(); }
  // A copy would restore the status bar early, when the first of the two is destroyed.
  ProgressMeter(const ProgressMeter&) = delete;
  ProgressMeter& operator=(const ProgressMeter&) = delete;
  void at(int i) { acedSetStatusBarProgressMeterPos(i); }
};

// ZAXISCOPY and ZAXISMOVE: the shared distance asked, then a translated copy of each selected entity appended to
// model space; a moved entity is erased only once its copy is in the drawing.
void copyAlongZ(const ACHAR* promptFormat, const ACHAR* label, bool move) {
  double& distance = ToolsData().m_dZDistance;
  CString prompt;
  prompt.Format(promptFormat, distance);
  double typed = distance;
  const int answer = acedGetReal(prompt, &typed);
  // Only a cancel stops the command; Enter continues with the stored distance.
  if (answer == RTCAN) return;
  if (answer == RTNORM) distance = typed;
  // Only Z changes: with distance 3000 a point at Z 100 is copied to Z 3100, with X and Y
  // unchanged.
  const AcGeMatrix3d shift = AcGeMatrix3d::translation(AcGeVector3d(0, 0, distance));
  AcArray<AcDbObjectId> ids;
  if (!ArxSelectEntity::Arx_SelectEntity(ids)) return;
  ProgressMeter meter(label, ids.length());
  for (int i = 0; i < ids.length(); ++i) {
    meter.at(i);
    // A move opens its source for writing from the start, so an entity that cannot be erased is
    // not copied either. A plain copy needs read access only.
    AcDbEntityPointer source(ids[i], move ? AcDb::kForWrite : AcDb::kForRead);
    if (source.openStatus() == Acad::eOk) {
      // The transformed copy is not in the drawing yet and belongs to this function until it is
      // added. After that it must be closed, not deleted.
      AcDbEntity* copy = nullptr;
      if (source->getTransformedCopy(shift, copy) == Acad::eOk && copy) {
        if (ArxEntity::Arx_addToModelSpace(copy) == Acad::eOk) {
          copy->close();
          if (move) source->erase();
        } else {
          delete copy;
        }
      }
    }
    ArxDraw::Arx_RefreshDisplay();
  }
}

// T must be the entity's real class, as the pointer opens the id as that class. If opening fails,
// change is not called; otherwise the entity is closed again on return.
template <class T, class F>
void changeAs(AcDbObjectId id, F change) {
  AcDbObjectPointer<T> entity(id, AcDb::kForWrite);
  if (entity.openStatus() == Acad::eOk) change(*entity);
}

void polylineToZero(AcDbObjectId id) {
  // A lightweight polyline keeps its height in its elevation: one lying flat, facing up or down (as other programs
  // write mirrored outlines), is brought down with it; one in another plane is left as it is, since its vertices
  // are points of its own plane.
  if (ArxJudgeClass::Arx_JudgeIsAcDbPolyline(id)) {
    changeAs<AcDbPolyline>(id, [](AcDbPolyline& p) {
      // isParallelTo also accepts the opposite direction, which lets polylines facing down
      // through.
      if (p.normal().isParallelTo(AcGeVector3d::kZAxis)) p.setElevation(0);
    });
    return;
  }
  // Other polylines have their vertices rewritten one at a time by index. If none can be read the
  // list is empty and nothing happens.
  AcArray<AcGePoint3d> vertices;
  ArxPolyline::Arx_TakeAllPLinePtArr(id, vertices);
  for (int i = 0; i < vertices.length(); ++i) ArxPolyline::Arx_SetAllPLPoint(id, i, onGround(vertices[i]));
}

}  // namespace

void ZAxisCopy() { copyAlongZ(L"\n指定Z轴偏移距离<%0.3f>:", L"正在复制...", false); }

void ZAxisMove() { copyAlongZ(L"\n指定Z轴移动距离<%0.3f>:", L"正在移动...", true); }

void GetAllEntities(AcArray<AcDbObjectId>& ids) {
  ids.removeAll();
  ads_name set;
  // Mode X searches the whole drawing database without asking the user. On failure there is no set
  // to release, so returning here is fine.
  if (acedSSGet(L"X", nullptr, nullptr, nullptr, set) != RTNORM) return;
  Adesk::Int32 length = 0;
  acedSSLength(set, &length);
  for (Adesk::Int32 i = 0; i < length; ++i) {
    ads_name name;
    AcDbObjectId id;
    // Bad members are skipped with continue, not return, so that the release after the loop is
    // always reached.
    if (acedSSName(set, i, name) != RTNORM || acdbGetObjectId(id, name) != Acad::eOk) continue;
    if (!id.isErased()) ids.append(id);
  }
  // The host allows only a limited number of open selection sets, so each one has to be given
  // back.
  acedSSFree(set);
}

void SetEntityZToZero(AcDbObjectId id) {
  if (ArxJudgeClass::Arx_JudgeIsAcDbLine(id)) {
    // Both ends are flattened separately, so a sloping line from Z 0 to Z 50 becomes its plan
    // projection and gets shorter.
    changeAs<AcDbLine>(id, [](AcDbLine& l) {
      l.setStartPoint(onGround(l.startPoint()));
      l.setEndPoint(onGround(l.endPoint()));
    });
  } else if (ArxJudgeClass::Arx_JudgeIsAcDbCircle(id)) {
    // Circles, arcs and ellipses move by their centre alone; size and plane orientation stay as
    // they are.
    changeAs<AcDbCircle>(id, [](AcDbCircle& c) { c.setCenter(onGround(c.center())); });
  } else if (ArxJudgeClass::Arx_JudgeIsAcDbArc(id)) {
    changeAs<AcDbArc>(id, [](AcDbArc& a) { a.setCenter(onGround(a.center())); });
  } else if (ArxJudgeClass::Arx_JudgeIsAcDbEllipse(id)) {
    changeAs<AcDbEllipse>(id, [](AcDbEllipse& e) { e.setCenter(onGround(e.center())); });
  } else if (ArxJudgeClass::Arx_JudgeIsPolyline(id)) {
    polylineToZero(id);
  } else if (ArxJudgeClass::Arx_JudgeIsSpline(id)) {
    changeAs<AcDbSpline>(id, [](AcDbSpline& s) {
      for (int i = 0; i < s.numFitPoints(); ++i) {
        AcGePoint3d fit;
        // Replacing a point by index keeps the number of points, so the loop bound stays valid.
        if (s.getFitPointAt(i, fit) == Acad::eOk) s.setFitPointAt(i, onGround(fit));
      }
    });
  } else if (ArxJudgeClass::Arx_JudgeIsAcDbBlockReference(id)) {
    changeAs<AcDbBlockReference>(id, [](AcDbBlockReference& b) { b.setPosition(onGround(b.position())); });
  }
}

void SetZAxisCoordinate() {
  ACHAR answer[1024] = L"1";
  // The keyword list applies only to the next input call, so it must stay directly before the
  // prompt.
  acedInitGet(0, L"1 2 ");
  if (acedGetKword(L"\n选择对象[当前图<1>/框选<2>]<1>:", answer, 1024) == RTCAN) return;
  AcArray<AcDbObjectId> ids;
  // Only the answer 2 asks for a selection; any other answer that was not a cancel takes the whole
  // drawing.
  if (wcscmp(answer, L"2") == 0) {
    ArxSelectEntity::Arx_SelectEntity(L"\n选择对象:", ids);
  } else {
    GetAllEntities(ids);
  }
  ProgressMeter meter(L"正在处理...", ids.length());
  for (int i = 0; i < ids.length(); ++i) {
    meter.at(i);
    SetEntityZToZero(ids[i]);
    ArxDraw::Arx_RefreshDisplay();
  }
}
