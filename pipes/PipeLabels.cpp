/*
 * Composes the texts of a pipe's label from its stored record and geometry, and draws them along
 * the pipe or at the end of a leader. Points come in as UCS and are turned to world coordinates
 * where the pipe's own geometry is needed. The label layer is made current by a scope object, held
 * either by the drawing function or, in DimPipeEle, by the command for its whole loop.
 */
#include "pipes/PipeLabels.h"

#include <cmath>
#include <memory>

#include "base/ArxCurve.h"
#include "base/ArxLayer.h"
#include "base/ArxPolyline.h"
#include "base/ArxSystemVar.h"
#include "base/ArxText.h"
#include "base/ArxTransClass.h"
#include "common/LeaderLabel.h"
#include "db/database.h"
#include "ed/printf.h"
#include "ed/prompts.h"
#include "pipes/CDocData.h"
#include "pipes/PipeKeys.h"
#include "pipes/PipeRecord.h"

namespace {

constexpr const wchar_t* kLabelLayer = L"管线标注";

// Makes the label layer current for its lifetime and restores the one before.
class LabelLayer {
 public:
  LabelLayer() : previous_(ArxLayer::Arx_setLayer(kLabelLayer)) {}
  ~LabelLayer() {
    if (!previous_.isNull()) acdbHostApplicationServices()->workingDatabase()->setClayer(previous_);
  }
  // A copy would restore the earlier layer a second time, at the end of its own life.
  LabelLayer(const LabelLayer&) = delete;
  LabelLayer& operator=(const LabelLayer&) = delete;

 private:
  AcDbObjectId previous_;
};

// Falls back to the given point when no closest point is found, so the caller has a position
// either way.
AcGePoint3d OnPipe(AcDbObjectId pipe, const AcGePoint3d& world) {
  AcGePoint3d closest;
  return ArxCurve::Arx_getClosestPointTo(pipe, world, closest) ? closest : world;
}

}  // namespace

PipeLabelContents LoadLabelContents(AcDbObjectId pipe, bool millimetres) {
  PipeLabelContents contents;
  CStringArray keys, values;
  for (const ACHAR* key : {TarvoPipe_Pipe::PipeName, TarvoPipe_Pipe::PipeCode, TarvoPipe_Pipe::PipeCN,
                           TarvoPipe_Pipe::PipeOCN, TarvoPipe_Pipe::PipeMark})
    keys.Add(key);
  GetPipeXdata(pipe, keys, values);
  CString* texts[] = {&contents.name, &contents.code, &contents.nominal, &contents.outer, &contents.remark};
  // The values are a prefix of the keys, in key order, because GetPipeXdata stops at the first
  // missing one; texts must therefore list its fields in the same order as the keys. Fields after
  // the gap stay empty.
  for (INT_PTR i = 0; i < values.GetSize(); ++i) *texts[i] = values[i];
  // More than two values means that the DN was read; without it the field stays empty instead of
  // showing a bare "φ=".
  if (values.GetSize() > 2) contents.nominal = L"φ=" + contents.nominal;
  AcArray<AcGePoint3d> vertices;
  ArxPolyline::Arx_TakeAllPLinePtArr(pipe, vertices);
  if (vertices.length() < 2) return contents;
  const double length = vertices[0].distanceTo(vertices[1]);
  double start = 0.0, end = 0.0;
  // The results can be ignored: a failed read leaves 0, so a missing elevation counts as 0 in the
  // slope.
  GetPipeStartEle(pipe, start);
  GetPipeEndEle(pipe, end);
  // Elevations are metres: in a millimetre drawing the length is taken in metres for the slope.
  const double metres = millimetres ? length / 1000.0 : length;
  contents.length.Format(L"L=%0.3f", length);
  // From 1.0 to 1.5 over 50 m gives 0.5 / 50 * 100 = 1.00%. The sign is dropped, so rising and
  // falling pipes read alike, and a zero length gives 0.00% instead of a division by zero.
  contents.slope.Format(L"i=%0.2f%%", metres > 0.0 ? std::fabs(end - start) / metres * 100.0 : 0.0);
  return contents;
}

