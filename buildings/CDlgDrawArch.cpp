/*
 * Turns drawn or selected outlines into buildings with attributes, a layer, a line width and a
 * thickness. OnDraw and OnSelect fill m_outlines and show an area, and OnOK writes the panel's
 * values to each outline in that list. The offsets and check boxes travel through the module's
 * settings: OnOK stores them, and DrawArch reads them after the dialog has closed to add the
 * offset lines. Each handler that works in the drawing has to pair HideForEditor with
 * BackFromEditor.
 */
#include "buildings/CDlgDrawArch.h"

#include <cmath>
#include <cwchar>

#include "base/ArxCurve.h"
#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxLayer.h"
#include "base/ArxPolyline.h"
#include "base/ArxSelectEntity.h"
#include "buildings/ArchNoCounter.h"
#include "buildings/ArchOutlines.h"
#include "buildings/ArchResources.h"
#include "buildings/CDocData.h"
#include "buildings/FloorLabel.h"
#include "buildings/SetPolylineThickness.h"
#include "buildings/place_point.h"
#include "common/dialog_frame.h"
#include "common/drawing_scale.h"
#include "db/open.h"
#include "db/polyline.h"
#include "ed/frame.h"
#include "ed/printf.h"
#include "ui/ddx.h"

namespace {

constexpr const wchar_t* kArchLayer = L"建筑";

// Opens a lightweight polyline for write, closes its outline and gives its area; false when it is none.
bool CloseOutline(AcDbObjectId id, double& area) {
  {
    // The inner block ends the write access before the area is read through the same id.
    AcDbObjectPointer<AcDbPolyline> outline(id, AcDb::kForWrite);
    if (!outline) return false;
    outline->setClosed(true);
  }
  ArxCurve::Arx_GetCurveArea(id, area);
  return true;
}

CString AreaText(double area) {
  CString text;
  text.Format(L"%0.4f", area);
  return text;
}

}  // namespace

// The area starts at 0.0, so an outline whose area cannot be found adds nothing to a sum.
double OutlineArea(AcDbObjectId outline) {
  double area = 0.0;
  if (ArxJudgeClass::Arx_JudgeIsAcDbBlockReference(outline))
    GetBlockFootprintArea(outline, area);
  else
    ArxCurve::Arx_GetCurveArea(outline, area);
  return area;
}

CDlgDrawArch::CDlgDrawArch(CWnd* pParent) : CAcUiDialog(IDD, pParent) {
  MapCommand(IDC_DRAW, &CDlgDrawArch::OnDraw);
  MapCommand(IDC_SELECT, &CDlgDrawArch::OnSelect);
  MapCommand(IDC_APRON, &CDlgDrawArch::OnApron);
  MapCommand(IDC_DECOR, &CDlgDrawArch::OnDecor);
  MapCommand(IDC_LABEL, &CDlgDrawArch::OnFloorLabel);
  MapControl(EN_CHANGE, ArchAttributePanel::IDC_FLOORS, &CDlgDrawArch::OnAreaInputChanged);
  MapControl(EN_CHANGE, ArchAttributePanel::IDC_FOOTPRINT, &CDlgDrawArch::OnAreaInputChanged);
  MapMessage(WM_LBUTTONDOWN, &CDlgDrawArch::OnLButtonDownMessage);
}

