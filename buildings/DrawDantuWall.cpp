/*
 * Lets the user draw a polyline, styles it as a curb line and offsets a copy to the chosen side,
 * which gets the same style and then a dashed linetype; a failed draw or offset ends the command
 * at that point.
 */
#include "buildings/DrawDantuWall.h"

#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxLayer.h"
#include "base/ArxPolyline.h"
#include "base/ArxTransClass.h"
#include "ed/prompts.h"

namespace {

constexpr const wchar_t* kCurbLayer = L"路牙";
constexpr int kCurbColour = 43;
constexpr double kCurbWidth = 0.7;

void StyleCurbLine(AcDbObjectId id) {
  ArxEntity::Arx_ChangeEntLayer(id, kCurbLayer);
  // Set on the line itself, so the colour holds even where the layer already existed with another
  // one.
  ArxEntity::Arx_ChangeEntColor(id, kCurbColour);
  ArxPolyline::Arx_ChangeAllPLWidth(id, kCurbWidth);
}

}  // namespace

void DrawDantuWall() {
  AcDbObjectId line;
  if (!ArxDraw::Arx_Draw(line) || line.isNull()) return;
  if (!ArxLayer::Arx_JudgeExistLayer(kCurbLayer)) {
    AcDbObjectId layer;
    ArxLayer::Arx_CreateLayer(kCurbLayer, kCurbColour, layer);
  }
  StyleCurbLine(line);
  // Without an answer the origin decides the side.
  ads_point picked = {0.0, 0.0, 0.0};
  AcGePoint3d side;
  // The prompt answers in the current UCS, so the point is converted to world coordinates before
  // it serves as the offset side.
  if (acedGetPoint(nullptr, L"\n指定路牙方向:", picked) == RTNORM)
    side = ArxTransClass::Arx_UcsToWcsPoint(AcGePoint3d(picked[0], picked[1], picked[2]));
  AcDbObjectId copy;
  if (!ArxPolyline::Arx_offsetPline(line, side, kCurbWidth, copy) || copy.isNull()) return;
  StyleCurbLine(copy);
  ArxEntity::Arx_ChangeEntLineType(copy, L"HIDDENX2");
  ArxEntity::Arx_ChangeEntLinetypeScale(copy, 15.0);
}
