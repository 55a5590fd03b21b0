/*
 * Draws a road cross-section as drawing entities from the widths and block names in the shared
 * road settings. The parts turn the world insertion point into UCS, add offsets from the section
 * geometry there, and turn the results back to world when entities are made, so the section
 * follows the current UCS. Across the road, widths are multiplied by 1000 / scale, while levels
 * and text sizes depend only on the drawing's unit. DrawTransectAt runs the parts, collects their
 * entities and groups them; PlaceTransect calls it once for the drag and once for the result.
 */
#include "roads/annotation/Transect.h"

#include <algorithm>

#include "base/ArxEntity.h"
#include "base/ArxGroup.h"
#include "base/ArxLayer.h"
#include "base/ArxLine.h"
#include "base/ArxPolyline.h"
#include "base/ArxText.h"
#include "base/ArxTransClass.h"
#include "base/ArxUCS.h"
#include "base/CArxBlock.h"
#include "common/drawing_scale.h"
#include "common/install_path.h"
#include "common/text_styles.h"
#include "db/entname.h"
#include "db/group.h"
#include "db/open.h"
#include "ed/draggen.h"
#include "ed/selset.h"
#include "roads/model/CDocData.h"
#include "roads/model/RoadFrame.h"
#include "ui/file.h"
#include "ui/message_box.h"
#include "win/files.h"

namespace {

constexpr const wchar_t* kTransectLayer = L"道路断面";
constexpr const wchar_t* kTransectStyle = L"道路断面";
constexpr double kLineWidth = 0.6;

// Only the unit flag matters here. The drawing scale read with it is dropped, since the section's
// own scale reaches the drawing functions as an argument.
TransectSizes CurrentSizes() {
  int scale = 1000, unitFlag = 0;
  GetDrawingScale(scale, unitFlag);
  return TransectSizesFor(unitFlag);
}

// Texts and blocks need this angle to turn with the UCS; lines and polylines do not, because their
// end points are converted one by one.
double UcsAngle() {
  double angle = 0;
  ArxUCS::Arx_getcCoordinateXangle(angle);
  return angle;
}

// The offsets are added before the conversion. Added to a world point, they would ignore a rotated
// UCS.
AcGePoint3d ToWorld(const AcGePoint3d& q, double dx, double dy) {
  return ArxTransClass::Arx_UcsToWcsPoint(AcGePoint3d(q.x + dx, q.y + dy, q.z));
}

// A two-point polyline of the section's line width.
void AppendStroke(const AcGePoint3d& a, const AcGePoint3d& b, AcDbObjectIdArray& ids) {
  AcArray<AcGePoint3d> points;
  points.append(a);
  points.append(b);
  const AcDbObjectId id = ArxPolyline::Arx_CreatePolyine(points, AcArray<double>());
  if (id.isNull()) return;
  ArxPolyline::Arx_ChangeAllPLWidth(id, kLineWidth);
  ids.append(id);
}

void AppendText(const AcGePoint3d& world, const CString& text, double height, AcDbObjectIdArray& ids) {
  AcDbObjectId style, id;
  GetOrCreateTextStyle(kTransectStyle, style);
  if (ArxText::Arx_CreateText(world, text, height, UcsAngle(), 2, 7, style, id)) ids.append(id);
}

CString LibraryFolder() {
  CString folder;
  GetInstallPath(folder);
  return folder + L"图库\\";
}

// The library drawing of a lamp or tree: its path, and its block name (the file name without its extension).
// A missing file is told in a box with the caption and the block is still inserted when the drawing has it.
struct StandBlock {
  CString path;
  CString name;
};

StandBlock LibraryBlock(const CString& file, const wchar_t* caption) {
  StandBlock block{LibraryFolder() + file, {}};
  if (_waccess(block.path, 0) != 0)
    MessageBox(nullptr, L"对应的Dwg文件不存在(可能是图库不全的缘故)!", caption, MB_OK);
  block.name = korvelFileNameOf(block.path);
  // Cuts four characters, so a three-letter extension is assumed: "lamp.dwg" gives "lamp". The max
  // keeps the count from going negative on a shorter name.
  block.name = block.name.Left(std::max(0, block.name.GetLength() - 4));
  return block;
}

void InsertStand(const StandBlock& block, const AcGePoint3d& q, double x, double top, double xScale,
                 double yScale, AcDbObjectIdArray& ids) {
  AcGePoint3d at = ToWorld(q, x, top);
  // The elevation is dropped after the conversion, so a stand is inserted at world height 0
  // whatever z the insertion point has.
  at.z = 0;
  const AcDbObjectId id = CArxBlock::Arx_InsertBlock(block.path, block.name, at, xScale, yScale, UcsAngle());
  if (!id.isNull()) ids.append(id);
}

// The middle and side blocks of lamps or trees at their stands.
void DrawStands(const AcGePoint3d& point, const TransectStands& stands, const CString& middleFile,
                const CString& sideFile, const wchar_t* middleCaption, const wchar_t* sideCaption, double xScale,
                double yScale, AcDbObjectIdArray& ids) {
  ids.setLogicalLength(0);
  // Both files are checked once, before the stands are looked at, so a missing file is told once
  // and not again for each stand.
  const StandBlock middle = LibraryBlock(middleFile, middleCaption);
  const StandBlock side = LibraryBlock(sideFile, sideCaption);
  const AcGePoint3d q = ArxTransClass::Arx_WcsToUcsPoint(point);
  const double top = CurrentSizes().top;
  if (stands.middle) InsertStand(middle, q, 0, top, xScale, yScale, ids);
  for (double x : stands.sides) InsertStand(side, q, x, top, xScale, yScale, ids);
}

void EraseAll(const AcDbObjectIdArray& ids) {
  for (int i = 0; i < ids.length(); ++i) {
    ads_name name;
    if (acdbGetAdsName(name, ids[i]) == Acad::eOk) acdbEntDel(name);
  }
}

}  // namespace

