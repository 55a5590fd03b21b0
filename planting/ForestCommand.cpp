/*
 * Draws crown outlines of eight plant kinds and hatches the evergreen and flowering ones. The
 * dialog's choice picks a routine, the routine an entry of kKinds, and the entry's crown decides
 * between the conifer loop and the one for broad-leaved trees and shrubs. Both loops collect the
 * ids of the outlines drawn by the jigs and hatch them together once the user stops, so one
 * pattern scale serves the whole run.
 */
#include "planting/ForestCommand.h"

#include <cmath>
#include <memory>
#include <optional>

#include "base/ArxEntity.h"
#include "base/ArxTransClass.h"
#include "common/drawing_scale.h"
#include "ed/frame.h"
#include "ed/printf.h"
#include "ed/prompts.h"
#include "ed/selset.h"
#include "planting/AsdkDataManager.h"
#include "planting/CDlgArborFrutex.h"
#include "planting/CDlgConifer.h"
#include "planting/CrownOutlineJig.h"
#include "common/CurrentLayerScope.h"
#include "planting/TarvoSoftResources.h"
#include "planting/planting_hatch.h"

namespace {

enum class Crown { Broadleaf, Conifer, Shrub };

// What tells the eight kinds apart.
struct ForestKind {
  const wchar_t* title;
  Crown crown;
  // Points to the settings field with the segment length, so kinds that name the same field share
  // the last value.
  double CDocData::*arcLength;
  const wchar_t* patterns[2];  // the hatches of a run, in order; none for deciduous kinds
  bool echoOffWhileDrawing;
};

// The order is fixed by the indices the Draw routines pass to DrawKind.
constexpr ForestKind kKinds[] = {
    {L"\n绘制常绿阔叶林", Crown::Broadleaf, &CDocData::forestArcLength, {L"LINE", nullptr}, false},
    {L"\n绘制落叶阔叶林:", Crown::Broadleaf, &CDocData::forestArcLength, {nullptr, nullptr}, false},
    {L"\n绘制常绿针叶林:", Crown::Conifer, &CDocData::forestArcLength, {L"LINE", nullptr}, false},
    {L"\n绘制落叶针叶林:", Crown::Conifer, &CDocData::forestArcLength, {nullptr, nullptr}, false},
    {L"\n绘制常绿灌木:", Crown::Shrub, &CDocData::shrubArcLength, {L"LINE", nullptr}, false},
    {L"\n绘制落叶灌木:", Crown::Shrub, &CDocData::shrubArcLength, {nullptr, nullptr}, false},
    {L"\n绘制常绿花灌木:", Crown::Shrub, &CDocData::shrubArcLength, {L"LINE", L"AR-CONC"}, true},
    {L"\n绘制落叶花灌木:", Crown::Shrub, &CDocData::shrubArcLength, {L"AR-CONC", nullptr}, false},
};

bool MillimetreDrawing() {
  int scale = 1000, unitFlag = 0;
  GetDrawingScale(scale, unitFlag);
  return unitFlag != 0;
}

// The segment length of a run. In millimetre drawings a stored length below 1000 is still in metres and becomes
// 10000, and the stored length is kept whole. Enter keeps the length; zero and negative lengths are asked again,
// since no outline can be closed with them. Nothing on Esc.
std::optional<double> AskArcLength(double& stored, bool millimetres) {
  double length = stored;
  CString prompt;
  if (millimetres) {
    // A stored 10 becomes 10000 here, while 2500.7 is used as it is but stored as 2500.
    if (length < 1000) length = 10000;
    stored = std::trunc(length);
    prompt.Format(L"\n指定孤长<%d>:", static_cast<int>(stored));
  } else {
    prompt.Format(L"\n指定孤长<%0.3f>:", length);
  }
  // The flags hold for the next input call only and leave Enter allowed, which changes neither
  // length nor stored.
  acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
  double typed = 0;
  const int status = acedGetReal(prompt, &typed);
  if (status == RTCAN) return std::nullopt;
  if (status == RTNORM) {
    length = typed;
    stored = millimetres ? std::trunc(typed) : typed;
  }
  return length;
}

// Hatches all outlines of a run in one "-bhatch" per pattern ("LINE" at the scale, "AR-CONC" at a tenth of it),
// starting at 0.5 whatever scale is stored, until the user keeps a scale.
void HatchOutlines(const ForestKind& kind, const AcDbObjectIdArray& outlines) {
  if (outlines.isEmpty() || !kind.patterns[0]) return;
  ads_name ss;
  // The set is built once and used for each scale tried, so it is freed only after
  // HatchWithRescale returns.
  ArxEntity::Arx_addIdArrToSS(outlines, ss);
  CmdEchoOff echoOff;
  HatchWithRescale(0.5, [&](double scale) {
    AcDbObjectIdArray made;
    for (const wchar_t* pattern : kind.patterns) {
      if (!pattern) continue;
      // At the starting scale of 0.5, LINE is drawn at 0.5 and AR-CONC at 0.05.
      const double patternScale = CString(pattern) == L"AR-CONC" ? scale * 0.1 : scale;
      const AcDbObjectId hatch = BhatchSelection(ss, pattern, patternScale);
      if (!hatch.isNull()) made.append(hatch);
    }
    return made;
  });
  acedSSFree(ss);
}

// Runs one jig from the point (UCS); its outline joins the list. False when the drag was cancelled.
template <class Jig, class SetLengths>
bool DrawOutline(const ads_point start, SetLengths setLengths, AcDbObjectIdArray& outlines) {
  Jig jig;
  jig.Init(ArxTransClass::Arx_UcsToWcsPoint(AcGePoint3d(start[0], start[1], start[2])));
  // The length has to be set before DoDrag, which draws nothing while it is zero, its initial
  // value.
  setLengths(jig);
  jig.DoDrag();
  if (!jig.outlineId.isNull()) outlines.append(jig.outlineId);
  return !jig.Cancelled();
}

void DrawBroadleafOrShrub(const ForestKind& kind, const CString& layer) {
  const bool millimetres = MillimetreDrawing();
  acutPrintf(L"%s", kind.title);
  // The member pointer yields the record's own field, so AskArcLength updates the setting in
  // place.
  const std::optional<double> length = AskArcLength(TarvoSoftData().*kind.arcLength, millimetres);
  if (!length) return;
  CurrentLayerScope layerScope(layer);
  // The optional keeps echo off until the function ends, hatching included, for the one kind that
  // asks for it.
  std::optional<CmdEchoOff> echoOff;
  if (kind.echoOffWhileDrawing) echoOff.emplace();
  AcDbObjectIdArray outlines;
  ads_point start;
  while (acedGetPoint(nullptr, L"\n请输入起始点:", start) == RTNORM) {
    const auto setLength = [&](auto& jig) { jig.SetArcLength(*length); };
    const bool drawn = kind.crown == Crown::Broadleaf ? DrawOutline<LatifoliateJig>(start, setLength, outlines)
                                                      : DrawOutline<FrutexJig>(start, setLength, outlines);
    // Esc during a drag drops that outline only; those already drawn are still hatched below.
    if (!drawn) break;
  }
  HatchOutlines(kind, outlines);
}

void DrawConifer(const ForestKind& kind, const CString& layer) {
  acutPrintf(L"%s", kind.title);
  CurrentLayerScope layerScope(layer);
  AcDbObjectIdArray outlines;
  for (;;) {
    // Input settings last for one prompt, so the keyword is set again on each pass.
    acedInitGet(0, L"Set ");
    ads_point start;
    const int status = acedGetPoint(nullptr, L"\n参数设置S/<起点>:", start);
    if (status == RTKWORD) {
      TarvoSoftResourceScope resources;
      CDlgConifer dialog(acedGetAcadFrame());
      // The result is not needed: whatever button closes the dialog, the start point is asked for
      // again.
      dialog.DoModal();
      continue;
    }
    if (status != RTNORM) break;
    // Runs before each outline's lengths are read, so values changed between two outlines apply to
    // the next one.
    UpgradeConiferLengthsToMillimetres();
    const CDocData& data = TarvoSoftData();
    if (!DrawOutline<CConiferJip>(
            start, [&](CConiferJip& jig) { jig.SetLengths(data.forestArcLength, data.coniferSpikeLength); },
            outlines))
      break;
  }
  HatchOutlines(kind, outlines);
}

// The index is not checked here; the callers pass 0 to 7.
void DrawKind(int index, const CString& layer) {
  const ForestKind& kind = kKinds[index];
  if (kind.crown == Crown::Conifer)
    DrawConifer(kind, layer);
  else
    DrawBroadleafOrShrub(kind, layer);
}

}  // namespace

