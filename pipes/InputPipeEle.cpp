/*
 * Asks for pipe elevations at the command line and writes them to the pipes' records. InputPipeEle
 * picks one of three modes and remembers it in the module settings: by point, pipe by pipe, or one
 * value for a whole selection. The first two mark the point in question with a temporary cross,
 * which the caller erases once the answer is stored. Points go to CollectPipesAtPoint in UCS but
 * to the elevation functions and the marker in WCS, so the conversions matter.
 */
#include "pipes/InputPipeEle.h"

#include <cmath>

#include "base/ArxEntity.h"
#include "base/ArxLine.h"
#include "base/ArxPolyline.h"
#include "base/ArxSelectEntity.h"
#include "base/ArxSystemVar.h"
#include "base/ArxTransClass.h"
#include "db/entname.h"
#include "ed/editor.h"
#include "ed/printf.h"
#include "ed/prompts.h"
#include "ed/ssget.h"
#include "pipes/CDocData.h"
#include "pipes/PipeRecord.h"

namespace {

// Asks for a value with the default shown; any answer but a number keeps it.
double AskElevation(const ACHAR* format, double value) {
  CString prompt;
  prompt.Format(format, value);
  double typed = 0.0;
  // With 3.5 as the default, an empty answer or a cancel returns 3.5.
  return acedGetReal(prompt, &typed) == RTNORM ? typed : value;
}

void EraseAll(const AcDbObjectIdArray& ids) {
  for (int i = 0; i < ids.length(); ++i) ArxEntity::Arx_EraseEntity(ids[i]);
}

// The pipe picked at "\n选择对象:", or a null id; false when the prompt ended.
bool PickEntity(AcDbObjectId& id) {
  ads_name name;
  ads_point pick;
  // Any status but RTNORM counts as the end, which also ends the loop in InputPipeEleSegment.
  if (acedEntSel(L"\n选择对象:", name, pick) != RTNORM) return false;
  return acdbGetObjectId(id, name) == Acad::eOk;
}

AcGePoint3d Wcs(const ads_point p) { return ArxTransClass::Arx_UcsToWcsPoint(AcGePoint3d(p[0], p[1], p[2])); }

}  // namespace

void DrawPointMarker(const AcGePoint3d& point, AcDbObjectIdArray& ids) {
  double arm = 2.5;
  AcGePoint2d screen;
  double viewHeight = 0.0;
  // A 1600 by 1200 screen with a view height of 240 gives a view width of 320, a diagonal of 400
  // and an arm of 5. The height check keeps the division from failing.
  if (ArxSystemVar::Arx_getSysVar(L"SCREENSIZE", screen) && ArxSystemVar::Arx_getSysVar(L"VIEWSIZE", viewHeight) &&
      screen.y > 0.0) {
    const double viewWidth = viewHeight * screen.x / screen.y;
    arm = std::hypot(viewWidth, viewHeight) / 80.0;
  }
  // Earlier ids are dropped without erasing their lines, so a caller that reuses the array must
  // erase the old cross first.
  ids.removeAll();
  // The strokes start at 45 and 135 degrees and run through the centre to the opposite side; they
  // lie at z = 0 whatever the point's height.
  for (double start : {0.78539815, 2.35619445}) {
    const AcGeVector3d a(arm * std::cos(start), arm * std::sin(start), 0.0);
    const AcGeVector3d b(arm * std::cos(start + 3.1415926), arm * std::sin(start + 3.1415926), 0.0);
    const AcGePoint3d base(point.x, point.y, 0.0);
    ids.append(ArxLine::Arx_CreateLine(base + a, base + b, 3, 25));
  }
}

void InputPipeElePoint() {
  int osmode = 0;
  ArxSystemVar::Arx_getSysVar(L"OSMODE", osmode);
  // Changed for the whole picking loop and restored only after it, so any new exit has to go
  // through the last line.
  ArxSystemVar::Arx_setSysVar(L"OSMODE", 1);
  ads_point picked;
  while (acedGetPoint(nullptr, L"\n请拾取一个点:", picked) == RTNORM) {
    const AcGePoint3d ucsPoint(picked[0], picked[1], picked[2]);
    AcDbObjectIdArray pipes;
    CollectPipesAtPoint(ucsPoint, pipes);
    if (pipes.isEmpty()) {
      acutPrintf(L"\n该点没有管线!");
      continue;
    }
    ArxEntity::Arx_HightAllEnt(pipes);
    const AcGePoint3d point = Wcs(picked);
    AcDbObjectIdArray marker;
    DrawPointMarker(point, marker);
    double value = 0.0;
    GetPipeEleAtPoint(pipes[0], point, value);
    // The first pipe found supplies the default, and the answer goes to all pipes at the point, so
    // they agree there.
    value = AskElevation(L"\n请输入一个标高值<%G>:", value);
    for (int i = 0; i < pipes.length(); ++i) SetPipeEleAtPoint(pipes[i], point, value);
    EraseAll(marker);
    ArxEntity::Arx_UnHightAllEnt(pipes);
  }
  ArxSystemVar::Arx_setSysVar(L"OSMODE", osmode);
}

