/*
 * Lets the user choose attributes in a dialog and then pick points; each point that falls in a
 * plot leads from the plot's record to a small table that is edited, dragged and drawn. Placement
 * is done twice: a preview table is drawn at the world origin for dragging and erased, then the
 * table is drawn again at the picked point. The document data carries the label settings and the
 * drag base, which must be set before the drag starts because the drag callback reads it there. If
 * knock-out is on, the pattern hatch behind the label is rebuilt with the label's rectangle as an
 * extra boundary. Picked points and drag points are in the current UCS while entities are stored
 * in WCS, so most steps convert between the two.
 */
#include "plots/PlotLabel.h"

#include "base/ArxEntity.h"
#include "base/ArxHatch.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxPolyline.h"
#include "base/ArxSelectEntity.h"
#include "base/ArxTransClass.h"
#include "base/CArxDrawTable.h"
#include "common/drag_translate.h"
#include "common/drawing_scale.h"
#include "common/text_styles.h"
#include "db/hatch.h"
#include "db/mtext.h"
#include "db/open.h"
#include "db/text.h"
#include "ed/cmdline.h"
#include "ed/draggen.h"
#include "ed/frame.h"
#include "ed/prompts.h"
#include "ed/selset.h"
#include "ed/ssget.h"
#include "db/entname.h"
#include "plots/CDlgPlotDim.h"
#include "plots/CDlgPlotDimData.h"
#include "plots/CDocData.h"
#include "plots/PlotResources.h"
#include "plots/PlotSelection.h"
#include "plots/PlotXdata.h"
#include "plots/plot_command_line.h"
#include "plots/plot_fill_rules.h"
#include "plots/plot_label_layout.h"