TransectWidths TransectWidthsFromSettings() {
  const CDocData& s = RoadDocData();
  // The values fill TransectWidths by position, so this order must match the order of its fields.
  // Two swapped widths would still compile.
  return {s.m_dTransectSidewalkLeft, s.m_dTransectNonMotorLeft, s.m_dTransectBeltLeft,
          s.m_dTransectMotorLeft,    s.m_dTransectBeltMiddle,   s.m_dTransectMotorRight,
          s.m_dTransectBeltRight,    s.m_dTransectNonMotorRight, s.m_dTransectSidewalkRight,
          s.m_dTransectTotalWidth};
}

void PlaceTransect(CString label, double scale) {
  // Written as a negated test so that NaN is refused along with zero and negative scales; the
  // scale is a divisor in every part.
  if (!(scale > 0)) return;
  AcDbObjectIdArray preview;
  AcDbObjectId previewGroup;
  DrawTransectAt(AcGePoint3d::kOrigin, label, scale, preview, &previewGroup);
  RoadDocData().dragBasePoint = ArxTransClass::Arx_WcsToUcsPoint(AcGePoint3d::kOrigin);
  ads_name set;
  // Two null names make a new, empty selection set, to which the preview's entities are then added
  // one by one.
  acedSSAdd(nullptr, nullptr, set);
  for (int i = 0; i < preview.length(); ++i) {
    ads_name name;
    if (acdbGetAdsName(name, preview[i]) == Acad::eOk) acedSSAdd(name, set, set);
  }
  ads_point picked;
  const int status = acedDragGen(set, L"\n指定插入点:", 0, DragMoveTransform, picked);
  // The set is freed and the preview erased before the status is tested, so a cancelled drag
  // leaves neither behind.
  acedSSFree(set);
  EraseAll(preview);
  // The preview's group goes with its entities, so no empty group stays behind.
  {
    AcDbObjectPointer<AcDbGroup> group(previewGroup, AcDb::kForWrite);
    if (group.openStatus() == Acad::eOk) group->erase();
  }
  if (status != RTNORM) return;
  AcDbObjectIdArray ids;
  // The picked point is in UCS, while DrawTransectAt expects a world point. The section is drawn
  // afresh there instead of being moved.
  DrawTransectAt(ArxTransClass::Arx_UcsToWcsPoint(AcGePoint3d(picked[0], picked[1], picked[2])), label, scale, ids);
}