// A start without its own elevation takes the first non-zero elevation of
// the pipes that meet it there.
static double StartDefault(AcDbObjectId pipe, const AcGePoint3d& start) {
  double value = 0.0;
  GetPipeEleAtPoint(pipe, start, value);
  // Below 0.001 an elevation counts as not set, so a true 0 looks the same as none. If the pipe is
  // itself among the neighbours, its value is passed over by the same test.
  if (std::fabs(value) >= 0.001) return value;
  AcDbObjectIdArray neighbours;
  CollectPipesAtPoint(ArxTransClass::Arx_WcsToUcsPoint(start), neighbours);
  for (int i = 0; i < neighbours.length(); ++i) {
    double there = 0.0;
    GetPipeEleAtPoint(neighbours[i], start, there);
    if (std::fabs(there) >= 0.001) return there;
  }
  return 0.0;
}

static void InputTwoVertexPipe(AcDbObjectId pipe, const AcGePoint3d& a, const AcGePoint3d& b) {
  AcDbObjectIdArray marker;
  DrawPointMarker(a, marker);
  // The start is asked first because it may serve as the default for the end: after 12.5 here, an
  // end without an elevation is offered 12.5.
  const double start = AskElevation(L"\n请输入起点标高<%G>:", StartDefault(pipe, a));
  SetPipeEleAtPoint(pipe, a, start);
  EraseAll(marker);
  DrawPointMarker(b, marker);
  double end = 0.0;
  GetPipeEleAtPoint(pipe, b, end);
  end = AskElevation(L"\n请输入终点标高<%G>:", std::fabs(end) > 0.001 ? end : start);
  SetPipeEleAtPoint(pipe, b, end);
  EraseAll(marker);
}

void InputPipeEleSegment() {
  AcDbObjectId pipe;
  while (PickEntity(pipe)) {
    if (!IsPipe(pipe)) {
      acutPrintf(L"\n请选择管线!");
      continue;
    }
    ArxEntity::Arx_HightAllEnt(pipe);
    AcArray<AcGePoint3d> vertices;
    ArxPolyline::Arx_TakeAllPLinePtArr(pipe, vertices);
    // A two-vertex pipe is set by position, with the defaults from its neighbours; any other is
    // set by vertex index, with its own current values as defaults.
    if (vertices.length() == 2) {
      InputTwoVertexPipe(pipe, vertices[0], vertices[1]);
    } else {
      for (int i = 0; i < vertices.length(); ++i) {
        AcDbObjectIdArray marker;
        DrawPointMarker(vertices[i], marker);
        double value = 0.0;
        GetPipeEleAtPoint(pipe, vertices[i], value);
        SetPipeVertexEle(pipe, i, AskElevation(L"\n请输入一个标高值<%G>:", value));
        EraseAll(marker);
      }
    }
    ArxEntity::Arx_UnHightAllEnt(pipe);
  }
}

void InputPipeEleEqual() {
  AcArray<AcDbObjectId> selected;
  ArxSelectEntity::Arx_SelectEntity(L"\n选择管线:", selected);
  AcDbObjectIdArray pipes;
  for (int i = 0; i < selected.length(); ++i)
    if (IsPipe(selected[i])) pipes.append(selected[i]);
  if (pipes.isEmpty()) {
    acutPrintf(L"\n没有选择到管线!");
    return;
  }
  ArxEntity::Arx_HightAllEnt(pipes);
  double value = 0.0;
  // The first pipe's start elevation is the default for the whole selection; the answer is then
  // written to both ends of each pipe.
  GetPipeStartEle(pipes[0], value);
  value = AskElevation(L"\n请输入一个标高值<%G>:", value);
  for (int i = 0; i < pipes.length(); ++i) {
    SetPipeStartEle(pipes[i], value);
    SetPipeEndEle(pipes[i], value);
  }
  ArxEntity::Arx_UnHightAllEnt(pipes);
}

void InputPipeEle() {
  CDocData& settings = PipeDocData();
  CString prompt;
  prompt.Format(L"\n选择[单点标高<1>/逐段标高<2>/等标高<3>]<%s>:", settings.elevationMode.GetString());
  // Applies to the next input call only, so it must stay directly before acedGetKword.
  acedInitGet(0, L"1 2 3 ");
  ACHAR answer[32] = {};
  const int status = acedGetKword(prompt, answer);
  if (status == RTCAN) return;
  // An empty answer keeps the remembered mode, which is 1 by default. A cancel has already
  // returned without changing it.
  if (status == RTNORM && answer[0] != 0) settings.elevationMode = answer;
  if (settings.elevationMode == L"1")
    InputPipeElePoint();
  else if (settings.elevationMode == L"2")
    InputPipeEleSegment();
  else
    InputPipeEleEqual();
}
