/*
 * Makes the hatches of plots and manages how they are shown. The dialog workers and the two fill
 * commands all end in FillPlotOutline, one outline at a time; they differ in where the style comes
 * from, the dialog settings or the fixed table of main classes. Draw order is set afterwards for
 * whole lists, with colour blocks sent down last so that patterns stay visible above them.
 * ShowPlotPattern creates nothing: it switches fill layers on or off and may restack what is on
 * them.
 */
#include "plots/PlotFill.h"

#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxHatch.h"
#include "base/ArxLayer.h"
#include "base/ArxPolyline.h"
#include "base/ArxSelectEntity.h"
#include "base/ArxTransClass.h"
#include "base/ArxUCS.h"
#include "db/hatch.h"
#include "db/open.h"
#include "ed/cmdline.h"
#include "ed/display.h"
#include "ed/printf.h"
#include "ed/prompts.h"
#include "plots/CDocData.h"
#include "plots/PlotOutlines.h"
#include "plots/PlotSelection.h"
#include "plots/PlotXdata.h"
#include "plots/plot_command_line.h"
#include "plots/plot_fill_rules.h"

namespace {

// Without islands the hatch takes the outline as its one loop; with islands, the outline heads the boundary
// set that the host's hatch command fills around them.
AcDbObjectId MakeFill(AcDbObjectId outline, const AcArray<AcDbObjectId>& islands, const PlotFillStyle& style) {
  AcArray<AcDbObjectId> boundaries = islands;
  // The outline has to be at index 0, ahead of its islands, since the calls for several boundaries
  // take it from the same list.
  boundaries.insertAt(0, outline);
  AcDbObjectId hatch;
  if (style.colourBlock) {
    if (islands.isEmpty())
      ArxHatch::Arx_HatchEntUseColor(outline, style.color, hatch);
    else
      ArxHatch::Arx_HatchEntArrUseColor(boundaries, style.color, hatch);
    return hatch;
  }
  // A pattern fill without a name makes nothing; the null result tells FillPlotOutline to stop.
  if (style.pattern.IsEmpty()) return AcDbObjectId();
  if (islands.isEmpty())
    ArxHatch::Arx_HatchEntUsePattern(outline, style.pattern, style.scale, style.angle, hatch);
  else
    hatch = BhatchPattern(boundaries, style.pattern, style.scale, style.angle);
  // The pattern calls take no colour, unlike those for colour blocks, so the hatch is recoloured
  // once it exists.
  if (!hatch.isNull()) ArxEntity::Arx_ChangeEntColor(hatch, style.color);
  return hatch;
}

AcCmColor IndexColor(int index) {
  AcCmColor color;
  color.setColorIndex(static_cast<Adesk::UInt16>(index));
  return color;
}

// The style of the dialogs' workers: the settings' class names the layers, its colours, scale and angle
// (degrees) shape the fill.
PlotFillStyle DialogStyle(const CString& pattern) {
  const CDocData& settings = PlotDocData();
  PlotFillStyle style;
  style.colourBlock = IsSolidPattern(pattern);
  style.pattern = pattern;
  style.scale = settings.m_dPatternScale;
  // The dialog stores degrees and the style wants radians: 45 becomes about 0.785.
  style.angle = settings.m_dPatternAngle / kDegreesPerRadian;
  style.color = style.colourBlock ? settings.m_blockColor : settings.m_patternColor;
  style.layer = style.colourBlock ? ColourBlockLayer(settings.m_strClass) : PatternLayer(settings.m_strClass);
  return style;
}

void FillOutlines(const CString& pattern, const AcArray<AcDbObjectId>& outlines, AcArray<AcDbObjectId>& hatches) {
  const PlotFillStyle style = DialogStyle(pattern);
  for (int i = 0; i < outlines.length(); ++i) {
    const AcDbObjectId hatch = FillPlotOutline(outlines[i], style);
    // An outline that could not be filled is skipped, so the list may be shorter than `outlines`
    // and its indexes need not match.
    if (!hatch.isNull()) hatches.append(hatch);
  }
  ArxEntity::Arx_MoveEntToBottom_2(hatches);
}

// The fixed table's fills of the plots, row by row, each plot its pattern and then its colour block; with
// `replace`, each row's fill layers are emptied first. Colour blocks end lowest in the draw order.
void FillPlotsFromTable(const AcArray<AcDbObjectId>& plots, bool replace) {
  double angle = 0.0;
  // All patterns of this run share this angle; the scale and angle of the dialog settings play no
  // part here.
  ArxUCS::Arx_getcCoordinateXangle(angle);
  acedSetStatusBarProgressMeter(L"请稍候...", 0, 10);
  AcArray<AcDbObjectId> patterns, blocks;
  for (int row = 0; row < 10; ++row) {
    acedSetStatusBarProgressMeterPos(row);
    const MainClassFill& fill = kMainClassFills[row];
    PlotFillStyle pattern;
    pattern.pattern = fill.pattern;
    pattern.scale = kMainClassPatternScale;
    pattern.angle = angle;
    pattern.color = IndexColor(kMainClassPatternColor);
    pattern.layer = PatternLayer(fill.code);
    PlotFillStyle block;
    block.colourBlock = true;
    block.color = IndexColor(fill.colorIndex);
    block.layer = ColourBlockLayer(fill.code);
    // Emptying comes before this row's fills, which go onto the same two layers and would
    // otherwise be erased with the old ones. Everything found on the layers goes, without a look
    // at the fill mark.
    if (replace) {
      for (const CString& layer : {pattern.layer, block.layer}) {
        AcArray<AcDbObjectId> old;
        ArxLayer::Arx_GetLayerEnt(layer, old);
        for (int i = 0; i < old.length(); ++i) ArxEntity::Arx_EraseEntity(old[i]);
      }
    }
    AcArray<AcDbObjectId> ofClass;
    FilterPlotsByClass(plots, fill.code, 1, ofClass);
    for (int i = 0; i < ofClass.length(); ++i) {
      const AcDbObjectId hatch = FillPlotOutline(ofClass[i], pattern);
      if (!hatch.isNull()) patterns.append(hatch);
      const AcDbObjectId colour = FillPlotOutline(ofClass[i], block);
      if (!colour.isNull()) blocks.append(colour);
    }
  }
  acedRestoreStatusBar();
  // The second call puts the colour blocks beneath the patterns just moved; in the opposite order
  // the solid blocks would cover them.
  ArxEntity::Arx_MoveEntToBottom_2(patterns);
  ArxEntity::Arx_MoveEntToBottom_2(blocks);
}

void EntitiesOfLayers(const CStringArray& layers, AcArray<AcDbObjectId>& ids) {
  // Emptying first lets ShowPlotPattern use one list for both kinds of layer without mixing them.
  ids.setLogicalLength(0);
  for (INT_PTR i = 0; i < layers.GetSize(); ++i) {
    AcArray<AcDbObjectId> onLayer;
    ArxSelectEntity::Arx_GetEntFromLayer(layers[i], onLayer);
    ids.append(onLayer);
  }
}

}  // namespace