namespace {

// The drag callback has a fixed signature with no room for user data, so the base point reaches it
// through the document data.
int DragFromSettings(ads_point cursor, ads_matrix matrix) {
  return DragTranslateFrom(PlotDocData().m_ptDragBase, cursor, matrix);
}

// Builds a new closed polyline from the vertices and bulges of the body, so arcs are kept and an
// open body still gives a closed boundary.
AcDbObjectId ClosedCopyOfPolyline(AcDbObjectId body) {
  AcArray<AcGePoint3d> points;
  AcArray<double> bulges;
  if (!ArxPolyline::Arx_TakeAllPLinePtArr(body, points, bulges)) return AcDbObjectId();
  // A vertex repeating the first one would leave a closing segment of no length.
  if (points.length() > 2 && points.first().isEqualTo(points.last())) {
    // Bulges are trimmed only while they outnumber the points: 5 points with 5 bulges become 4 and
    // 4, while 5 points with 4 bulges keep all 4.
    points.removeLast();
    if (bulges.length() > points.length()) bulges.removeLast();
  }
  return ArxPolyline::Arx_CreateClosePolyine(points, bulges);
}

// Gives the corners of a single-line or multiline text in UCS; false for other entities or when
// there are not exactly four points.
bool TextBox(AcDbObjectId body, AcArray<AcGePoint3d>& corners) {
  AcDbEntityPointer entity(body, AcDb::kForRead);
  if (entity.openStatus() != Acad::eOk) return false;
  AcGePoint3dArray points;
  if (auto* text = AcDbText::cast(entity.object()))
    text->getBoundingPoints(points);
  else if (auto* mtext = AcDbMText::cast(entity.object()))
    mtext->getBoundingPoints(points);
  else
    return false;
  // The count tested at the end is right only if nothing from the caller is left in the list.
  corners.setLogicalLength(0);
  for (int i = 0; i < points.length(); ++i) corners.append(ArxTransClass::Arx_WcsToUcsPoint(points[i]));
  return corners.length() == 4;
}

AcDbObjectId ClosedRing(const AcArray<AcGePoint3d>& ucsPoints) {
  AcArray<AcGePoint3d> world;
  for (int i = 0; i < ucsPoints.length(); ++i) world.append(ArxTransClass::Arx_UcsToWcsPoint(ucsPoints[i]));
  return ArxPolyline::Arx_CreateClosePolyine(world, AcArray<double>());
}

// The knock-out outline of the body and the corners of its box (WCS).
AcDbObjectId KnockOutOutline(AcDbObjectId body, AcGePoint3d& lowerLeft, AcGePoint3d& upperRight) {
  // This test must come before the curve test, because polylines are curves too and would
  // otherwise be copied as they are, without being closed.
  if (ArxJudgeClass::Arx_JudgeIsPolyline(body)) {
    if (!ArxPolyline::Arx_getPLinePointOfLBRT(body, lowerLeft, upperRight)) return AcDbObjectId();
    return ClosedCopyOfPolyline(body);
  }
  // The extents are needed for every remaining kind of body, since the caller searches for hatches
  // in this box.
  if (!ArxEntity::Arx_GetEntityExtent(body, lowerLeft, upperRight)) return AcDbObjectId();
  AcDbObjectId outline;
  if (ArxJudgeClass::Arx_JudgeIsAcDbCurve(body)) {
    ArxEntity::Arx_CopyEntity(body, outline);
    return outline;
  }
  AcArray<AcGePoint3d> corners;
  if (ArxJudgeClass::Arx_JudgeIsAcDbText(body)) {
    if (!TextBox(body, corners)) return AcDbObjectId();
    return ClosedRing(OrderTextBoxRing(corners));
  }
  // Any other entity is represented by its extents: corners (0,0) and (4,2) give the ring (0,0),
  // (4,0), (4,2), (0,2).
  AcArray<AcGePoint3d> box;
  box.append(lowerLeft);
  box.append(AcGePoint3d(upperRight.x, lowerLeft.y, 0.0));
  box.append(upperRight);
  box.append(AcGePoint3d(lowerLeft.x, upperRight.y, 0.0));
  return ArxPolyline::Arx_CreateClosePolyine(box, AcArray<double>());
}

// The settings read from the old hatch and handed to BhatchPattern, so that the rebuilt hatch gets
// the same fill.
struct HatchPattern {
  CString name;
  double scale = 1.0;
  double angle = 0.0;
};

// The boundary objects of the hatch, or, when it keeps none, its loops rebuilt as entities (`temporary`).
bool HatchBoundaries(AcDbObjectId hatch, HatchPattern& pattern, AcArray<AcDbObjectId>& boundaries, bool& temporary) {
  temporary = false;
  {
    // The inner scope closes the hatch before its loops are rebuilt from its id below.
    AcDbObjectPointer<AcDbHatch> opened(hatch, AcDb::kForRead);
    if (opened.openStatus() != Acad::eOk) return false;
    pattern.name = opened->patternName();
    pattern.scale = opened->patternScale();
    pattern.angle = opened->patternAngle();
    if (opened->associative()) opened->getAssocObjIds(boundaries);
  }
  // Reached for a hatch that is not associative and also for an associative one whose list came
  // back empty. The flag tells the caller that these entities were made here and must be erased.
  if (boundaries.isEmpty()) {
    ArxHatch::Arx_GetBoundOfHatch(hatch, boundaries);
    temporary = true;
  }
  return !boundaries.isEmpty();
}

// The rebuilt hatch carries the records the old one carried (its fill record among them).
void CopyXdata(AcDbObjectId from, AcDbObjectId to) {
  resbuf* chain = nullptr;
  {
    AcDbObjectPointer<AcDbEntity> source(from, AcDb::kForRead);
    if (source.openStatus() != Acad::eOk) return;
    // With no application name given, the chain holds the records of all applications. It belongs
    // to this function, which must release it even when the target cannot be opened.
    chain = source->xData();
  }
  if (!chain) return;
  {
    AcDbObjectPointer<AcDbEntity> target(to, AcDb::kForWrite);
    if (target.openStatus() == Acad::eOk) target->setXData(chain);
  }
  acutRelRb(chain);
}

// Whether the point lies in the hatch's fill by the parity of its boundary objects around it; a hatch that
// keeps no boundary objects never holds it.
bool HatchBoundariesHold(AcDbObjectId hatch, const AcGePoint3d& point) {
  AcDbObjectIdArray boundaries;
  {
    AcDbObjectPointer<AcDbHatch> opened(hatch, AcDb::kForRead);
    if (opened.openStatus() != Acad::eOk || !opened->associative()) return false;
    opened->getAssocObjIds(boundaries);
  }
  // An odd count means inside the fill: a point within the outer boundary only counts 1 and is
  // held, while a point that is also within an island counts 2 and is not.
  int around = 0;
  for (int i = 0; i < boundaries.length(); ++i)
    if (ArxJudgeClass::Arx_JudgePointInRegion(point, boundaries[i])) ++around;
  return around % 2 == 1;
}

// The pattern hatches (not "SOLID") that cross the box, or whose fill holds it: the host's crossing window
// meets a pattern fill only at its loops, so a label lying inside the fill is found by the hatch's boundaries.
AcArray<AcDbObjectId> PatternHatchesAtBox(const AcGePoint3d& lowerLeft, const AcGePoint3d& upperRight) {
  AcArray<AcDbObjectId> candidates, all, patterns;
  // The box arrives in WCS, but the selection takes its corners in UCS.
  ArxSelectEntity::Arx_SelectEntOfTwoPoint(ArxTransClass::Arx_WcsToUcsPoint(lowerLeft),
                                           ArxTransClass::Arx_WcsToUcsPoint(upperRight), candidates);
  // Only the middle of the box is tested against the hatch boundaries, not its corners.
  const AcGePoint3d middle((lowerLeft.x + upperRight.x) / 2, (lowerLeft.y + upperRight.y) / 2, 0.0);
  AcArray<AcDbObjectId> hatches;
  {
    // Filters by entity type, and the "X" mode below searches the whole drawing rather than a
    // window.
    resbuf* filter = acutBuildList(RTDXF0, L"HATCH", 0);
    ads_name set;
    if (acedSSGet(L"X", nullptr, nullptr, filter, set) == RTNORM) {
      int count = 0;
      acedSSLength(set, &count);
      for (int i = 0; i < count; ++i) {
        ads_name name;
        AcDbObjectId id;
        if (acedSSName(set, i, name) == RTNORM && acdbGetObjectId(id, name) == Acad::eOk) hatches.append(id);
      }
      // The host allows only a limited number of open selection sets, so each one has to be freed.
      acedSSFree(set);
    }
    acutRelRb(filter);
  }
  for (int i = 0; i < hatches.length(); ++i)
    if (!candidates.contains(hatches[i]) && HatchBoundariesHold(hatches[i], middle)) candidates.append(hatches[i]);
  for (int i = 0; i < candidates.length(); ++i) {
    // The window selection returns entities of every type, so the ones that are not hatches are
    // dropped here.
    if (!ArxJudgeClass::Arx_JudgeIsAcDbHatch(candidates[i])) continue;
    CString name;
    ArxHatch::Arx_GetHatchPatternName(candidates[i], name);
    if (!IsSolidPattern(name)) patterns.append(candidates[i]);
  }
  return patterns;
}

}  // namespace

