/*
 * Runs the plot creation dialog and then turns the chosen outline into a plot. The draw, build and
 * select buttons hide the dialog, work in the drawing and pass their result to HoldOutline, which
 * keeps m_outlineId, its highlight and m_bMadeOutline in step. OnOK copies the controls into the
 * shared settings record and advances the plot counter. CreatePlot reads that record once the
 * dialog has closed, and sets the outline's colour, layer and plot data.
 */
#include "plots/CDlgCreatePolt.h"

#include <algorithm>
#include <climits>
#include <cwchar>

#include "base/ArxCurve.h"
#include "base/ArxDistionary.h"
#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxLayer.h"
#include "base/ArxPolyline.h"
#include "base/ArxSelectEntity.h"
#include "base/ArxTransClass.h"
#include "common/dialog_frame.h"
#include "common/drawing_scale.h"
#include "db/entname.h"
#include "db/open.h"
#include "db/polyline.h"
#include "ed/cmdline.h"
#include "ed/frame.h"
#include "ed/printf.h"
#include "ed/prompts.h"
#include "ed/ssget.h"
#include "plots/CDlgSelPoltType.h"
#include "plots/CDocData.h"
#include "plots/PlotAttributeControls.h"
#include "plots/PlotCommands.h"
#include "plots/PlotOutlines.h"
#include "plots/PlotResources.h"
#include "plots/PlotSysVar.h"
#include "plots/PlotXdata.h"
#include "rx/resbuf.h"
#include "ui/ddx.h"
#include "ui/dialog_template.h"
#include "ui/message_box.h"

namespace {

const PlotTemplateRegistration registration(&CDlgCreatePolt::AddTemplate);

constexpr const wchar_t* kCounterDictionary = L"地块";
constexpr const wchar_t* kCounterKey = L"地块编号";
constexpr const wchar_t* kCaption = L"地块生成";
constexpr const wchar_t* kPlotExists = L"该区域已经存在地块!";

// The numeric edits 207 to 214 and the settings member each shows, in record order from the area on.
constexpr int kFirstNumEdit = CDlgCreatePolt::IDC_AREA;

// The index is the one used for m_numEdits, so this list, the control numbers and the edits must
// keep one order. It is not range checked: callers stay within 0 to 7.
CString* SettingOfNumEdit(CDocData& doc, int index) {
  CString* members[] = {&doc.m_strArea,         &doc.m_strElevation, &doc.m_strSlope,      &doc.m_strBuildDensity,
                        &doc.m_strHeightLimit, &doc.m_strPlotRatio, &doc.m_strGreenRatio, &doc.m_strPopDensity};
  return members[index];
}

// Empty text passes as well, since the loop finds nothing to reject; OnOK then reads it as 0.
bool AllDigits(const CString& text) {
  for (int i = 0; i < text.GetLength(); ++i)
    if (text[i] < L'0' || text[i] > L'9') return false;
  return true;
}

// Gives a null id when the drawing has no entity, so a comparison before and after a command still
// works in an empty drawing.
AcDbObjectId LastEntity() {
  ads_name last;
  AcDbObjectId id;
  if (acdbEntLast(last) == RTNORM) acdbGetObjectId(id, last);
  return id;
}

// Compares position by position. The same ring listed from another start vertex or in the opposite
// direction counts as different.
bool SameVertices(const AcArray<AcGePoint3d>& a, const AcArray<AcGePoint3d>& b) {
  if (a.length() != b.length()) return false;
  for (int i = 0; i < a.length(); ++i)
    if (!a[i].isEqualTo(b[i])) return false;
  return true;
}

}  // namespace

CDlgCreatePolt::CDlgCreatePolt(CWnd* pParent) : CAcUiDialog(IDD, pParent) {
  MapCommand(IDC_CLASS, &CDlgCreatePolt::OnClassButton);
  MapCommand(IDC_DRAW, &CDlgCreatePolt::OnDrawOutline);
  MapCommand(IDC_BUILD, &CDlgCreatePolt::OnBuildOutline);
  MapCommand(IDC_SELECT, &CDlgCreatePolt::OnSelectOutline);
  MapMessage(WM_LBUTTONDOWN, &CDlgCreatePolt::OnLButtonDownMessage);
}

