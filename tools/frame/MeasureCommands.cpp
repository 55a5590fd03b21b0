/*
 * Measures distances, curve lengths and areas and reports them on the command line. An area can
 * come from a picked curve, a drawn outline or a boundary made around a point; each ends in
 * MeasureCurve, which prints the text and passes it to LabelMeasuredArea. The unit flag read from
 * the drawing scale decides whether drawing units are divided down to metres. The answer to the
 * label question is kept in the shared tools data as the next default.
 */
#include "tools/frame/MeasureCommands.h"

#include "base/ArxCurve.h"
#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxLayer.h"
#include "base/ArxPolyline.h"
#include "base/ArxText.h"
#include "base/ArxTransClass.h"
#include "common/LeaderLabel.h"
#include "common/SysVarScope.h"
#include "common/drawing_scale.h"
#include "common/text_styles.h"
#include "db/curve.h"
#include "db/database.h"
#include "db/entname.h"
#include "db/open.h"
#include "ed/cmdline.h"
#include "ed/printf.h"
#include "ed/prompts.h"
#include "ed/ssget.h"
#include "tools/frame/CDocData.h"

namespace {

constexpr const wchar_t* kLabelLayer = L"面积标注";

int UnitFlag() {
  int scale = 0, unitFlag = 0;
  GetDrawingScale(scale, unitFlag);
  return unitFlag;
}

double CurveLength(AcDbObjectId id, int unitFlag) {
  double length = 0.0;
  ArxPolyline::Arx_getPLineDist(id, length);
  return unitFlag ? length / 1000.0 : length;
}

// The entity of a pick; null when nothing was picked.
AcDbObjectId Picked(const ads_name name) {
  AcDbObjectId id;
  acdbGetObjectId(id, name);
  return id;
}

// The drawing's newest entity; null in an empty drawing.
AcDbObjectId NewestEntity() {
  ads_name last;
  if (acdbEntLast(last) != RTNORM) return AcDbObjectId::kNull;
  return Picked(last);
}

// Area and length stay in drawing units here; MeasuredAreaText does the conversion, so converting
// them earlier would divide twice.
void MeasureCurve(AcDbObjectId curve, int unitFlag) {
  double area = 0.0;
  ArxCurve::Arx_GetCurveArea(curve, area);
  double length = 0.0;
  ArxPolyline::Arx_getPLineDist(curve, length);
  const CString text = MeasuredAreaText(area, length, unitFlag);
  acutPrintf(L"\n%s。", text.GetString());
  LabelMeasuredArea(text);
}

// An entity that cannot be opened as a curve counts as not closed; the status is tested first
// because the pointer is usable only after a successful open.
bool IsClosedCurve(AcDbObjectId id) {
  AcDbObjectPointer<AcDbCurve> curve(id, AcDb::kForRead);
  return curve.openStatus() == Acad::eOk && curve->isClosed();
}

// The region around a picked point: the outline "-boundary" makes there, measured when it is closed and then
// erased. Only an entity newer than the drawing's newest before is taken as the outline, so that a user's own
// curve is never measured or erased in its place.
void MeasureRegionAtPoint(int unitFlag) {
  // Object snap is off so that the pick stays inside the region instead of jumping onto a nearby
  // curve.
  SysVarScope osmode(L"OSMODE", 0);
  ads_point picked;
  if (acedGetPoint(nullptr, L"\n区域内任取一点:", picked) != RTNORM) return;
  // Must be read before the command runs: if "-boundary" makes nothing, the newest entity is still
  // this one and the function stops.
  const AcDbObjectId before = NewestEntity();
  {
    SysVarScope echo(L"CMDECHO", 0);
    acedCommand(RTSTR, L"-boundary", RTPOINT, picked, RTSTR, L"", 0);
  }
  const AcDbObjectId outline = NewestEntity();
  if (outline.isNull() || outline == before || !ArxJudgeClass::Arx_JudgeIsAcDbCurve(outline)) return;
  // acedGetPoint gives UCS coordinates while the outline's geometry is in WCS; under a moved or
  // turned UCS the containment test would otherwise compare different systems.
  const AcGePoint3d point = ArxTransClass::Arx_UcsToWcsPoint(AcGePoint3d(picked[0], picked[1], picked[2]));
  if (!ArxJudgeClass::Arx_JudgePointInRegion(point, outline)) return;
  if (IsClosedCurve(outline)) MeasureCurve(outline, unitFlag);
  ArxEntity::Arx_EraseEntity(outline);
}

}  // namespace

// With the flag set, 2500000 and 7000 become 2.5 and 7. %G keeps six significant digits, so
// 1234.5678 is written as 1234.57.
CString MeasuredAreaText(double area, double length, int unitFlag) {
  if (unitFlag) {
    area /= 1000000.0;
    length /= 1000.0;
  }
  CString text;
  text.Format(L"面积为<%G>平方米、周长为<%G>米", area, length);
  return text;
}