void CDlgDrawArch::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kEdit = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
  DialogTemplate t;
  t.id = IDD;
  t.caption = L"建构筑绘制";
  t.cx = 240;
  t.cy = 290;
  t.controls = {
      {0xffff, ControlKind::GroupBox, L"建筑边界", kChild, 5, 4, 230, 44},
      {IDC_DRAW, ControlKind::PushButton, L"绘制", kChild | WS_TABSTOP, 14, 16, 50, 14},
      {IDC_SELECT, ControlKind::PushButton, L"选择", kChild | WS_TABSTOP, 70, 16, 50, 14},
      {IDC_STATUS_LINE, ControlKind::Static, L"", kChild, 14, 34, 200, 10},
  };
  ArchAttributePanel::AddTemplateControls(t.controls, 5, 52);
  const std::vector<ControlTemplate> rest = {
      {IDC_LABEL, ControlKind::PushButton, L"标注", kChild | WS_TABSTOP, 180, 100, 50, 14},
      {IDC_APRON, ControlKind::CheckBox, L"散水线", kChild | WS_TABSTOP | BS_AUTOCHECKBOX, 10, 228, 40, 12},
      {0xffff, ControlKind::Static, L"偏移距离:", kChild, 56, 230, 40, 10},
      {IDC_APRON_OFFSET, ControlKind::Edit, L"", kEdit, 98, 228, 50, 13},
      {IDC_DECOR, ControlKind::CheckBox, L"装饰线", kChild | WS_TABSTOP | BS_AUTOCHECKBOX, 10, 246, 40, 12},
      {0xffff, ControlKind::Static, L"偏移距离:", kChild, 56, 248, 40, 10},
      {IDC_DECOR_OFFSET, ControlKind::Edit, L"", kEdit, 98, 246, 50, 13},
      {IDOK, ControlKind::PushButton, L"确定", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 120, 268, 50, 14},
      {IDCANCEL, ControlKind::PushButton, L"取消", kChild | WS_TABSTOP, 180, 268, 50, 14},
  };
  t.controls.insert(t.controls.end(), rest.begin(), rest.end());
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgDrawArch::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  m_fields.Bind(pDX);
  DDX_Control(pDX, IDC_APRON, m_chkApron);
  DDX_Control(pDX, IDC_DECOR, m_chkDecor);
  DDX_Control(pDX, IDC_APRON_OFFSET, m_editApronOffset);
  DDX_Control(pDX, IDC_DECOR_OFFSET, m_editDecorOffset);
  DDX_Control(pDX, IDC_STATUS_LINE, m_stStatus);
}

BOOL CDlgDrawArch::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  int scale = 0;
  // The unit flag is kept for the life of the dialog, since SquareMetres needs it for each area
  // shown or stored.
  GetDrawingScale(scale, m_nUnitFlag);
  const CDocData& settings = ArchDocData();
  int next = 1;
  GetArchNoCounter(next);
  CString text;
  text.Format(L"%d", next);
  m_fields.m_number.SetWindowText(text);
  text.Format(L"%d", settings.m_nArchFloors);
  m_fields.m_floors.SetWindowText(text);
  m_fields.m_class.SetCurSel(0);
  m_fields.m_status.SetCurSel(0);
  m_chkApron.SetCheck(settings.m_bDrawApronLine ? BST_CHECKED : BST_UNCHECKED);
  m_chkDecor.SetCheck(settings.m_bDrawDecorLine ? BST_CHECKED : BST_UNCHECKED);
  m_editApronOffset.SetValue(settings.m_dApronLineOffset);
  m_editDecorOffset.SetValue(settings.m_dDecorLineOffset);
  // SetCheck sends no click notification, so both handlers are called by hand to bring the offset
  // fields in line with the boxes.
  OnApron();
  OnDecor();
  CenterWindow();
  return TRUE;
}

void CDlgDrawArch::OnDestroy() {
  // Runs after OK as well as after cancel. Only the highlight goes; the list itself stays for
  // DrawArch to walk through.
  ArxEntity::Arx_UnHightAllEnt(m_outlines);
  CAcUiDialog::OnDestroy();
}

LRESULT CDlgDrawArch::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

void CDlgDrawArch::HideForEditor() {
  BeginEditorCommand();
  ShowWindow(SW_HIDE);
}

void CDlgDrawArch::BackFromEditor() {
  ArxDraw::Arx_RefreshDisplay();
  CompleteEditorCommand(TRUE);
}

// In a millimetre drawing an outline of 10000 by 12000 has an area of 120,000,000 and gives 120.
// With the flag at 0 the area passes unchanged.
double CDlgDrawArch::SquareMetres(double area) const { return m_nUnitFlag ? area / 1000000.0 : area; }

void CDlgDrawArch::ShowArea(double area) { m_fields.m_footprint.SetWindowText(AreaText(SquareMetres(area))); }

void CDlgDrawArch::ReplaceOutlines(const AcArray<AcDbObjectId>& outlines) {
  // The old outlines must lose their highlight before the list is overwritten, because afterwards
  // their ids are gone.
  ArxEntity::Arx_UnHightAllEnt(m_outlines);
  m_outlines = outlines;
  ArxEntity::Arx_HightAllEnt(m_outlines);
}

void CDlgDrawArch::OnApron() { m_editApronOffset.EnableWindow(m_chkApron.GetCheck() == BST_CHECKED); }

