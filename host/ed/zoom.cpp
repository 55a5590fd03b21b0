// View commands of the host. Nothing is drawn headless, but the view
// variables (VIEWCTR, VIEWSIZE, VSMIN, VSMAX) follow each zoom, since
// modules read them to place and select things.
#include <cmath>
#include <vector>

#include "ed/cmdline.h"
#include "ed/hostcmds.h"
#include "ed/nearby_entities.h"
#include "ed/prompts.h"
#include "ed/sysvars.h"

namespace korvel {
namespace {

struct View {
  AcGePoint3d center;
  double height = 0.0;
};

std::vector<View>& previousViews() {
  static std::vector<View> views;
  return views;
}

View currentView() { return View{sysVarPoint(L"VIEWCTR"), sysVarReal(L"VIEWSIZE")}; }

void setView(const View& view) {
  AcGePoint3d screen = sysVarPoint(L"SCREENSIZE");
  double aspect = screen.y > 0 ? screen.x / screen.y : 1.0;
  double halfW = view.height * aspect / 2, halfH = view.height / 2;
  SysVarValue v;
  v.type = VarType::kPoint3d;
  v.pointValue = view.center;
  setSysVarInternal(L"VIEWCTR", v);
  v.pointValue = {view.center.x - halfW, view.center.y - halfH, 0.0};
  setSysVarInternal(L"VSMIN", v);
  v.pointValue = {view.center.x + halfW, view.center.y + halfH, 0.0};
  setSysVarInternal(L"VSMAX", v);
  SysVarValue h;
  h.type = VarType::kReal;
  h.realValue = view.height;
  setSysVarInternal(L"VIEWSIZE", h);
}

void zoomTo(const View& view) {
  previousViews().push_back(currentView());
  setView(view);
}

// The view that shows the rectangle of two corners whole.
void zoomToCorners(const AcGePoint3d& p1, const AcGePoint3d& p2) {
  double w = std::fabs(p2.x - p1.x), h = std::fabs(p2.y - p1.y);
  AcGePoint3d screen = sysVarPoint(L"SCREENSIZE");
  double aspect = screen.y > 0 ? screen.x / screen.y : 1.0;
  double height = std::max(h, w / aspect);
  if (height <= 0) return;
  zoomTo(View{{(p1.x + p2.x) / 2, (p1.y + p2.y) / 2, 0.0}, height});
}

void zoomWindow() {
  ads_point p1, p2;
  if (acedGetPoint(nullptr, L"\n指定第一个角点: ", p1) != RTNORM) return;
  if (acedGetCorner(p1, L"\n指定对角点: ", p2) != RTNORM) return;
  zoomToCorners({p1[0], p1[1], 0.0}, {p2[0], p2[1], 0.0});
}

// All and Extents both show what the drawing holds; with nothing drawn the
// view stays.
void zoomExtents() {
  const AcGeExtents2d box = modelSpaceExtents(acdbHostApplicationServices()->workingDatabase());
  if (box.isValid())
    zoomToCorners({box.minPoint().x, box.minPoint().y, 0.0}, {box.maxPoint().x, box.maxPoint().y, 0.0});
}

void zoomCenter() {
  ads_point c;
  if (acedGetPoint(nullptr, L"\n指定中心点: ", c) != RTNORM) return;
  ads_real height = 0;
  acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
  int status = acedGetDist(c, L"\n输入比例或高度: ", &height);
  if (status == RTNONE) height = sysVarReal(L"VIEWSIZE");
  else if (status != RTNORM) return;
  zoomTo(View{{c[0], c[1], 0.0}, height});
}

void zoomPrevious() {
  if (previousViews().empty()) return;
  setView(previousViews().back());
  previousViews().pop_back();
}

void zoomCommand() {
  acedInitGet(0, L"All Center Extents Previous Window");
  ads_point corner;
  int status = acedGetPoint(nullptr, L"\n指定窗口的角点，输入比例因子 (nX 或 nXP)，或者\n[全部(A)/中心(C)/范围(E)/上一个(P)/窗口(W)] <实时>: ", corner);
  if (status == RTNORM) {
    ads_point other;
    if (acedGetCorner(corner, L"\n指定对角点: ", other) != RTNORM) return;
    return zoomToCorners({corner[0], corner[1], 0.0}, {other[0], other[1], 0.0});
  }
  if (status != RTKWORD) return;
  ACHAR kw[32];
  acedGetInput(kw, 32);
  std::wstring option = kw;
  if (option == L"Window") return zoomWindow();
  if (option == L"Center") return zoomCenter();
  if (option == L"Previous") return zoomPrevious();
  zoomExtents();
}

void redrawCommand() {}

}  // namespace

void registerViewCommands(CommandLine& line) {
  line.registerHostCommand(L"ZOOM", zoomCommand);
  line.registerHostCommand(L"REDRAW", redrawCommand);
  line.registerHostCommand(L"REGEN", redrawCommand);
}

}  // namespace korvel