void CDlgCreatePolt::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  DialogTemplate t;
  t.id = IDD;
  t.caption = kCaption;
  t.cx = 190;
  t.cy = 262;
  t.controls = {
      {-1, ControlKind::GroupBox, L"地块边界", kChild, 7, 4, 176, 32},
      {IDC_DRAW, ControlKind::PushButton, L"绘制", kChild | WS_TABSTOP, 16, 16, 46, 14},
      {IDC_BUILD, ControlKind::PushButton, L"构造", kChild | WS_TABSTOP, 72, 16, 46, 14},
      {IDC_SELECT, ControlKind::PushButton, L"选择", kChild | WS_TABSTOP, 128, 16, 46, 14},
      {-1, ControlKind::GroupBox, L"地块属性", kChild, 7, 40, 176, 196},
  };
  AddPlotAttributeControls(t.controls, 52, false);
  t.controls.push_back({IDOK, ControlKind::PushButton, L"确定", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 36, 242, 50, 14});
  t.controls.push_back({IDCANCEL, ControlKind::PushButton, L"取消", kChild | WS_TABSTOP, 104, 242, 50, 14});
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgCreatePolt::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_BUILD, m_btnBuild);
  DDX_Control(pDX, IDC_SELECT, m_btnSelect);
  DDX_Control(pDX, IDC_DRAW, m_btnDraw);
  DDX_Control(pDX, IDC_CLASS, m_btnClass);
  DDX_Control(pDX, IDOK, m_btnOK);
  DDX_Control(pDX, IDCANCEL, m_btnCancel);
  DDX_Control(pDX, IDC_LAND_KIND, m_cmbLandKind);
  DDX_Control(pDX, IDC_LAND_STATUS, m_cmbLandStatus);
  for (int i = 0; i < 8; ++i) DDX_Control(pDX, kFirstNumEdit + i, m_numEdits[i]);
  DDX_Control(pDX, IDC_NUMBER, m_editNumber);
  DDX_Control(pDX, IDC_ROAD_OPENING, m_editRoadOpening);
}

int CDlgCreatePolt::ReadPlotCounter(int& next) {
  // Set before the lookup, because OnInitDialog ignores the result and shows the number either
  // way.
  next = 1;
  resbuf* raw = nullptr;
  if (!ArxDistionary::Arx_ReadNamedObjDict(kCounterDictionary, kCounterKey, raw)) return 0;
  ResbufChain chain(raw);
  for (const resbuf* item = chain.get(); item; item = item->rbnext) {
    // A number past 16 bits is kept as a 32-bit value (group code 90).
    if (item->restype == 70) next = item->resval.rint;
    if (item->restype == 90) next = static_cast<int>(item->resval.rlong);
  }
  return 1;
}

int CDlgCreatePolt::WritePlotCounter(int next) {
  // Group code 70 holds a 16-bit value, so 32767 is stored under 70 and 32768 under 90.
  // ReadPlotCounter accepts both.
  const bool fits = next >= SHRT_MIN && next <= SHRT_MAX;
  resbuf* chain = acutNewRb(fits ? 70 : 90);
  if (fits)
    chain->resval.rint = static_cast<short>(next);
  else
    chain->resval.rlong = next;
  const int result = ArxDistionary::Arx_AddNamedObjDict(kCounterDictionary, kCounterKey, chain);
  // The chain built here is released here, whether or not the dictionary took the record.
  acutRelRb(chain);
  return result;
}

