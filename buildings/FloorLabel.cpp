/*
 * Draws a floor count as text or as filled dots and converts a label from one form to the other.
 * Both forms take colour and sizes from the module's settings record and tag their entities with
 * the handle of the label's first one, so that the pieces can be gathered again. A switch reads
 * the count back from the drawing, as the text's leading number or the number of circles, draws
 * the other form and erases the old entities. Points arrive in the UCS and become world points
 * where an entity is made.
 */
#include "buildings/FloorLabel.h"

#include <cmath>
#include <cwchar>

#include "base/ArxCalculate.h"
#include "base/ArxEntity.h"
#include "base/ArxHatch.h"
#include "base/ArxLayer.h"
#include "base/ArxText.h"
#include "base/ArxTransClass.h"
#include "base/ArxUCS.h"
#include "base/TextStyleTable.h"
#include "buildings/CDocData.h"
#include "common/drawing_scale.h"
#include "db/circle.h"
#include "db/open.h"
#include "db/text.h"
#include "pellmark/app_xdata.h"

namespace {

constexpr const wchar_t* kMarkApp = L"建筑层数标注记号";
constexpr const wchar_t* kMarkKey = L"文本记号";
constexpr int kMostDots = 6;

void DrawTextLabel(const AcGePoint3d& point, int floors, int unitFlag, AcDbObjectId style) {
  const CDocData& settings = ArchDocData();
  CString text;
  text.Format(L"%dF", floors);
  double rotation = 0.0;
  // The text follows the X axis of the current UCS, so it reads level for a user working in a
  // turned UCS.
  ArxUCS::Arx_getcCoordinateXangle(rotation);
  AcDbObjectId id;
  if (!ArxText::Arx_CreateText(ArxTransClass::Arx_UcsToWcsPoint(point), text,
                               ScaledFloorTextHeight(settings.m_dFloorTextHeight, unitFlag), rotation, 2, 7, style,
                               id))
    return;
  ArxEntity::Arx_ChangeEntColor(id, settings.m_floorLabelColor);
  CString handle;
  ArxEntity::Arx_GetHandleFromId(id, handle);
  // A text label is a single entity, so its mark is its own handle.
  SetFloorLabelMark(id, handle);
}

void DrawDotLabel(const AcGePoint3d& point, int floors) {
  const CDocData& settings = ArchDocData();
  CString mark;
  for (const AcGePoint3d& centre : FloorDotCentres(point, floors, settings.m_dFloorDotRadius, settings.m_dFloorDotSpacing)) {
    AcDbObjectPointer<AcDbCircle> circle;
    circle.create();
    circle->setCenter(ArxTransClass::Arx_UcsToWcsPoint(centre));
    circle->setNormal(AcGeVector3d::kZAxis);
    circle->setRadius(settings.m_dFloorDotRadius);
    circle->setColor(settings.m_floorLabelColor, true);
    AcDbObjectId id;
    if (ArxEntity::Arx_addToModelSpace(circle.object(), id) != Acad::eOk) return;
    // The circle must be closed first, because SetFloorLabelMark opens the same object for write.
    circle.close();
    // Only the first circle sets the mark; the later circles and the hatches reuse it, which is
    // what ties the label together.
    if (mark.IsEmpty()) ArxEntity::Arx_GetHandleFromId(id, mark);
    SetFloorLabelMark(id, mark);
    AcDbObjectId hatch;
    if (ArxHatch::Arx_HatchEntUseColor(id, settings.m_floorLabelColor, hatch)) SetFloorLabelMark(hatch, mark);
  }
}

// Draws the text form when `asText`, the dots otherwise, on the label layer, leaving the current layer as it was.
void DrawLabel(const AcGePoint3d& point, int floors, bool asText) {
  int scale = 0;
  int unitFlag = 0;
  GetDrawingScale(scale, unitFlag);
  const AcDbObjectId previous = ArxLayer::Arx_setLayer(kFloorLabelLayer);
  AcDbObjectId style;
  GetFloorLabelStyle(kFloorLabelStyle, style);
  if (asText)
    DrawTextLabel(point, floors, unitFlag, style);
  else
    DrawDotLabel(point, floors);
  CString name;
  if (!previous.isNull() && ArxLayer::Arx_TranLayerIdToName(previous, name)) ArxLayer::Arx_setLayer(name);
}

// The point a text label stands at: its alignment point when justified, else its position.
AcGePoint3d TextPoint(const AcDbText& text) {
  return text.isDefaultAlignment() ? text.position() : text.alignmentPoint();
}

void SwitchTextToDots(AcDbObjectId id) {
  AcGePoint3d at;
  CString string;
  {
    AcDbObjectPointer<AcDbText> text(id, AcDb::kForRead);
    if (!text) return;
    string = text->textStringConst();
    at = TextPoint(*text.object());
  }
  string.Trim();
  // Parsing stops at the first character that is no digit, so "5F" gives 5.
  const int floors = std::abs(static_cast<int>(std::wcstol(string.GetString(), nullptr, 10)));
  // Above the limit DrawFloorLabel would only draw text again, so a "9F" label stays as it is.
  if (floors > kMostDots) return;
  const CDocData& settings = ArchDocData();
  AcGePoint3d point = ArxTransClass::Arx_WcsToUcsPoint(at);
  // A dot label is placed by its first centre, so the start moves left of the text's point: by 3
  // with the default spacing of 2 and radius of 1.
  point.x -= settings.m_dFloorDotSpacing + settings.m_dFloorDotRadius;
  DrawFloorLabel(point, floors);
  ArxEntity::Arx_EraseEntity(id);
}

void SwitchDotsToText(const AcDbObjectIdArray& ids) {
  AcArray<AcGePoint3d> centres;
  for (int i = 0; i < ids.length(); ++i) {
    // The ids also hold the hatches, which do not open as circles and so drop out: a five-floor
    // label has up to ten entities but five centres.
    AcDbObjectPointer<AcDbCircle> circle(ids[i], AcDb::kForRead);
    if (circle) centres.append(circle->center());
  }
  if (centres.isEmpty() || centres.length() > kMostDots) return;
  AcGePoint3d low, high;
  ArxCalculate::Arx_getPLinePointOfLBRT(centres, low, high);
  const AcGePoint3d middle((low.x + high.x) / 2, (low.y + high.y) / 2, 0.0);
  // DrawFloorLabel would draw dots again for so few floors, so the alternate form is needed to get
  // text.
  DrawAlternateFloorLabel(ArxTransClass::Arx_WcsToUcsPoint(middle), centres.length());
  // Erases by id rather than by circle, so the hatches go too.
  for (int i = 0; i < ids.length(); ++i) ArxEntity::Arx_EraseEntity(ids[i]);
}

}  // namespace

