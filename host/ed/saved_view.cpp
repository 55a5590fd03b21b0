#include "ed/saved_view.h"

#include "db/database.h"
#include "db/open.h"
#include "db/viewrecord.h"
#include "ed/sysvars.h"
#include "ed/ucs.h"

namespace korvel {
namespace {

AcDbObjectId activeViewport(AcDbDatabase& db) {
  AcDbObjectPointer<AcDbViewportTable> table(db.viewportTableId(), AcDb::kForRead);
  AcDbObjectId id;
  if (table.openStatus() != Acad::eOk || table->getAt(L"*Active", id) != Acad::eOk) return {};
  return id;
}

AcGeMatrix3d ucsToWorld() {
  AcGeMatrix3d m;
  acedGetCurrentUCS(m);
  return m;
}

}  // namespace

void keepCurrentView(AcDbDatabase& db) {
  AcDbObjectPointer<AcDbViewportTableRecord> view(activeViewport(db), AcDb::kForRead);
  if (view.openStatus() != Acad::eOk) return;
  const AcGeMatrix3d toWorld = ucsToWorld();
  const AcGeVector3d direction = sysVarPoint(L"VIEWDIR").asVector().transformBy(toWorld);
  const AcGePoint3d target = sysVarPoint(L"TARGET").transformBy(toWorld);
  const double twist = sysVarReal(L"VIEWTWIST");
  if (view->viewDirection() == direction && view->target() == target && view->viewTwist() == twist) return;
  if (view->upgradeOpen() != Acad::eOk) return;
  view->setViewDirection(direction);
  view->setTarget(target);
  view->setViewTwist(twist);
}

void showSavedView(AcDbDatabase& db) {
  AcDbObjectPointer<AcDbViewportTableRecord> view(activeViewport(db), AcDb::kForRead);
  if (view.openStatus() != Acad::eOk) return;
  const AcGeMatrix3d toUcs = ucsToWorld().inverse();
  setSysVarPoint(L"VIEWDIR", AcGePoint3d::kOrigin + view->viewDirection().transformBy(toUcs));
  setSysVarPoint(L"TARGET", view->target().transformBy(toUcs));
  SysVarValue twist;
  twist.type = VarType::kReal;
  twist.realValue = view->viewTwist();
  setSysVarInternal(L"VIEWTWIST", twist);
}

}  // namespace korvel