void DrawEvergreenBroadleafForest(CString layer) { DrawKind(0, layer); }
void DrawDeciduousBroadleafForest(CString layer) { DrawKind(1, layer); }
void DrawEvergreenConiferForest(CString layer) { DrawKind(2, layer); }
void DrawDeciduousConiferForest(CString layer) { DrawKind(3, layer); }
void DrawEvergreenShrub(CString layer) { DrawKind(4, layer); }
void DrawDeciduousShrub(CString layer) { DrawKind(5, layer); }
void DrawEvergreenFloweringShrub(CString layer) { DrawKind(6, layer); }
void DrawDeciduousFloweringShrub(CString layer) { DrawKind(7, layer); }

void CmdDrawArborFrutex() {
  TarvoSoftResourceScope resources;
  CDlgArborFrutex dialog(acedGetAcadFrame());
  if (dialog.DoModal() != IDOK) return;
  static constexpr void (*kRoutines[])(CString) = {
      DrawEvergreenBroadleafForest, DrawDeciduousBroadleafForest, DrawEvergreenConiferForest,
      DrawDeciduousConiferForest,   DrawEvergreenShrub,           DrawDeciduousShrub,
      DrawEvergreenFloweringShrub,  DrawDeciduousFloweringShrub};
  // The kind is used directly as the index, so kRoutines has to keep the order of the dialog's
  // choices; a value outside 0 to 7 draws nothing.
  if (dialog.kind >= 0 && dialog.kind < 8) kRoutines[dialog.kind](L"乔木灌木");
}
