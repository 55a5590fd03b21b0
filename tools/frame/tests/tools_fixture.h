#pragma once
// A drawing and a command line of its own for each tools test, with the module's templates registered, helpers
// that draw outlines and run a dialog on a script of prompt answers and "@" actions.
#include <cmath>
#include <string>

#include "base/ArxDistionary.h"
#include "base/ArxEntity.h"
#include "base/ArxLayer.h"
#include "base/tests/script_fixture.h"
#include "db/circle.h"
#include "db/line.h"
#include "db/open.h"
#include "db/polyline.h"
#include "ed/dialoginput.h"
#include "tools/frame/ToolsResources.h"

class ToolsFixture : public ScriptFixture {
 protected:
  void SetUp() override {
    ScriptFixture::SetUp();
    AddToolsResources();
  }
  // Marks the drawing as a millimetre drawing (unit flag 1) with the text height 5.
  void millimetres() {
    resbuf* items = acutBuildList(70, 1000, 70, 5, 70, 1, 0);
    ASSERT_EQ(ArxDistionary::Arx_AddNamedObjDict(L"系统初始化", L"比例字高", items), 1);
    acutRelRb(items);
  }
  template <class Dialog>
  INT_PTR run(Dialog& dialog, const std::wstring& actions) {
    script(actions);
    korvel::DialogConnection connection;
    ToolsResourceScope resources;
    return dialog.DoModal();
  }
  // An axis-parallel rectangle, closed or with its ends meeting, on the layer.
  AcDbObjectId rectangle(double x0, double y0, double x1, double y1, const wchar_t* layer = L"0",
                         bool closed = true) {
    auto* outline = new AcDbPolyline;
    const double xs[] = {x0, x1, x1, x0, x0};
    const double ys[] = {y0, y0, y1, y1, y0};
    for (int k = 0; k < (closed ? 4 : 5); ++k) outline->addVertexAt(k, AcGePoint2d(xs[k], ys[k]));
    outline->setClosed(closed);
    return onLayer(add(outline), layer);
  }
  // Puts the entity on the layer, made when missing, and gives it the colour index (unchanged when negative).
  static AcDbObjectId onLayer(AcDbObjectId id, const wchar_t* layer, int colorIndex = -1) {
    AcDbObjectId layerId;
    ArxLayer::Arx_CreateLayer(layer, layerId);
    AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite);
    entity->setLayer(layer);
    if (colorIndex >= 0) entity->setColorIndex(static_cast<Adesk::UInt16>(colorIndex));
    return id;
  }
  // A circle of the given area.
  AcDbObjectId circleOfArea(double x, double y, double area, const wchar_t* layer = L"0") {
    return onLayer(add(new AcDbCircle(AcGePoint3d(x, y, 0), AcGeVector3d::kZAxis, std::sqrt(area / 3.141592653589793))),
                   layer);
  }
};
