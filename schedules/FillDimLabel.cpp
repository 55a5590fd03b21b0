#include "schedules/FillDimLabel.h"

#include <cmath>

#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxGroup.h"
#include "base/ArxPolyline.h"
#include "base/ArxText.h"
#include "base/ArxTransClass.h"
#include "common/AcedCoordinateJig.h"
#include "common/drawing_scale.h"
#include "common/leader_label.h"
#include "common/text_width.h"
#include "db/open.h"
#include "db/text.h"
#include "ed/prompts.h"
#include "planting/AsdkDataManager.h"
#include "planting/CDocData.h"


CString ComposeFillDimLabel(const CString& text, const CString& area, const CString& perimeter) {
  CString label;
  const bool t = !text.IsEmpty(), a = !area.IsEmpty(), p = !perimeter.IsEmpty();
  if (!t) {
    if (a && p)
      label.Format(L"面积:%s 周长:%s", area.GetString(), perimeter.GetString());
    else if (a)
      label.Format(L"面积:%s", area.GetString());
    else if (p)
      label.Format(L"周长:%s", perimeter.GetString());
    return label;
  }
  if (a && p)
    label.Format(L"%s(面积:%s 周长:%s)", text.GetString(), area.GetString(), perimeter.GetString());
  else if (a)
    label.Format(L"%s(面积:%s)", text.GetString(), area.GetString());
  else if (p)
    label.Format(L"%s(周长:%s)", text.GetString(), perimeter.GetString());
  else
    label = text;
  return label;
}

void DrawFillDimLabel(CString text) {
  const CDocData& settings = TarvoSoftData();
  const double leaderWidth = settings.fillDimLineWidth;
  double h = settings.fillDimTextWidth;
  int scale = 0, unitFlag = 0;
  GetDrawingScale(scale, unitFlag);
  if (unitFlag && h < 100) h = 1500;
  AcGePoint3d s, b;
  if (!AskLabelPoint(L"\n指定标注点[参照点<P>/参照线<L>]:", nullptr, s)) return;
  ads_point from = {s.x, s.y, s.z};
  if (!AskLabelPoint(L"\n标注起点[参照点<P>/参照线<L>]:", &from, b)) return;
  AcDbObjectId style;
  ArxText::Arx_GetTextStyle(L"填充标注", style);
  const double gap = h / 6;
  double width = 10;
  GetTextWidth(text, h, style, width);
  double angle = 0;
  {
    AcedCoordinateJig jig(s, b, b, h, gap, width);
    jig.SetDrawMode(2);
    angle = jig.DragDirection();
  }
  AcGePoint3d e = b + AcGeVector3d(width, 0, 0).rotateBy(angle, AcGeVector3d::kZAxis);
  e.z = 0;
  const AcGePoint3d ws = ArxTransClass::Arx_UcsToWcsPoint(s), wb = ArxTransClass::Arx_UcsToWcsPoint(b),
                    we = ArxTransClass::Arx_UcsToWcsPoint(e);
  AcDbObjectId group;
  ArxGroup::Arx_CreateGroup(L"*FillDim", group);
  AcGePoint3dArray points;
  points.append(ws);
  points.append(wb);
  points.append(we);
  const AcDbObjectId leader = ArxPolyline::Arx_CreatePolyine(points, AcGeDoubleArray());
  ArxEntity::Arx_ChangeEntColor(leader, settings.fillDimColor);
  ArxPolyline::Arx_ChangeAllPLWidth(leader, leaderWidth);
  ArxGroup::Arx_addEntToGroup(leader, group);
  const LabelTextPlace place = PlaceUprightText(wb, we, gap);
  AcDbObjectId label;
  if (!ArxText::Arx_CreateText(place.position, text, h, place.rotation, 7, 7, style, label)) return;
  ArxEntity::Arx_ChangeEntColor(label, settings.fillDimColor);
  ArxGroup::Arx_addEntToGroup(label, group);
}