AcDbObjectId FillPlotOutline(AcDbObjectId outline, const PlotFillStyle& style) {
  AcArray<AcDbObjectId> islands;
  CollectInnerOutlines(outline, islands);
  const AcDbObjectId hatch = MakeFill(outline, islands, style);
  // Without a hatch there is nothing to move or mark. After this point the hatch is returned even
  // if writing the mark fails, as that result is not used.
  if (hatch.isNull()) return hatch;
  ArxEntity::Arx_ChangeEntLayer(hatch, style.layer);
  ArxDraw::Arx_RefreshDisplay();
  SetPlotFillXdata(hatch);
  return hatch;
}

int SetPlotFillXdata(AcDbObjectId hatch) { return SetModuleMark(hatch, kPlotFillApp, L"填充"); }

void HatchPlotsOfClass(CString pattern, AcArray<AcDbObjectId>& hatches) {
  hatches.setLogicalLength(0);
  const CDocData& settings = PlotDocData();
  AcArray<AcDbObjectId> plots;
  SelectPlotsByClass(settings.m_strClass, settings.m_bWithSubclasses, plots);
  FillOutlines(pattern, plots, hatches);
}

void HatchPlotList(CString pattern, AcArray<AcDbObjectId> outlines, AcArray<AcDbObjectId>& hatches) {
  // This return comes before the list is emptied, so a caller that reuses a list still finds its
  // old hatches there; RunFills passes a new one.
  if (outlines.isEmpty()) return;
  hatches.setLogicalLength(0);
  FillOutlines(pattern, outlines, hatches);
}