int CDlgCreatePolt::ExistingPlotConflicts(AcDbObjectId outline) {
  AcGePoint3d lowerLeft, upperRight;
  ArxPolyline::Arx_getPLinePointOfLBRT(outline, lowerLeft, upperRight);
  AcArray<AcDbObjectId> nearby;
  // The corners are converted from world coordinates to the current UCS before they bound the
  // selection.
  ArxSelectEntity::Arx_SelectEntOfTwoPoint(ArxTransClass::Arx_WcsToUcsPoint(lowerLeft),
                                           ArxTransClass::Arx_WcsToUcsPoint(upperRight), nearby);
  AcArray<AcGePoint3d> vertices;
  ArxPolyline::Arx_TakeAllPLinePtArr(outline, vertices);
  for (const AcDbObjectId& id : nearby) {
    // The new outline lies in its own box and would match itself, so it is passed over along with
    // everything that is not a plot.
    if (id == outline || !IsPlot(id)) continue;
    AcArray<AcGePoint3d> plotVertices;
    ArxPolyline::Arx_TakeAllPLinePtArr(id, plotVertices);
    if (SameVertices(vertices, plotVertices)) {
      AcArray<AcDbObjectId> plot;
      plot.append(id);
      ArxEntity::Arx_MoveEntToTop_2(plot);
      ArxEntity::Arx_FlashHightEnt(id);
      ArxDraw::Arx_RefreshDisplay();
      return 1;
    }
    // One vertex outside is enough to clear the flag: a four-cornered plot with three corners
    // inside the outline is no conflict, and the search goes on to the next entity.
    bool inside = true;
    for (const AcGePoint3d& point : plotVertices)
      if (!ArxJudgeClass::Arx_JudgePointInRegion(point, outline)) inside = false;
    if (inside) return 1;
  }
  return 0;
}

BOOL CDlgCreatePolt::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  int scale = 0;
  // Sets m_nUnitFlag, which ShowArea needs for its conversion, so it must come before any outline
  // is taken.
  GetDrawingScale(scale, m_nUnitFlag);
  int next = 1;
  ReadPlotCounter(next);
  CString number;
  number.Format(L"%d", next);
  m_editNumber.SetWindowText(number);
  CDocData& doc = PlotDocData();
  m_btnClass.SetWindowText(doc.m_strClass);
  // The area belongs to an outline and none is held yet, so the stored value is not shown. The
  // loop below therefore starts at 1.
  m_numEdits[0].SetWindowText(L"0.0000");
  for (int i = 1; i < 8; ++i) m_numEdits[i].SetWindowText(*SettingOfNumEdit(doc, i));
  m_editRoadOpening.SetWindowText(doc.m_strRoadOpening);
  // The search covers the whole list for an item that begins with the stored text. Without a match
  // the selection stays as it was.
  m_cmbLandKind.SelectString(-1, doc.m_strLandKind);
  m_cmbLandStatus.SelectString(-1, doc.m_strLandStatus);
  m_nColorIndex = doc.m_nClassColor;
  CenterWindow();
  return TRUE;
}

void CDlgCreatePolt::OnOK() {
  // Without an outline there is nothing to make a plot of: OK does nothing and the dialog stays
  // open.
  if (m_outlineId.isNull()) return;
  CString number = PlotWindowText(m_editNumber);
  number.Trim();
  if (AllDigits(number)) {
    // The counter proposes the number after the one accepted; digits beyond the integer range count as its top.
    const long long value = std::min<long long>(std::wcstoll(number.GetString(), nullptr, 10), INT_MAX - 1);
    // The cap at INT_MAX - 1 lets both the cast and n + 1 stay in range: 99999999999 becomes
    // 2147483646 and the counter 2147483647. Formatting n again also drops leading zeros, so "007"
    // is kept as "7" and the next proposal is 8.
    const int n = static_cast<int>(value);
    WritePlotCounter(n + 1);
    m_strPlotNo.Format(L"%d", n);
  } else {
    // A number such as "A-1" is kept as typed, apart from the trimming, and leaves the counter
    // alone.
    m_strPlotNo = number;
  }
  CDocData& doc = PlotDocData();
  doc.m_strClass = PlotWindowText(m_btnClass);
  for (int i = 0; i < 8; ++i) *SettingOfNumEdit(doc, i) = PlotWindowText(m_numEdits[i]);
  doc.m_strRoadOpening = PlotWindowText(m_editRoadOpening);
  doc.m_strLandKind = PlotWindowText(m_cmbLandKind);
  doc.m_strLandStatus = PlotWindowText(m_cmbLandStatus);
  doc.m_nClassColor = m_nColorIndex;
  EndDialog(IDOK);
}

