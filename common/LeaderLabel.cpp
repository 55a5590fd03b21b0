#include "common/LeaderLabel.h"

#include <cmath>

#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxGroup.h"
#include "base/ArxPolyline.h"
#include "base/ArxText.h"
#include "base/ArxTransClass.h"
#include "common/AcedCoordinateJig.h"
#include "db/open.h"
#include "db/text.h"
#include "ed/prompts.h"

bool AskLabelPoint(const wchar_t* prompt, const AcGePoint3d* from, AcGePoint3d& point) {
  ads_point picked;
  ads_point base = {0, 0, 0};
  if (from) base[0] = from->x, base[1] = from->y, base[2] = from->z;
  acedInitGet(0, L"Point Line");
  const int rc = acedGetPoint(from ? base : nullptr, prompt, picked);
  if (rc == RTNORM) {
    point = AcGePoint3d(picked[0], picked[1], picked[2]);
    return true;
  }
  if (rc != RTKWORD) return false;
  ACHAR keyword[16] = L"";
  acedGetInput(keyword, 16);
  if (CString(keyword) == L"Point") {
    AcGePoint3d world;
    if (!ArxDraw::Arx_getPtOfReferToPt(world)) return false;
    point = ArxTransClass::Arx_WcsToUcsPoint(world);
    return true;
  }
  return ArxDraw::Arx_getPtOfReferToLine(point) != 0;
}

bool AskLeaderStart(AcGePoint3d& start, AcGePoint3d& bend) {
  return AskLabelPoint(L"\n指定标注点[参照点<P>/参照线<L>]:", nullptr, start) &&
         AskLabelPoint(L"\n标注起点[参照点<P>/参照线<L>]:", &start, bend);
}

LeaderPoints DragLeaderEnd(const AcGePoint3d& start, const AcGePoint3d& bend, double height, double gap,
                           double width) {
  double angle = 0;
  {
    AcedCoordinateJig jig(start, bend, bend, height, gap, width);
    jig.SetDrawMode(2);
    angle = jig.DragDirection();
  }
  AcGePoint3d end = bend + AcGeVector3d(width, 0, 0).rotateBy(angle, AcGeVector3d::kZAxis);
  end.z = 0;
  return {ArxTransClass::Arx_UcsToWcsPoint(start), ArxTransClass::Arx_UcsToWcsPoint(bend),
          ArxTransClass::Arx_UcsToWcsPoint(end)};
}

double PlanAngle(const AcGePoint3d& from, const AcGePoint3d& to) {
  const double a = std::atan2(to.y - from.y, to.x - from.x);
  return a < 0 ? a + 2 * 3.141592653589793 : a;
}

AcGeVector3d LeftNormal(const AcGePoint3d& from, const AcGePoint3d& to) {
  AcGeVector3d n(to.x - from.x, to.y - from.y, 0);
  if (n.length() > 0) n.normalize();
  return n.rotateBy(1.5707963, AcGeVector3d::kZAxis);
}

LabelTextPlace PlaceLabelText(const AcGePoint3d& bend, const AcGePoint3d& end, double gap) {
  const double r = PlanAngle(bend, end);
  LabelTextPlace place;
  if (r > 1.57079635 && r < 4.7123889) {
    place.rotation = PlanAngle(end, bend);
    place.position = end + LeftNormal(end, bend) * gap;
  } else {
    place.rotation = r;
    place.position = bend + LeftNormal(bend, end) * gap;
  }
  place.position.z = 0;
  return place;
}

AcGePoint3d RaisedTwoPosition(const AcGePoint3d& textEnd, double rotation, double height, double gap) {
  const AcGeVector3d up = AcGeVector3d(-std::sin(rotation), std::cos(rotation), 0);
  AcGePoint3d position = textEnd + up * (0.85 * height - gap);
  position.z = 0.0;
  return position;
}

AcDbObjectId WriteLeaderLabel(const LeaderPoints& leader, const CString& text, double height, AcDbObjectId style,
                              const LeaderLabelLook& look) {
  AcDbObjectId group;
  if (look.group) ArxGroup::Arx_CreateGroup(look.group, group);
  const auto gather = [&group](AcDbObjectId id) {
    if (!group.isNull() && !id.isNull()) ArxGroup::Arx_addEntToGroup(id, group);
  };
  AcGePoint3dArray points;
  points.append(leader.start);
  points.append(leader.bend);
  points.append(leader.end);
  const AcDbObjectId line = ArxPolyline::Arx_CreatePolyine(points, AcGeDoubleArray());
  if (look.leaderColor) ArxEntity::Arx_ChangeEntColor(line, *look.leaderColor);
  if (look.leaderWidth != 0.0) ArxPolyline::Arx_ChangeAllPLWidth(line, look.leaderWidth);
  gather(line);
  const LabelTextPlace place = PlaceLabelText(leader.bend, leader.end, height / 6);
  const auto write = [&](const AcGePoint3d& position, const CString& content, double lineHeight) {
    AcDbObjectId id;
    if (!ArxText::Arx_CreateText(position, content, lineHeight, place.rotation, 7, 7, style, id)) return id;
    ArxEntity::Arx_ChangeEntColor(id, look.textColor);
    gather(id);
    return id;
  };
  const AcDbObjectId written = write(place.position, text, height);
  if (look.raisedTwo) {
    AcGePoint3d textEnd = place.position;
    if (AcDbObjectPointer<AcDbText> main(written, AcDb::kForRead); main.openStatus() == Acad::eOk) {
      AcGePoint3dArray corners;
      main->getBoundingPoints(corners);
      if (corners.length() == 4) textEnd = corners[1];
    }
    write(RaisedTwoPosition(textEnd, place.rotation, height, height / 6), L"2", height / 2);
  }
  return line;
}

void GetTextWidth(CString text, double height, AcDbObjectId textStyle, double& width) {
  width = 10;
  auto* measure = new AcDbText(AcGePoint3d::kOrigin, text, textStyle, height, 0);
  measure->setWidthFactor(0.85);
  AcDbObjectId id;
  if (ArxEntity::Arx_addToModelSpace(measure, id) != Acad::eOk) {
    delete measure;
    return;
  }
  measure->close();
  {
    AcDbObjectPointer<AcDbText> opened(id, AcDb::kForRead);
    AcDbExtents extents;
    if (opened.openStatus() == Acad::eOk && opened->getGeomExtents(extents) == Acad::eOk)
      width = std::fabs(extents.maxPoint().x - extents.minPoint().x);
  }
  ArxEntity::Arx_EraseEntity(id);
}