void FillAllPlots() {
  AcArray<AcDbObjectId> plots;
  SelectAllPlots(plots);
  // Leaving here also keeps the existing fills, because the layers are emptied only inside
  // FillPlotsFromTable.
  if (plots.isEmpty()) {
    acutPrintf(L"\n没有地块!");
    return;
  }
  FillPlotsFromTable(plots, true);
}

void FillPlotsInSelection() {
  AcDbObjectId boundary;
  if (!ArxDraw::Arx_Draw(boundary) || boundary.isNull()) return;
  AcArray<AcGePoint3d> points;
  ArxPolyline::Arx_TakeAllPLinePtArr(boundary, points);
  // The vertices are turned from world into current UCS coordinates, the system in which the
  // editor's selection calls expect points.
  for (int i = 0; i < points.length(); ++i) points[i] = ArxTransClass::Arx_WcsToUcsPoint(points[i]);
  // The drawn boundary is only a means of picking: it is erased once its vertices are read and
  // before the selection, so it is neither found by it nor left behind when no plot is inside.
  ArxEntity::Arx_EraseEntity(boundary);
  AcArray<AcDbObjectId> inside, plots;
  ArxSelectEntity::Arx_SelectEntOfPointWP(points, inside);
  for (int i = 0; i < inside.length(); ++i)
    if (IsPlot(inside[i])) plots.append(inside[i]);
  if (plots.isEmpty()) {
    acutPrintf(L"\n没有地块!");
    return;
  }
  // The fill layers also hold fills of plots outside the boundary, so they are not emptied here;
  // new hatches are added to what is there.
  FillPlotsFromTable(plots, false);
}

void ShowPlotPattern() {
  acedInitGet(0, L"1 2 3 4 ");
  ACHAR keyword[16] = {};
  // Any result other than RTNORM, such as a cancel, ends the command before a layer is touched.
  if (acedGetKword(L"\n选择显示类型[只显示图案<1>/只显示色块<2>/两者均显示<3>/两者均不显示<4>]:", keyword, 16) !=
      RTNORM)
    return;
  FillDisplay display;
  if (!FillDisplayOfKeyword(keyword, display)) return;
  CStringArray layers, blockLayers, patternLayers;
  ArxLayer::Arx_GetCLayerNameArr(layers);
  // One pass switches the fill layers and sorts their names into two lists for restacking; a layer
  // of neither kind keeps its state.
  for (INT_PTR i = 0; i < layers.GetSize(); ++i) {
    const FillLayerKind kind = ClassifyFillLayer(layers[i]);
    if (kind == FillLayerKind::kColourBlock) {
      blockLayers.Add(layers[i]);
      ArxLayer::Arx_SetLayerOffState(layers[i], display.blocksOff);
    } else if (kind == FillLayerKind::kPattern) {
      patternLayers.Add(layers[i]);
      ArxLayer::Arx_SetLayerOffState(layers[i], display.patternsOff);
    }
  }
  // Without restacking, only the layer states change and the draw order stays as it was.
  if (!display.restack) return;
  AcArray<AcDbObjectId> ids;
  EntitiesOfLayers(patternLayers, ids);
  ArxEntity::Arx_MoveEntToTop_2(ids);
  EntitiesOfLayers(blockLayers, ids);
  ArxEntity::Arx_MoveEntToBottom_2(ids);
}