// With the flag set, 4 becomes 4000, while 250 is taken as already scaled.
double ScaledFloorTextHeight(double height, int unitFlag) { return unitFlag && height < 100 ? height * 1000 : height; }

// Fills a row to the right, then starts a second one below. With 5 floors, radius 1 and spacing 2
// the pitch is 4: centres lie at x offsets 0, 4 and 8, then at 0 and 4 one pitch lower. Four
// floors break after two, giving a square.
std::vector<AcGePoint3d> FloorDotCentres(const AcGePoint3d& point, int floors, double radius, double spacing) {
  const int rowLength = floors == 4 ? 2 : 3;
  const double pitch = spacing + 2 * radius;
  std::vector<AcGePoint3d> centres;
  AcGePoint3d c = point;
  for (int i = 1; i <= floors; ++i) {
    centres.push_back(c);
    if (i == rowLength) {
      c.x = point.x;
      c.y -= pitch;
    } else {
      c.x += pitch;
    }
  }
  return centres;
}

void DrawFloorLabel(AcGePoint3d point, int floors) { DrawLabel(point, floors, floors > kMostDots); }

void DrawAlternateFloorLabel(AcGePoint3d point, int floors) { DrawLabel(point, floors, floors <= kMostDots); }

void SwitchFloorLabel(AcDbObjectIdArray ids) {
  // A lone entity is taken as text, since even a one-floor dot label normally has two: the circle
  // and its hatch.
  if (ids.length() == 1) return SwitchTextToDots(ids[0]);
  if (ids.length() > 1) SwitchDotsToText(ids);
}

int GetFloorLabelStyle(CString styleName, AcDbObjectId& styleId) {
  const double height = ArchDocData().m_dFloorTextHeight;
  return findOrAddTextStyle(styleName, styleId, [height](AcDbTextStyleTableRecord& style) {
    style.setTextSize(height);
    style.setXScale(0.8);
    return style.setFileName(L"宋体");
  });
}

int SetFloorLabelMark(AcDbObjectId id, CString handle) {
  // An empty handle is refused because HasFloorLabelMark treats an empty mark as none.
  if (handle.IsEmpty()) return 0;
  AcDbObjectPointer<AcDbObject> object(id, AcDb::kForWrite);
  if (!object) return 0;
  ArxDbgAppXdataX record(kMarkApp, acdbHostApplicationServices()->workingDatabase());
  record.setString(kMarkKey, handle.GetString());
  return record.setXdata(object.object()) == Acad::eOk ? 1 : 0;
}

int GetFloorLabelMark(AcDbObjectId id, CString& handle) {
  // Cleared first, so a failed open leaves no earlier value with the caller.
  handle.Empty();
  AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead);
  if (!object) return 0;
  ArxDbgAppXdataX record(kMarkApp, acdbHostApplicationServices()->workingDatabase());
  record.getXdata(object.object());
  return record.getString(kMarkKey, handle) ? 1 : 0;
}

int HasFloorLabelMark(AcDbObjectId id) {
  CString handle;
  return GetFloorLabelMark(id, handle) && !handle.IsEmpty() ? 1 : 0;
}