void DrawTransectAt(AcGePoint3d point, CString label, double scale, AcDbObjectIdArray& ids, AcDbObjectId* group) {
  ids.setLogicalLength(0);
  // The section's layer is made current while the parts are drawn, and the former one is restored
  // at the end. A return added in between would have to restore it too.
  const AcDbObjectId previous = ArxLayer::Arx_setLayer(kTransectLayer);
  AcDbObjectIdArray part;
  // These five share one signature and can run in a loop; the title also needs the label and
  // follows on its own.
  for (auto draw : {DrawTransectOutline, DrawTransectLamps, DrawTransectTrees, DrawTransectWidthDims,
                    DrawTransectTotalDim}) {
    // Each part empties the list it is given, so its entities must be appended to ids before the
    // next part runs.
    draw(point, scale, part);
    ids.append(part);
  }
  DrawTransectTitle(point, label, scale, part);
  ids.append(part);
  AcDbObjectId road;
  ArxGroup::Arx_CreateGroup(L"*Road", road);
  for (int i = 0; i < ids.length(); ++i) ArxGroup::Arx_addEntToGroup(ids[i], road);
  if (group) *group = road;
  CString previousName;
  if (!previous.isNull() && ArxLayer::Arx_TranLayerIdToName(previous, previousName))
    ArxLayer::Arx_setLayer(previousName);
}

void DrawTransectOutline(AcGePoint3d point, double scale, AcDbObjectIdArray& ids) {
  ids.setLogicalLength(0);
  const AcGePoint3d q = ArxTransClass::Arx_WcsToUcsPoint(point);
  // The factor 1000 / scale stretches widths only: at scale 200 it is 5, so a lane 3.5 wide is
  // drawn 17.5 long, while its levels keep their fixed values.
  AcArray<AcGePoint3d> points;
  for (const AcGePoint2d& p : TransectOutline(TransectWidthsFromSettings(), 1000 / scale, CurrentSizes()))
    points.append(ToWorld(q, p.x, p.y));
  const AcDbObjectId id = ArxPolyline::Arx_CreatePolyine(points, AcArray<double>());
  if (id.isNull()) return;
  ids.append(id);
  ArxPolyline::Arx_ChangeAllPLWidth(id, kLineWidth);
  // Colour index 1 is red.
  ArxEntity::Arx_ChangeEntColor(id, 1);
}

// Lamps and trees share DrawStands and differ only in the stand rule, block files, captions and
// block scales passed to it.
void DrawTransectLamps(AcGePoint3d point, double scale, AcDbObjectIdArray& ids) {
  const CDocData& s = RoadDocData();
  DrawStands(point, TransectLampStands(TransectWidthsFromSettings(), 1000 / scale, CurrentSizes()),
             s.m_strMiddleLamp, s.m_strSideLamp, L"中路灯", L"左右路灯", s.m_dLampScaleX, s.m_dLampScaleY, ids);
}

void DrawTransectTrees(AcGePoint3d point, double scale, AcDbObjectIdArray& ids) {
  const CDocData& s = RoadDocData();
  DrawStands(point, TransectTreeStands(TransectWidthsFromSettings(), 1000 / scale, CurrentSizes()),
             s.m_strMiddleTree, s.m_strSideTree, L"中树", L"左右树", s.m_dTreeScaleX, s.m_dTreeScaleY, ids);
}

void DrawTransectWidthDims(AcGePoint3d point, double scale, AcDbObjectIdArray& ids) {
  ids.setLogicalLength(0);
  const TransectWidths widths = TransectWidthsFromSettings();
  const AcGePoint3d q = ArxTransClass::Arx_WcsToUcsPoint(point);
  // Starts at the section's left edge, so that x = 0 falls on the middle of the middle belt. Left
  // widths 3, 4, 2 and 7 with a middle belt of 3 make 17.5, which at scale 200 is 87.5 to the
  // left.
  AcGePoint3d cursor(q.x - TransectLeftHalf(widths) * 1000 / scale, q.y, q.z);
  AcDbObjectIdArray part;
  // The opening mark is drawn here and each span adds the mark at its own right end, so
  // neighbouring spans share one mark.
  DrawTransectDimMark(cursor, part);
  ids.append(part);
  for (double width : TransectWidthSpans(widths)) {
    DrawTransectDimSpan(cursor, width, scale, part);
    ids.append(part);
  }
}