void PlotAttrDim() {
  // Declared before the dialog so that the dialog's template is looked up in this module's
  // resources.
  PlotResourceScope resources;
  CDlgPlotDim dialog(acedGetAcadFrame());
  if (dialog.DoModal() != IDOK) return;
  // Object snap is off while points are picked, so a pick is not pulled to nearby geometry. It is
  // set after the dialog, so a cancelled dialog never touches it, and it is put back when the
  // function returns.
  PlotSysVar snap(L"OSMODE", 0);
  for (;;) {
    ads_point picked;
    // Enter or Esc ends the loop; a point outside every plot only asks again.
    if (acedGetPoint(nullptr, L"\n选择地块:", picked) != RTNORM) break;
    // The host returns the point in UCS, while FindPlotAtPoint expects WCS.
    const AcGePoint3d at = ArxTransClass::Arx_UcsToWcsPoint(AcGePoint3d(picked[0], picked[1], picked[2]));
    AcDbObjectId plot;
    if (!FindPlotAtPoint(at, plot)) continue;
    ArxEntity::Arx_FlashHightEnt(plot);
    CollectPlotLabelTexts(plot, dialog.m_itemNames);
  }
}

void CollectPlotLabelTexts(AcDbObjectId plot, const CStringArray& itemNames) {
  PlotValues values;
  // An entity without a plot number gets no label.
  if (!GetPlotXdata(plot, values)) return;
  const CDocData& settings = PlotDocData();
  CStringArray captions, shown;
  // One index runs through the check marks, the captions and the record values, so all three must
  // keep the PlotField order. With marks 1, 0, 1 the label takes items 0 and 2, and both output
  // lists stay the same length. The limit of 11 leaves out the last two fields of the record.
  for (int i = 0; i < settings.m_labelItems.length() && i < kPlotLabelItems; ++i) {
    if (settings.m_labelItems[i] != 1 || i >= itemNames.GetSize()) continue;
    captions.Add(itemNames[i]);
    shown.Add(values[i]);
  }
  PlacePlotLabel(captions, shown, settings.m_nLabelLayout, settings.m_nLabelPerLine);
}