// Runs however the dialog closes, so the highlight does not outlive it. m_outlineId keeps its
// value, which CreatePlot still reads.
void CDlgCreatePolt::OnDestroy() {
  if (!m_outlineId.isNull()) ArxEntity::Arx_UnHightAllEnt(m_outlineId);
  CAcUiDialog::OnDestroy();
}

LRESULT CDlgCreatePolt::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

// Must be paired with BackFromEditor on every path. That is why the handlers leave their loops and
// branches by falling through to the end instead of returning early.
void CDlgCreatePolt::HideForEditor() {
  BeginEditorCommand();
  ShowWindow(SW_HIDE);
}

void CDlgCreatePolt::BackFromEditor() {
  CompleteEditorCommand(TRUE);
  ShowWindow(SW_SHOW);
}

void CDlgCreatePolt::ShowArea(double outlineArea) {
  // The text is made for m_outlineId, so HoldOutline has to come first when the outline changes.
  m_numEdits[0].SetWindowText(PlotAreaText(m_outlineId, outlineArea, m_nUnitFlag));
}

void CDlgCreatePolt::HoldOutline(AcDbObjectId outline, bool made) {
  // The old outline loses its highlight while its id is still known; after the assignment nothing
  // here could reach it.
  if (!m_outlineId.isNull()) ArxEntity::Arx_UnHightAllEnt(m_outlineId);
  m_outlineId = outline;
  m_bMadeOutline = made;
  if (!outline.isNull()) ArxEntity::Arx_HightAllEnt(outline);
}

void CDlgCreatePolt::OnClassButton() {
  const CString landKind = PlotWindowText(m_cmbLandKind);
  PickedPlotClass picked;
  // A cancelled choice leaves both the button text and the colour as they were. The colour reaches
  // the settings only through OnOK.
  if (!PickPlotClass(*this, &landKind, picked)) return;
  m_btnClass.SetWindowText(picked.code);
  m_nColorIndex = picked.colorIndex;
}

void CDlgCreatePolt::OnDrawOutline() {
  HideForEditor();
  AcDbObjectId drawn;
  ArxDraw::Arx_Draw(drawn);
  if (!drawn.isNull()) {
    HoldOutline(drawn, true);
    double area = 0.0;
    AcDbObjectPointer<AcDbPolyline> polyline(drawn, AcDb::kForWrite);
    if (polyline) {
      // Closing comes before getArea, and needs the open for write: a polyline drawn with open
      // ends becomes a ring first.
      polyline->setClosed(true);
      polyline->getArea(area);
      // Ends the write access before ShowArea passes the same id on, because an object open for
      // write cannot be opened again.
      polyline.close();
      ShowArea(area);
    }
  }
  ArxDraw::Arx_RefreshDisplay();
  BackFromEditor();
}

void CDlgCreatePolt::OnSelectOutline() {
  HideForEditor();
  // A plot or an entity that is not a polyline asks for another pick. A pick that hits nothing, or
  // a cancel, ends the loop and keeps the outline held before.
  for (;;) {
    ads_name picked;
    ads_point point;
    if (acedEntSel(L"\n选择实体:", picked, point) != RTNORM) break;
    AcDbObjectId id;
    acdbGetObjectId(id, picked);
    if (IsPlot(id)) {
      acutPrintf(L"\n已是PLOM地块!");
      continue;
    }
    if (!ArxJudgeClass::Arx_JudgeIsPolyline(id)) continue;
    // Marked as not made by the dialog, so a later build does not erase the user's own polyline.
    HoldOutline(id, false);
    double area = 0.0;
    ArxCurve::Arx_GetCurveArea(id, area);
    ShowArea(area);
    ArxDraw::Arx_RefreshDisplay();
    break;
  }
  BackFromEditor();
}

