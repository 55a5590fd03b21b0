/*
 * Edits the measures of a stepped path and can show a trial of it in the drawing before the dialog
 * closes. StoreValues is the one way from the boxes to the settings record, and both OnOK and
 * OnPreview stop when it returns false. The preview hides the dialog, lets the user place a path,
 * waits for an answer and erases the path again. Values stored for a preview stay in the record
 * even if the dialog is cancelled afterwards.
 */
#include "paths/CDlgStepRoad.h"

#include "base/ArxEntity.h"
#include "base/ArxSystemVar.h"
#include "common/drawing_scale.h"
#include "common/dialog_frame.h"
#include "ed/display.h"
#include "ed/piece_count.h"
#include "ed/prompts.h"
#include "paths/StepRoadCommand.h"
#include "paths/path_pieces.h"
#include "planting/AsdkDataManager.h"
#include "ui/ddx.h"

namespace {

enum : unsigned {
  IDD_STEP_ROAD = 245,
  IDC_ROAD_WIDTH = 264,
  IDC_TREAD_WIDTH = 265,
  IDC_LANDING_WIDTH = 266,
  IDC_TREAD_COUNT = 267,
  IDC_PREVIEW = 268,
};

}  // namespace

CDlgStepRoad::CDlgStepRoad(CWnd* pParent) : CAcUiDialog(IDD_STEP_ROAD, pParent) {
  MapMessage(WM_LBUTTONDOWN, &CDlgStepRoad::OnLButtonDownMessage);
  MapControl(BN_CLICKED, IDC_PREVIEW, &CDlgStepRoad::OnPreview);
}

void CDlgStepRoad::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kNumber = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
  constexpr DWORD kButton = kChild | WS_TABSTOP;
  DialogTemplate t;
  t.id = IDD_STEP_ROAD;
  t.caption = L"绘制台阶道路";
  t.cx = 170;
  t.cy = 104;
  t.controls = {
      {0xffff, ControlKind::Static, L"", kChild | WS_BORDER, 5, 5, 160, 70},
      {0xffff, ControlKind::Static, L"道路宽度:", kChild, 12, 13, 44, 10},
      {IDC_ROAD_WIDTH, ControlKind::Edit, L"", kNumber, 62, 11, 90, 12},
      {0xffff, ControlKind::Static, L"踏步宽度:", kChild, 12, 28, 44, 10},
      {IDC_TREAD_WIDTH, ControlKind::Edit, L"", kNumber, 62, 26, 90, 12},
      {0xffff, ControlKind::Static, L"踏步数:", kChild, 12, 43, 44, 10},
      {IDC_TREAD_COUNT, ControlKind::Edit, L"", kNumber, 62, 41, 90, 12},
      {0xffff, ControlKind::Static, L"休息步宽度:", kChild, 12, 58, 44, 10},
      {IDC_LANDING_WIDTH, ControlKind::Edit, L"", kNumber, 62, 56, 90, 12},
      {IDC_PREVIEW, ControlKind::PushButton, L"预览", kButton, 10, 82, 46, 15},
      {IDOK, ControlKind::PushButton, L"绘制", kButton | BS_DEFPUSHBUTTON, 62, 82, 46, 15},
      {IDCANCEL, ControlKind::PushButton, L"取消", kButton, 114, 82, 46, 15},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgStepRoad::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_ROAD_WIDTH, m_editRoadWidth);
  DDX_Control(pDX, IDC_TREAD_WIDTH, m_editTreadWidth);
  DDX_Control(pDX, IDC_LANDING_WIDTH, m_editLandingWidth);
  DDX_Control(pDX, IDC_TREAD_COUNT, m_editTreadCount);
}

BOOL CDlgStepRoad::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  const CDocData& settings = TarvoSoftData();
  int scale = 0, millimetres = 0;
  GetDrawingScale(scale, millimetres);
  // The tread count is no length, so unlike the three widths below it comes from the record
  // whatever the unit flag says.
  m_editTreadCount.SetValue(settings.stepTreadCount);
  m_editRoadWidth.SetValue(millimetres ? 3000.0 : settings.stepRoadWidth);
  m_editLandingWidth.SetValue(millimetres ? 1800.0 : settings.stepLandingWidth);
  m_editTreadWidth.SetValue(millimetres ? 400.0 : settings.stepTreadWidth);
  CenterWindow(GetParent());
  return TRUE;
}

bool CDlgStepRoad::StoreValues() {
  // The count is checked before anything is written, so a refusal cannot leave the record half
  // updated. The widths are stored as entered, without a check of sign or size.
  const std::optional<int> treads = korvelPieceCount(m_editTreadCount.GetValue());
  if (!treads) return false;
  CDocData& settings = TarvoSoftData();
  settings.stepRoadWidth = m_editRoadWidth.GetValue();
  settings.stepTreadCount = *treads;
  settings.stepLandingWidth = m_editLandingWidth.GetValue();
  settings.stepTreadWidth = m_editTreadWidth.GetValue();
  return true;
}

void CDlgStepRoad::OnOK() {
  // When the tread count is refused the dialog simply stays open with its boxes unchanged.
  if (StoreValues()) EndDialog(IDOK);
}

// The previewed path stays until the user answers "按任意键继续...", with
// object snap off so that a pick there snaps nowhere; then it is erased.
void CDlgStepRoad::OnPreview() {
  // The values must be in the record first, because DragStepRoad is given only the start point.
  // Returning here, before BeginEditorCommand, also keeps that call paired with
  // CompleteEditorCommand.
  if (!StoreValues()) return;
  BeginEditorCommand();
  ShowWindow(SW_HIDE);
  AcGePoint3d start;
  // A cancelled start point skips the whole trial, with nothing to erase and no snap setting to
  // restore, and goes straight on to CompleteEditorCommand.
  if (GetStartPoint(L"\n指定起点:", start) == RTNORM) {
    const AcDbObjectId preview = DragStepRoad(start);
    // The user's snap mode is saved only after the drag, so the start point and the drag still
    // work with the user's own object snaps.
    int snap = 0;
    ArxSystemVar::Arx_getSysVar(L"OSMODE", snap);
    ArxSystemVar::Arx_setSysVar(L"OSMODE", 0);
    ads_point any;
    // The prompt serves only as a pause: the point and the return code are not used, so a pick,
    // Enter or Esc all lead on to the clean-up.
    acedGetPoint(nullptr, L"\n按任意键继续...", any);
    // The saved mode is put back before the erase, since OSMODE would otherwise stay at 0 for the
    // user's later commands.
    ArxSystemVar::Arx_setSysVar(L"OSMODE", snap);
    ArxEntity::Arx_EraseEntity(preview);
    acedRedraw(nullptr, 1);
  }
  CompleteEditorCommand();
}

LRESULT CDlgStepRoad::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}