void PlacePlotLabel(const CStringArray& captions, const CStringArray& values, int layout, int perLine) {
  CDocData& settings = PlotDocData();
  int scale = 0, unitFlag = 0;
  GetDrawingScale(scale, unitFlag);
  const double h = LabelTextHeight(settings.m_dLabelHeight, unitFlag);
  AcDbObjectId style;
  GetOrCreateTextStyle(L"地块", style);
  CStringArray cells;
  const LabelGrid grid = LayoutLabel(layout, perLine, captions, values, cells);

  // Opened here as well, since this function can be called without going through PlotAttrDim.
  PlotResourceScope resources;
  CDlgPlotDimData editor(acedGetAcadFrame());
  editor.m_nRows = grid.rows;
  editor.m_nCols = grid.cols;
  editor.m_cells.Copy(cells);
  if (editor.DoModal() != IDOK) return;

  // Row and column sizes follow the text height: at h = 3 a row is 5.4 high and a column 27 wide.
  // The knock-out rectangle below uses the same factors 1.8 and 9.0, so both places must change
  // together.
  AcArray<double> heights, widths;
  for (int r = 0; r < grid.rows; ++r) heights.append(1.8 * h);
  for (int c = 0; c < grid.cols; ++c) widths.append(9.0 * h);
  CArxDrawTable table;
  table.SetLayer(kPlotLabelLayer);
  table.SetTextStyle(style);
  table.SetTextHeight(h);
  table.SetDrawBasePoint(AcGePoint3d::kOrigin);
  table.SetColWidth(widths);
  table.SetRowWidth(heights);
  // The table shows the cells as edited in the dialog, not the ones laid out from the record.
  table.SetTableData(editor.m_cells);
  // The label dragged into place is drawn without groups: it is erased again whether it is placed or not, and
  // only the label drawn at its place keeps the table's groups.
  table.SetIsCreateGroup(0);
  AcArray<AcDbObjectId> drawn;
  table.DrawTable(drawn);

  // The preview stands at the world origin, so the drag is measured from that point expressed in
  // UCS.
  settings.m_ptDragBase = ArxTransClass::Arx_WcsToUcsPoint(AcGePoint3d::kOrigin);
  ads_point picked;
  int status = RTNONE;
  {
    PlotSelectionSet set(drawn);
    status = acedDragGen(set.get(), L"\n指定标注点:", 0, DragFromSettings, picked);
  }
  // A drag given up leaves no label behind at the origin.
  if (status != RTNORM) {
    for (int i = 0; i < drawn.length(); ++i) ArxEntity::Arx_EraseEntity(drawn[i]);
    return;
  }
  settings.m_ptDragBase = AcGePoint3d(picked[0], picked[1], picked[2]);
  // The preview goes before the final table is drawn, otherwise both would stay in the drawing.
  for (int i = 0; i < drawn.length(); ++i) ArxEntity::Arx_EraseEntity(drawn[i]);
  table.SetDrawBasePoint(ArxTransClass::Arx_UcsToWcsPoint(settings.m_ptDragBase));
  table.SetIsCreateGroup(1);
  table.DrawTable(drawn);

  if (settings.m_bLabelKnockOut) {
    // The rectangle follows the table along the axes of the current UCS.
    const AcArray<AcGePoint3d> ring = LabelKnockOutRing(settings.m_ptDragBase, grid.cols * 9.0 * h, grid.rows * 1.8 * h);
    // The ring is computed in UCS and converted point by point, so it stays aligned with the table
    // in a rotated UCS. A table of 3 rows and 4 columns at h = 3 needs a rectangle of 108 by 16.2.
    AcArray<AcGePoint3d> world;
    for (int i = 0; i < ring.length(); ++i) world.append(ArxTransClass::Arx_UcsToWcsPoint(ring[i]));
    const AcDbObjectId rectangle = ArxPolyline::Arx_CreatePolyine(world, AcArray<double>());
    if (!rectangle.isNull()) KnockOutPatternHatch(rectangle);
  }
  // Done last, because the rebuilt hatch is newer than the table's entities.
  ArxEntity::Arx_MoveEntToTop_2(drawn);
}

