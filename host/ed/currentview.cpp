#include "ed/currentview.h"

#include <algorithm>

#include "ed/sysvars.h"
#include "ed/ucs.h"

namespace korvel {
namespace {

void setReal(const wchar_t* name, double value) {
  SysVarValue v;
  v.type = VarType::kReal;
  v.realValue = value;
  setSysVarInternal(name, v);
}

void setPoint(const wchar_t* name, const AcGePoint3d& p) {
  SysVarValue v;
  v.type = VarType::kPoint3d;
  v.pointValue = p;
  setSysVarInternal(name, v);
}

// World to UCS (code 1), or display to UCS (code 2), as a position or a displacement.
AcGePoint3d toUcs(const AcGePoint3d& p, short from, int disp) {
  resbuf rbFrom{}, rbTo{};
  rbFrom.restype = rbTo.restype = RTSHORT;
  rbFrom.resval.rint = from;
  rbTo.resval.rint = 1;
  ads_point in = {p.x, p.y, p.z}, out = {p.x, p.y, p.z};
  acedTrans(in, &rbFrom, &rbTo, disp, out);
  return AcGePoint3d(out[0], out[1], out[2]);
}

short viewModeOf(const AcDbViewTableRecord& view) {
  short mode = static_cast<short>(sysVarShort(L"VIEWMODE") & ~(1 | 2 | 4 | 16));
  if (view.perspectiveEnabled()) mode |= 1;
  if (view.frontClipEnabled()) mode |= 2;
  if (view.backClipEnabled()) mode |= 4;
  if (!view.frontClipAtEye()) mode |= 16;
  return mode;
}

}  // namespace
}  // namespace korvel

Acad::ErrorStatus acedSetCurrentView(AcDbViewTableRecord* view, AcDbViewport* viewport) {
  using namespace korvel;
  if (!view || viewport || view->height() <= 0.0 || view->width() < 0.0) return Acad::eInvalidInput;
  AcGeVector3d dir = view->viewDirection();
  if (dir.length() == 0.0) return Acad::eInvalidInput;
  // The display system hangs on VIEWDIR, TARGET and VIEWTWIST, so they are set before the centre is placed.
  setPoint(L"VIEWDIR", toUcs(AcGePoint3d(dir.x, dir.y, dir.z), 0, 1));
  setPoint(L"TARGET", toUcs(view->target(), 0, 0));
  setReal(L"VIEWTWIST", view->viewTwist());
  setReal(L"LENSLENGTH", view->lensLength());
  setReal(L"FRONTZ", view->frontClipDistance());
  setReal(L"BACKZ", view->backClipDistance());
  setSysVarShort(L"VIEWMODE", viewModeOf(*view));

  // The whole window shows: the height grows when the width is the wider side of the screen.
  AcGePoint3d screen = sysVarPoint(L"SCREENSIZE");
  double aspect = screen.y > 0 ? screen.x / screen.y : 1.0;
  double height = std::max(view->height(), view->width() / aspect);
  AcGePoint2d c = view->centerPoint();
  AcGePoint3d center = toUcs(AcGePoint3d(c.x, c.y, 0.0), 2, 0);
  setPoint(L"VIEWCTR", center);
  setReal(L"VIEWSIZE", height);
  double halfW = height * aspect / 2, halfH = height / 2;
  setPoint(L"VSMIN", {center.x - halfW, center.y - halfH, 0.0});
  setPoint(L"VSMAX", {center.x + halfW, center.y + halfH, 0.0});
  return Acad::eOk;
}