void MeasureDistance() {
  const int unitFlag = UnitFlag();
  // The keyword holds for the next prompt only: typing S there returns RTKWORD and leads to the
  // curve loop below.
  acedInitGet(0, L"Select ");
  ads_point first;
  const int rc = acedGetPoint(nullptr, L"\n指定起点[选线<S>]:", first);
  if (rc == RTNORM) {
    ads_point second;
    if (acedGetPoint(first, L"\n指定终点:", second) != RTNORM) return;
    double distance = AcGePoint3d(first[0], first[1], first[2]).distanceTo(AcGePoint3d(second[0], second[1], second[2]));
    if (unitFlag) distance /= 1000.0;
    acutPrintf(L"\n该距离为:<%G>米.", distance);
    return;
  }
  if (rc != RTKWORD) return;
  AcDbObjectIdArray counted;
  double total = 0.0;
  ads_name name;
  ads_point pick;
  // Ends at the first prompt that returns no entity. Picks that are not curves are passed over,
  // and a curve picked twice is added twice.
  while (acedEntSel(L"\n选线:", name, pick) == RTNORM) {
    const AcDbObjectId id = Picked(name);
    if (!ArxJudgeClass::Arx_JudgeIsAcDbCurve(id)) continue;
    ArxEntity::Arx_HightAllEnt(id);
    counted.append(id);
    const double length = CurveLength(id, unitFlag);
    total += length;
    acutPrintf(L"\n当前线长:<%G>米, 累计线长:<%G>米.", length, total);
  }
  ArxEntity::Arx_UnHightAllEnt(counted);
}

void MeasureArea() {
  const int unitFlag = UnitFlag();
  AcDbObjectId style;
  GetOrCreateTextStyle(L"HT", style);
  acedInitGet(0, L"Draw Point");
  ads_name name;
  ads_point pick;
  const int rc = acedEntSel(L"\n选线[点取区域<P>/绘区域<D>]:", name, pick);
  if (rc == RTNORM) {
    AcDbObjectId id = Picked(name);
    // Asks again until a curve is picked. The keywords were used up by the first prompt, so Draw
    // and Point are no longer offered here.
    while (!ArxJudgeClass::Arx_JudgeIsAcDbCurve(id)) {
      if (acedEntSel(L"\n选线:", name, pick) != RTNORM) return;
      id = Picked(name);
    }
    MeasureCurve(id, unitFlag);
    return;
  }
  if (rc != RTKWORD) return;
  ACHAR keyword[16] = L"";
  acedGetInput(keyword, 16);
  if (CString(keyword) == L"Draw") {
    AcDbObjectId drawn;
    if (!ArxDraw::Arx_Draw(drawn)) return;
    MeasureCurve(drawn, unitFlag);
    // The drawn outline serves only the measurement; it is erased after MeasureCurve returns, when
    // the label question has been dealt with too.
    ArxEntity::Arx_EraseEntity(drawn);
    return;
  }
  MeasureRegionAtPoint(unitFlag);
}

void LabelMeasuredArea(CString text) {
  const int unitFlag = UnitFlag();
  // A reference, so assigning to it changes the default offered next time: after an answer N,
  // pressing Enter at the next question means no label.
  CString& answerDefault = ToolsData().m_strLabelArea;
  CString prompt;
  prompt.Format(L"\n是否进行标注[Y/N]/<%s>:", answerDefault.GetString());
  acedInitGet(0, L"Y N ");
  ACHAR typed[64] = L"";
  const int rc = acedGetKword(prompt, typed, 64);
  CString answer(typed);
  if (rc == RTCAN) {
    if (!answer.IsEmpty()) answerDefault = answer;
    return;
  }
  answer.Trim();
  const bool label = answer == L"Y" || (answer.IsEmpty() && answerDefault == L"Y");
  if (!answer.IsEmpty()) answerDefault = answer;
  if (!label) return;
  int scaleHeight = 5;
  GetScaleTextHeight(scaleHeight);
  double height = scaleHeight;
  // A height below 100 is taken as metres or paper size and enlarged for a millimetre drawing: 5
  // becomes 5000, while 100 stays 100.
  if (unitFlag && height < 100) height *= 1000;
  AcGePoint3d start, bend;
  // Asked before the style and layer are touched, so giving up here leaves both as they were.
  if (!AskLeaderStart(start, bend)) return;
  // One name serves as both text style and layer. The style has to be set up first, because its id
  // is needed to measure the text's width for the leader.
  SetupTextStyle(kLabelLayer, L"宋体", height);
  AcDbObjectId style;
  ArxText::Arx_GetTextStyle(kLabelLayer, style);
  double width = 10;
  GetTextWidth(text, height, style, width);
  const LeaderPoints leader = DragLeaderEnd(start, bend, height, height / 6, width);
  const AcDbObjectId previous = ArxLayer::Arx_setLayer(kLabelLayer);
  WriteLeaderLabel(leader, text, height, style, LeaderLabelLook());
  // Puts back the layer that was current before the label was written; a null id means there is
  // none to restore.
  if (!previous.isNull()) acdbHostApplicationServices()->workingDatabase()->setClayer(previous);
}