void DrawPipeSideLabel(AcDbObjectId pipe, const AcGePoint3d& point, const CString& text, double height,
                       AcDbObjectId style) {
  AcGePoint3d at = ArxTransClass::Arx_UcsToWcsPoint(point);
  double angle = 0.0;
  AcArray<AcGePoint3d> vertices;
  ArxPolyline::Arx_TakeAllPLinePtArr(pipe, vertices);
  if (vertices.length() >= 2) {
    // A pipe pointing left is read from its end, so that the text stands upright.
    const AcGePoint3d& a = vertices[0];
    const AcGePoint3d& b = vertices[1];
    angle = PlanAngle(a, b);
    // Strictly between 90 and 270 degrees. A pipe from (10,0) to (0,0) points at 180 degrees, so
    // its text is laid from b to a, at angle 0.
    const bool reversed = angle > 1.57079635 && angle < 4.7123889000000005;
    if (reversed) angle = PlanAngle(b, a);
    at += (reversed ? LeftNormal(b, a) : LeftNormal(a, b)) * (height / 6.0);
    at.z = 0.0;
  }
  LabelLayer layer;
  AcDbObjectId id;
  ArxText::Arx_CreateText(at, text, height, angle, 7, 7, style, id);
}

bool DrawPipeLabel(const AcGePoint3d& point, const CString& text, double height, AcDbObjectId style,
                   bool onLabelLayer) {
  AcGePoint3d start;
  if (!AskLabelPoint(L"\n标注起点[参照点<P>/参照线<L>]:", &point, start)) return false;
  double width = 10.0;
  GetTextWidth(text, height, style, width);
  const LeaderPoints leader = DragLeaderEnd(point, start, height, height / 6.0, width);
  // Null when the caller already holds the layer. Otherwise it must outlive WriteLeaderLabel, so
  // that the leader is written before the old layer returns.
  std::unique_ptr<LabelLayer> layer(onLabelLayer ? new LabelLayer() : nullptr);
  WriteLeaderLabel(leader, text, height, style, LeaderLabelLook());
  return true;
}

void DimPipeEle() {
  const double height = PipeDocData().labelTextHeight;
  AcDbObjectId style;
  ArxText::Arx_GetTextStyle(kLabelLayer, style);
  LabelLayer layer;
  // The user's snap setting is kept here and put back after the loop, which ends at the first
  // point prompt not answered with a point.
  int osmode = 0;
  ArxSystemVar::Arx_getSysVar(L"OSMODE", osmode);
  ArxSystemVar::Arx_setSysVar(L"OSMODE", 512);
  ads_point picked;
  while (acedGetPoint(nullptr, L"\n点取管线:", picked) == RTNORM) {
    const AcGePoint3d ucs(picked[0], picked[1], picked[2]);
    AcDbObjectIdArray pipes;
    CollectPipesAtPoint(ucs, pipes);
    // Exactly one pipe is required: where two meet, it would be unclear whose elevation to write.
    if (pipes.length() != 1) {
      acutPrintf(L"\n该处无法标注!");
      continue;
    }
    const AcGePoint3d world = OnPipe(pipes[0], ArxTransClass::Arx_UcsToWcsPoint(ucs));
    double z = 0.0;
    GetPipeEleAlong(pipes[0], world, z);
    CString prompt;
    prompt.Format(L"\n管中心线标高<%0.3f>:", z);
    double typed = 0.0;
    // An answer without a number keeps the interpolated value. A typed one changes the label's
    // text only; the pipe's stored elevations stay as they are.
    if (acedGetReal(prompt, &typed) == RTNORM) z = typed;
    CString text;
    text.Format(L"%0.3f", z);
    // False because this function's own LabelLayer is already in force.
    DrawPipeLabel(ArxTransClass::Arx_WcsToUcsPoint(world), text, height, style, false);
  }
  ArxSystemVar::Arx_setSysVar(L"OSMODE", osmode);
}