void CDlgCreatePolt::OnBuildOutline() {
  HideForEditor();
  {
    // Object snaps are switched off so that the point stays where the user picks it and does not
    // jump onto an edge. The enclosing block ends this object's life before BackFromEditor.
    PlotSysVar osmode(L"OSMODE", 0);
    ads_point point;
    if (acedGetPoint(nullptr, L"\n区域内任取一点:", point) == RTNORM) {
      const AcDbObjectId before = LastEntity();
      {
        PlotSysVar echo(L"CMDECHO", 0);
        acedCommand(RTSTR, L"-boundary", RTPOINT, point, RTSTR, L"", RTNONE);
      }
      // A point that no closed area holds makes no boundary: the newest entity is then still the old one.
      const AcDbObjectId boundary = LastEntity();
      if (boundary != before && ArxJudgeClass::Arx_JudgeIsPolyline(boundary)) {
        // Building the same outline again erases the fresh copy and keeps the held one, so
        // m_bMadeOutline still tells where that one came from.
        if (!m_outlineId.isNull() && boundary != m_outlineId && IsSameOutline(boundary, m_outlineId)) {
          ArxEntity::Arx_EraseEntity(boundary);
          ArxDraw::Arx_RefreshDisplay();
          if (IsPlot(m_outlineId)) {
            MessageBox(kPlotExists, kCaption, MB_OK);
          } else {
            double area = 0.0;
            ArxCurve::Arx_GetCurveArea(m_outlineId, area);
            ShowArea(area);
          }
          ArxEntity::Arx_HightAllEnt(m_outlineId);
        } else {
          // The outline the dialog made gives way; one the user picked stays in the drawing.
          const AcDbObjectId old = m_outlineId;
          const bool made = m_bMadeOutline;
          // Clears both members, hence the copies above. It also takes the highlight off while the
          // entity still exists, and leaves no id of an erased outline behind.
          HoldOutline(AcDbObjectId(), false);
          if (!old.isNull() && made) ArxEntity::Arx_EraseEntity(old);
          ArxDraw::Arx_RefreshDisplay();
          // By now no outline is held. On a conflict it stays that way, so OK does nothing until
          // the user gets another outline.
          if (ExistingPlotConflicts(boundary)) {
            ArxEntity::Arx_EraseEntity(boundary);
            m_numEdits[0].SetWindowText(L"");
            MessageBox(kPlotExists, kCaption, MB_OK);
          } else {
            HoldOutline(boundary, true);
            double area = 0.0;
            ArxCurve::Arx_GetCurveArea(boundary, area);
            ShowArea(area);
          }
        }
      }
    }
  }
  BackFromEditor();
}

void CreatePlot() {
  PlotResourceScope resources;
  CDlgCreatePolt dlg(acedGetAcadFrame());
  if (dlg.DoModal() != IDOK || dlg.m_outlineId.isNull()) return;
  const CDocData& doc = PlotDocData();
  const AcDbObjectId outline = dlg.m_outlineId;
  ArxEntity::Arx_ChangeEntColor(outline, doc.m_nClassColor);
  CString layer;
  layer.Format(L"地块-%s", doc.m_strClass.GetString());
  // For class "R2" the layer is "地块-R2". It must exist before the outline moves to it. A layer
  // already there keeps its own colour, while the outline has had the class colour set directly.
  if (!ArxLayer::Arx_JudgeExistLayer(layer)) {
    AcDbObjectId layerId;
    ArxLayer::Arx_CreateLayer(layer, doc.m_nClassColor, layerId);
  }
  ArxEntity::Arx_ChangeEntLayer(outline, layer);
  // The values are matched by position, so their order must follow the fields of PlotValues. The
  // plot number comes from the dialog because the settings record is not given it.
  const PlotValues values = {dlg.m_strPlotNo,          doc.m_strClass,       doc.m_strArea,
                             doc.m_strElevation,       doc.m_strSlope,       doc.m_strBuildDensity,
                             doc.m_strHeightLimit,     doc.m_strPlotRatio,   doc.m_strGreenRatio,
                             doc.m_strPopDensity,      doc.m_strRoadOpening, doc.m_strLandKind,
                             doc.m_strLandStatus};
  // Success is reported only when the data was written; the colour and layer have been changed by
  // then in either case.
  if (SetPlotXdata(outline, values)) acutPrintf(L"\n生成地块成功!");
}