void CDlgDrawArch::OnDecor() { m_editDecorOffset.EnableWindow(m_chkDecor.GetCheck() == BST_CHECKED); }

void CDlgDrawArch::OnAreaInputChanged() { m_fields.UpdateFloorArea(); }

void CDlgDrawArch::OnDraw() {
  HideForEditor();
  AcDbObjectId outline;
  ArxDraw::Arx_DrawArch(outline);
  double area = 0.0;
  // A cancelled drawing leaves the earlier outlines and their area in place. A finished one
  // replaces them and does not add to them.
  if (!outline.isNull()) {
    AcArray<AcDbObjectId> drawn;
    drawn.append(outline);
    ReplaceOutlines(drawn);
    CloseOutline(outline, area);
    ShowArea(area);
    m_stStatus.SetWindowText(L"");
  }
  BackFromEditor();
}

// Runs one selection in one of two ways. A single entity is checked strictly, with a message when
// it is refused, while a larger set is filtered silently. False makes OnSelect ask again, and an
// ended selection returns true so that the user can leave the loop.
bool CDlgDrawArch::SelectOnce() {
  AcArray<AcDbObjectId> ids;
  if (!ArxSelectEntity::Arx_SelectEntity(L"\n选择实体:", ids)) return true;
  if (ids.length() == 1) {
    const AcDbObjectId id = ids[0];
    if (IsArch(id)) {
      acutPrintf(L"\n选择的实体已是建筑!");
      return false;
    }
    const bool polyline = ArxJudgeClass::Arx_JudgeIsPolyline(id);
    if (!polyline && !ArxJudgeClass::Arx_JudgeIsAcDbBlockReference(id)) {
      acutPrintf(L"\n实体被过滤!");
      return false;
    }
    ReplaceOutlines(ids);
    double area = 0.0;
    if (polyline && !CloseOutline(id, area)) return true;
    if (!polyline) GetBlockFootprintArea(id, area);
    ShowArea(area);
    m_stStatus.SetWindowText(L"");
    return true;
  }
  AcArray<AcDbObjectId> chosen;
  AcArray<AcDbObjectId> curves;
  for (int i = 0; i < ids.length(); ++i) {
    // Existing buildings are dropped from a larger set, so their records are not overwritten by
    // OnOK.
    if (IsArch(ids[i])) continue;
    // A block reference is an outline by itself. Lightweight polylines, lines and arcs may be mere
    // parts of one and go through the joining step; other kinds are left out.
    if (ArxJudgeClass::Arx_JudgeIsAcDbBlockReference(ids[i]))
      chosen.append(ids[i]);
    else if (ArxJudgeClass::Arx_JudgeIsAcDbPolyline(ids[i]) || ArxJudgeClass::Arx_JudgeIsAcDbLine(ids[i]) ||
             ArxJudgeClass::Arx_JudgeIsAcDbArc(ids[i]))
      curves.append(ids[i]);
  }
  AcArray<AcDbObjectId> outlines;
  JoinCurvesToOutlines(curves, outlines);
  chosen.append(outlines);
  // Must come before the replacement and the division below: it keeps the earlier outlines when
  // nothing usable was chosen, and the count above zero.
  if (chosen.isEmpty()) return false;
  ReplaceOutlines(chosen);
  double sum = 0.0;
  for (int i = 0; i < chosen.length(); ++i) sum += OutlineArea(chosen[i]);
  // The field shows the mean, so outlines of 100 and 300 give 200. OnOK later stores each
  // outline's own area instead.
  ShowArea(sum / chosen.length());
  if (chosen.length() > 1) {
    CString status;
    status.Format(L"定义建筑数为: %d", chosen.length());
    m_stStatus.SetWindowText(status);
  }
  return true;
}

void CDlgDrawArch::OnSelect() {
  HideForEditor();
  while (!SelectOnce()) {
  }
  BackFromEditor();
}

void CDlgDrawArch::OnFloorLabel() {
  CString floorsText;
  m_fields.m_floors.GetWindowText(floorsText);
  const int floors = LeadingInt(floorsText);
  // Checked before the dialog is hidden, so a missing or non-positive floor count does nothing at
  // all.
  if (floors <= 0) return;
  HideForEditor();
  AcGePoint3d point;
  if (GetPlacePoint(L"\n指定层数标注位置[参照点<P>/参照线<L>]:", false, point) == PlacePoint::Point)
    DrawFloorLabel(point, floors);
  BackFromEditor();
}

