/*
 * Runs a prompt loop that collects two picks and hands them to the corner routine for their kinds.
 * The mode, the radius and both distances live in the shared ToolsData object, so a value typed
 * once is the default at later prompts and in later runs of the command. The pick helpers answer
 * with 1, 0 or -1, which the loop reads as go on, start the corner again, or end the command.
 */
#include "tools/edit/ClipCircleAngle.h"

#include "base/ArxJudgeClass.h"
#include "db/entname.h"
#include "ed/printf.h"
#include "ed/prompts.h"
#include "ed/ssget.h"
#include "tools/edit/LineCorners.h"
#include "tools/edit/PolylineCorners.h"
#include "tools/frame/CDocData.h"
#include "ui/cstring.h"

namespace {

// The numbers are those typed at the mode prompt and stored in m_nFilletMode, so they have to
// agree with the keywords "1" and "2".
enum class Mode { kFillet = 1, kChamfer = 2 };

bool isLine(AcDbObjectId id) { return ArxJudgeClass::Arx_JudgeIsAcDbLine(id) != 0; }
bool isPolyline(AcDbObjectId id) { return ArxJudgeClass::Arx_JudgeIsPolyline(id) != 0; }

// A real answer for a default: RTNORM with the number typed, RTNONE for Enter (the value stays), RTCAN.
int askReal(const wchar_t* format, double& value) {
  CString prompt;
  prompt.Format(format, value);
  double answer = 0.0;
  const int status = acedGetReal(prompt, &answer);
  if (status == RTNORM) value = answer;
  return status;
}

bool answered(int status) { return status == RTNORM || status == RTNONE; }

// The two chamfer distances: a first distance typed is also offered as the second; Enter keeps each. False on
// cancel.
bool askChamferDistances(CToolsDataManager& data) {
  const int first = askReal(L"\n指定第一个倒角距离<%0.3f>:", data.m_dChamferDistance1);
  if (!answered(first)) return false;
  // With 2 and 3 stored, typing 5 makes the next prompt offer 5.000, while Enter keeps 2 and
  // offers 3.000.
  if (first == RTNORM) data.m_dChamferDistance2 = data.m_dChamferDistance1;
  return answered(askReal(L"\n指定第二个倒角距离<%0.3f>:", data.m_dChamferDistance2));
}

// The first pick, with its keyword for the distances or the radius. 1 for a line or polyline, 0 to ask again,
// -1 to end the command.
int pickFirst(CToolsDataManager& data, AcDbObjectId& id, AcGePoint3d& pick) {
  const bool chamferMode = data.m_nFilletMode == static_cast<int>(Mode::kChamfer);
  // acedInitGet holds for the next input call only, so the keyword is set again before each first
  // pick. D is accepted in chamfer mode and R in fillet mode.
  acedInitGet(0, chamferMode ? L"D " : L"R ");
  ads_name name;
  ads_point at;
  const int status = acedEntSel(chamferMode ? L"\n选择第一条线段[距离<D>]:" : L"\n选择第一条线段[半径<R>]:", name, at);
  if (status == RTKWORD) {
    // A keyword returns 0 even after a good answer, so the loop comes back to the first pick with
    // the new value in place.
    if (!chamferMode) return answered(askReal(L"\n指定修剪半径<%0.3f>:", data.m_dFilletRadius)) ? 0 : -1;
    return askChamferDistances(data) ? 0 : -1;
  }
  if (status != RTNORM || acdbGetObjectId(id, name) != Acad::eOk) return -1;
  pick = AcGePoint3d(at[0], at[1], at[2]);
  // An entity of the wrong kind asks again, whereas a pick that hits nothing has already ended the
  // command above.
  return isLine(id) || isPolyline(id) ? 1 : 0;
}

// The second pick: 1 for a line or polyline, 0 to pick the first again, -1 to end the command.
int pickSecond(AcDbObjectId& id, AcGePoint3d& pick) {
  for (;;) {
    ads_name name;
    ads_point at;
    const int status = acedEntSel(L"\n选择第二条线段:", name, at);
    // Only a cancel ends the command here. Enter or a pick that hits nothing drops the first piece
    // and starts the corner again, and an entity of the wrong kind repeats just this prompt.
    if (status == RTCAN) return -1;
    if (status != RTNORM || acdbGetObjectId(id, name) != Acad::eOk) return 0;
    pick = AcGePoint3d(at[0], at[1], at[2]);
    if (isLine(id) || isPolyline(id)) return 1;
  }
}

}  // namespace

void ClipCircleAngle() {
  CToolsDataManager& data = ToolsData();
  CString prompt;
  prompt.Format(L"\n倒圆切角[圆角<1>/切角<2>]<%d>:", data.m_nFilletMode);
  acedInitGet(0, L"1 2 ");
  ACHAR answer[kPromptTextBuffer] = L"";
  const int status = acedGetKword(prompt, answer);
  if (status == RTCAN) {
    acutPrintf(L"\n命令取消!");
    return;
  }
  // Enter arrives with a status other than RTNORM, so the stored mode shown in the prompt stays in
  // force.
  if (status == RTNORM && CString(answer) == L"2") data.m_nFilletMode = 2;
  if (status == RTNORM && CString(answer) == L"1") data.m_nFilletMode = 1;
  for (;;) {
    AcDbObjectId first, second;
    AcGePoint3d pick1, pick2;
    const int firstPick = pickFirst(data, first, pick1);
    if (firstPick < 0) return;
    // The mode is not asked again; going round the loop only restarts the picking.
    if (firstPick == 0) continue;
    const int secondPick = pickSecond(second, pick2);
    if (secondPick < 0) return;
    if (secondPick == 0) continue;
    if (data.m_nFilletMode == static_cast<int>(Mode::kChamfer)) {
      ChamferCorner(first, pick1, data.m_dChamferDistance1, second, pick2, data.m_dChamferDistance2);
    } else {
      FilletCorner(first, pick1, second, pick2, data.m_dFilletRadius);
    }
  }
}

void ChamferCorner(AcDbObjectId first, AcGePoint3d pick1, double distance1, AcDbObjectId second, AcGePoint3d pick2,
                   double distance2) {
  if (isLine(first) && isLine(second)) return ChamferLines(first, pick1, distance1, second, pick2, distance2);
  if (isLine(first) && isPolyline(second))
    return ChamferLineAndPolyline(first, pick1, distance1, second, pick2, distance2);
  if (isPolyline(first) && isLine(second))
    return ChamferLineAndPolyline(second, pick2, distance2, first, pick1, distance1);
  if (isPolyline(first) && isPolyline(second))
    ChamferPolylines(first, pick1, distance1, second, pick2, distance2);
}

// The same dispatch as ChamferCorner, but one radius serves both pieces, so only the ids and picks
// change places.
void FilletCorner(AcDbObjectId first, AcGePoint3d pick1, AcDbObjectId second, AcGePoint3d pick2, double radius) {
  if (isLine(first) && isLine(second)) return FilletLines(first, pick1, second, pick2, radius);
  if (isLine(first) && isPolyline(second)) return FilletLineAndPolyline(first, pick1, second, pick2, radius);
  if (isPolyline(first) && isLine(second)) return FilletLineAndPolyline(second, pick2, first, pick1, radius);
  if (isPolyline(first) && isPolyline(second)) FilletPolylines(first, pick1, second, pick2, radius);
}