void DrawTransectTotalDim(AcGePoint3d point, double scale, AcDbObjectIdArray& ids) {
  ids.setLogicalLength(0);
  const double total = TransectWidthsFromSettings().total;
  const AcGePoint3d q = ArxTransClass::Arx_WcsToUcsPoint(point);
  // The total is a setting of its own, not the sum of the elements, and its row is centred on the
  // insertion point. With unequal sides its ends need not line up with the element row.
  AcGePoint3d cursor(q.x - total * 1000 / scale / 2, q.y + CurrentSizes().totalRow, 0);
  AcDbObjectIdArray part;
  DrawTransectDimMark(cursor, part);
  ids.append(part);
  DrawTransectDimSpan(cursor, total, scale, part);
  ids.append(part);
}

void DrawTransectTitle(AcGePoint3d point, CString label, double scale, AcDbObjectIdArray& ids) {
  ids.setLogicalLength(0);
  const TransectSizes sizes = CurrentSizes();
  const AcGePoint3d q = ArxTransClass::Arx_WcsToUcsPoint(point);
  CString title;
  // The title shows the scale cut to a whole number, 250.7 as 1:250, while the geometry uses the
  // full value.
  title.Format(L" %s 断面 比例 1:%d ", label.GetString(), static_cast<int>(scale));
  AppendText(ToWorld(q, 0, sizes.titleY), title, sizes.titleHeight, ids);
  AppendStroke(ToWorld(q, -sizes.underlineHalf, sizes.underlineY), ToWorld(q, sizes.underlineHalf, sizes.underlineY),
               ids);
}

void DrawTransectDimSpan(AcGePoint3d& cursor, double width, double scale, AcDbObjectIdArray& ids) {
  ids.setLogicalLength(0);
  const TransectSizes sizes = CurrentSizes();
  const AcGePoint3d end(cursor.x + width * 1000 / scale, cursor.y, 0);
  const AcDbObjectId line =
      ArxLine::Arx_CreateLine(ArxTransClass::Arx_UcsToWcsPoint(cursor), ArxTransClass::Arx_UcsToWcsPoint(end));
  if (!line.isNull()) ids.append(line);
  CString text;
  // The text is the width itself, not the drawn length. %G drops trailing zeros, so 3.50 reads
  // 3.5, and keeps six significant digits.
  text.Format(L"%G", width);
  AppendText(ToWorld(cursor, (end.x - cursor.x) / 2, sizes.dimTextAbove), text, sizes.dimHeight, ids);
  AcDbObjectIdArray mark;
  // The mark needs a list of its own: DrawTransectDimMark empties what it is given, which would
  // lose the line and text already in ids.
  DrawTransectDimMark(end, mark);
  ids.append(mark);
  // Moved last, because the text position above is measured from the span's start. The next span
  // begins here.
  cursor = end;
}

void DrawTransectDimMark(AcGePoint3d point, AcDbObjectIdArray& ids) {
  ids.setLogicalLength(0);
  const TransectSizes sizes = CurrentSizes();
  // A mark is a plain vertical line crossed by a short wide stroke; in a metre drawing the line is
  // 6 long and the stroke 1.5.
  const AcDbObjectId line =
      ArxLine::Arx_CreateLine(ToWorld(point, 0, -sizes.markHalf), ToWorld(point, 0, sizes.markHalf));
  if (!line.isNull()) ids.append(line);
  AcGePoint2d first, second;
  TransectStroke(AcGePoint2d(point.x, point.y), sizes.strokeHalf, first, second);
  AppendStroke(ArxTransClass::Arx_UcsToWcsPoint(AcGePoint3d(first.x, first.y, point.z)),
               ArxTransClass::Arx_UcsToWcsPoint(AcGePoint3d(second.x, second.y, point.z)), ids);
}