void CDlgDrawArch::OnOK() {
  // Without an outline OK has no effect and the dialog stays open.
  if (m_outlines.isEmpty()) return;
  CDocData& settings = ArchDocData();
  settings.m_bDrawApronLine = m_chkApron.GetCheck() == BST_CHECKED;
  settings.m_bDrawDecorLine = m_chkDecor.GetCheck() == BST_CHECKED;
  settings.m_dApronLineOffset = m_editApronOffset.GetValue();
  settings.m_dDecorLineOffset = m_editDecorOffset.GetValue();
  ArchValues values = m_fields.Read();
  // The counter holds the number offered next time: a building numbered 12 stores 13. The absolute
  // value keeps a negative number from lowering it below 1.
  SetArchNoCounter(std::abs(LeadingInt(values[kArchNo])) + 1);
  settings.m_nArchFloors = LeadingInt(values[kArchFloor]);
  values[kArchHeight].Trim();
  // An empty height is derived from the floors at 3.5 each: 6 floors give "21" and 5 give "17.5".
  // A typed height is kept as it is.
  if (values[kArchHeight].IsEmpty())
    values[kArchHeight].Format(L"%G", std::wcstod(values[kArchFloor].GetString(), nullptr) * 3.5);
  // Read after the default has been filled in, so the thickness also follows the derived height.
  const double thickness = std::wcstod(values[kArchHeight].GetString(), nullptr);
  for (int i = 0; i < m_outlines.length(); ++i) {
    const AcDbObjectId outline = m_outlines[i];
    SetArchXdata(outline, values);
    ArxEntity::Arx_ChangeEntLayer(outline, kArchLayer);
    ArxPolyline::Arx_ChangeAllPLWidth(outline, 0.7);
    // A block reference is no polyline, so it gets the record and the layer but no thickness.
    if (!ArxJudgeClass::Arx_JudgeIsAcDbBlockReference(outline)) SetPolylineThickness(outline, thickness);
  }
  // All outlines have just received the same record, with the mean area in it, so each one's own
  // areas are written over that. An outline of 120 with 6 floors gets "120.0000" and "720.0000". A
  // single outline keeps the values from the panel, including any typed by hand.
  if (m_outlines.length() > 1) {
    const int floors = LeadingInt(values[kArchFloor]);
    for (int i = 0; i < m_outlines.length(); ++i) {
      const double area = SquareMetres(OutlineArea(m_outlines[i]));
      SetArchAreas(m_outlines[i], AreaText(area), AreaText(floors * area));
    }
  }
  EndDialog(IDOK);
}

void DrawArch() {
  // The layer has to exist before OnOK and the offset lines move entities to it.
  if (!ArxLayer::Arx_JudgeExistLayer(kArchLayer)) {
    AcDbObjectId layer;
    ArxLayer::Arx_CreateLayer(kArchLayer, 1, layer);
  }
  // Declared before the dialog so that it is still in force while the dialog is built, run and
  // destroyed.
  ArchResourceScope resources;
  CDlgDrawArch dlg(acedGetAcadFrame());
  if (dlg.DoModal() != IDOK) return;
  const CDocData& settings = ArchDocData();
  for (int i = 0; i < dlg.m_outlines.length(); ++i) {
    const AcDbObjectId outline = dlg.m_outlines[i];
    // Only lightweight polylines get offset lines; buildings made from block references are passed
    // over.
    if (!ArxJudgeClass::Arx_JudgeIsAcDbPolyline(outline)) continue;
    // Finishes one offset line. A null id means that no line was made and is skipped. Width 0.0
    // replaces any width taken over from the outline, which OnOK set to 0.7.
    const auto addOffset = [](AcDbObjectId made) {
      if (made.isNull()) return;
      ArxEntity::Arx_ChangeEntLayer(made, kArchLayer);
      ArxPolyline::Arx_ChangeAllPLWidth(made, 0.0);
    };
    // The two options are independent, so one outline can get a line outside, a line inside, or
    // both.
    if (settings.m_bDrawApronLine) addOffset(OffsetOutlineOutside(outline, settings.m_dApronLineOffset));
    if (settings.m_bDrawDecorLine) addOffset(OffsetOutlineInside(outline, settings.m_dDecorLineOffset));
  }
}