// Works on a temporary outline made from the body and does not erase the body itself. The old
// hatch is erased only after its replacement has been checked.
int KnockOutPatternHatch(AcDbObjectId body) {
  AcGePoint3d lowerLeft, upperRight;
  const AcDbObjectId outline = KnockOutOutline(body, lowerLeft, upperRight);
  if (outline.isNull()) return 0;
  const AcArray<AcDbObjectId> patterns = PatternHatchesAtBox(lowerLeft, upperRight);
  HatchPattern pattern;
  AcArray<AcDbObjectId> boundaries;
  bool temporary = false;
  // With no pattern hatch, or with more than one, the target is not clear, so the working outline
  // is removed and the hatches stay as they were.
  if (patterns.length() != 1 || !HatchBoundaries(patterns[0], pattern, boundaries, temporary)) {
    ArxEntity::Arx_EraseEntity(outline);
    return 0;
  }
  const AcDbObjectId old = patterns[0];
  // Every boundary the hatch had stays a boundary of the new one, with the knock-out outline as an island.
  boundaries.append(outline);
  int result = 0;
  const AcDbObjectId made = BhatchPattern(boundaries, pattern.name, pattern.scale, pattern.angle);
  CString madeName;
  // Success needs a new entity that is not the old hatch and carries the same pattern name;
  // otherwise the old hatch stays and the result is 0.
  if (!made.isNull() && made != old && ArxHatch::Arx_GetHatchPatternName(made, madeName) &&
      madeName == pattern.name) {
    // Properties and xdata are copied while the old hatch still exists, since CopyXdata opens it
    // for reading.
    ArxEntity::Arx_SetPropertiesFrom(old, made);
    CopyXdata(old, made);
    ArxEntity::Arx_EraseEntity(old);
    result = 1;
  }
  // Rebuilt loops are all working entities, and the outline was appended to the same list, so this
  // loop erases it too. Boundaries that belong to the drawing are kept, and only the outline goes.
  if (temporary) {
    for (int i = 0; i < boundaries.length(); ++i) ArxEntity::Arx_EraseEntity(boundaries[i]);
  } else {
    ArxEntity::Arx_EraseEntity(outline);
  }
  return result;
}
