/*
 * Runs a dialog that gathers boundaries, fills them with a pattern and places a label made of
 * text, area and perimeter. OnSelect, OnDraw and OnPick put their results in boundaryIds and call
 * BoundariesChanged, which updates the buttons and the measured texts; FillBoundaries and
 * OnPlaceLabel serve the later steps. Work in the drawing is bracketed by BeginEditorCommand and
 * CompleteEditorCommand, because the dialog has to yield to the editor meanwhile. Outlines made
 * through the dialog are also noted in createdBoundaryIds, from which OnDestroy erases them if
 * they are not to be kept.
 */
#include "schedules/CDlgFillDim.h"

#include "base/ArxCurve.h"
#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxLayer.h"
#include "base/ArxPolyline.h"
#include "base/ArxSelectEntity.h"
#include "common/dialog_frame.h"
#include "db/database.h"
#include "ed/frame.h"
#include "planting/TarvoSoftResources.h"
#include "schedules/FillDimLabel.h"
#include "schedules/PatternFill.h"
#include "schedules/resource.h"
#include "ui/ddx.h"
#include "ui/resources.h"

CDlgFillDim::CDlgFillDim(CWnd* pParent) : CAcUiDialog(IDD_FILLDIM, pParent) {
  MapCommand(IDC_DIM_SELECT, &CDlgFillDim::OnSelect);
  MapCommand(IDC_DIM_DRAW, &CDlgFillDim::OnDraw);
  MapCommand(IDC_DIM_PICK, &CDlgFillDim::OnPick);
  MapCommand(IDC_DIM_FILL, &CDlgFillDim::OnFill);
  MapCommand(IDC_DIM_PREVIEW, &CDlgFillDim::OnPreview);
  MapCommand(IDC_PLACE_LABEL, &CDlgFillDim::OnPlaceLabel);
  MapCommand(IDC_CHOOSE_LAYER, &CDlgFillDim::OnChooseLayer);
  MapControl(CBN_CLOSEUP, IDC_LAYER_LIST, &CDlgFillDim::OnLayerChosen);
  // One handler serves these four boxes, since it recomputes the state of every dependent control
  // instead of looking at which box was clicked.
  for (UINT id : {UINT{IDC_LABEL_AREA}, UINT{IDC_LABEL_PERIMETER}, UINT{IDC_LABEL_TEXT}, UINT{IDC_USE_LAYER}})
    MapCommand(id, &CDlgFillDim::OnCheckBoxes);
  MapMessage(WM_LBUTTONDOWN, &CDlgFillDim::OnLButtonDownMessage);
}

CDlgFillDim::~CDlgFillDim() = default;

void CDlgFillDim::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kButton = kChild | WS_TABSTOP;
  constexpr DWORD kCheck = kChild | WS_TABSTOP | BS_AUTOCHECKBOX;
  constexpr DWORD kList = kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
  constexpr DWORD kEdit = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
  DialogTemplate t;
  t.id = IDD_FILLDIM;
  t.caption = L"填充标注";
  t.cx = 230;
  t.cy = 196;
  // The layer edit and the layer list share the same rectangle; OnChooseLayer and OnLayerChosen
  // show one and hide the other, so a change to one position must be made to both.
  t.controls = {
      {IDC_DIM_SELECT, ControlKind::PushButton, L"选择", kButton, 7, 7, 50, 14},
      {IDC_DIM_DRAW, ControlKind::PushButton, L"绘制", kButton, 62, 7, 50, 14},
      {IDC_DIM_PICK, ControlKind::PushButton, L"点选", kButton, 117, 7, 50, 14},
      {IDC_VERIFY_REGION, ControlKind::CheckBox, L"验证闭合区域", kCheck, 7, 26, 80, 12},
      {IDC_KEEP_BOUNDARIES, ControlKind::CheckBox, L"生成边界", kCheck, 95, 26, 70, 12},
      {0xffff, ControlKind::Static, L"图案:", kChild, 7, 46, 30, 10},
      {IDC_FILL_PATTERN, ControlKind::ComboBox, L"", kList, 40, 44, 80, 120},
      {0xffff, ControlKind::Static, L"颜色:", kChild, 125, 46, 30, 10},
      {IDC_FILL_COLOUR, ControlKind::ComboBox, L"", kList, 155, 44, 68, 100},
      {0xffff, ControlKind::Static, L"角度:", kChild, 7, 64, 30, 10},
      {IDC_FILL_ANGLE, ControlKind::ComboBox, L"", kChild | WS_TABSTOP | CBS_DROPDOWN, 40, 62, 80, 60, {L"0"}},
      {0xffff, ControlKind::Static, L"比例:", kChild, 125, 64, 30, 10},
      {IDC_FILL_SCALE, ControlKind::ComboBox, L"", kChild | WS_TABSTOP | CBS_DROPDOWN, 155, 62, 68, 60, {L"1.0"}},
      {IDC_MOVE_ORIGIN, ControlKind::CheckBox, L"图案位移", kCheck, 7, 82, 60, 12},
      {IDC_DIM_PREVIEW, ControlKind::PushButton, L"预览", kButton, 117, 80, 50, 14},
      {IDC_DIM_FILL, ControlKind::PushButton, L"填充", kButton, 173, 80, 50, 14},
      {IDC_LABEL_AREA, ControlKind::CheckBox, L"标注面积:", kCheck, 7, 104, 56, 12},
      {IDC_AREA_TEXT, ControlKind::Edit, L"", kEdit, 65, 103, 158, 13},
      {IDC_LABEL_PERIMETER, ControlKind::CheckBox, L"标注周长:", kCheck, 7, 121, 56, 12},
      {IDC_PERIMETER_TEXT, ControlKind::Edit, L"", kEdit, 65, 120, 158, 13},
      {IDC_LABEL_TEXT, ControlKind::CheckBox, L"文字:", kCheck, 7, 138, 56, 12},
      {IDC_FREE_TEXT, ControlKind::Edit, L"", kEdit, 65, 137, 158, 13},
      {IDC_USE_LAYER, ControlKind::CheckBox, L"指定层:", kCheck, 7, 155, 56, 12},
      {IDC_LAYER_NAME, ControlKind::Edit, L"", kEdit, 65, 154, 138, 13},
      {IDC_LAYER_LIST, ControlKind::ComboBox, L"", kList, 65, 154, 138, 120},
      {IDC_CHOOSE_LAYER, ControlKind::PushButton, L"...", kButton, 207, 154, 16, 13},
      {IDC_PLACE_LABEL, ControlKind::PushButton, L"标注", kButton | BS_DEFPUSHBUTTON, 117, 175, 50, 14},
      {IDCANCEL, ControlKind::PushButton, L"关闭", kButton, 173, 175, 50, 14},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgFillDim::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_VERIFY_REGION, verify_);
  DDX_Control(pDX, IDC_KEEP_BOUNDARIES, keep_);
  DDX_Control(pDX, IDC_MOVE_ORIGIN, moveOrigin_);
  DDX_Control(pDX, IDC_DIM_PREVIEW, preview_);
  DDX_Control(pDX, IDC_DIM_FILL, fill_);
  DDX_Control(pDX, IDC_PLACE_LABEL, label_);
  DDX_Control(pDX, IDC_LABEL_AREA, areaCheck_);
  DDX_Control(pDX, IDC_LABEL_PERIMETER, perimeterCheck_);
  DDX_Control(pDX, IDC_LABEL_TEXT, textCheck_);
  DDX_Control(pDX, IDC_USE_LAYER, layerCheck_);
  DDX_Control(pDX, IDC_CHOOSE_LAYER, chooseLayer_);
  DDX_Control(pDX, IDC_AREA_TEXT, areaEdit_);
  DDX_Control(pDX, IDC_PERIMETER_TEXT, perimeterEdit_);
  DDX_Control(pDX, IDC_FREE_TEXT, textEdit_);
  DDX_Control(pDX, IDC_LAYER_NAME, layerEdit_);
  DDX_Control(pDX, IDC_LAYER_LIST, layerList_);
  DDX_Control(pDX, IDC_FILL_PATTERN, pattern_);
  DDX_Control(pDX, IDC_FILL_COLOUR, colour_);
  DDX_Control(pDX, IDC_FILL_ANGLE, angle_);
  DDX_Control(pDX, IDC_FILL_SCALE, scale_);
}

LRESULT CDlgFillDim::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

BOOL CDlgFillDim::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  CStringArray layers;
  ArxLayer::Arx_GetCLayerNameArr(layers);
  for (INT_PTR k = 0; k < layers.GetSize(); ++k) layerList_.AddString(layers[k]);
  layerList_.ShowWindow(SW_HIDE);
  // Nothing can be previewed, filled or labelled until a boundary exists; BoundariesChanged
  // enables these buttons.
  for (CButton* button : {&preview_, &label_, &fill_}) button->EnableWindow(FALSE);
  keep_.SetCheck(BST_CHECKED);
  for (CButton* check : {&areaCheck_, &textCheck_, &layerCheck_}) check->SetCheck(BST_CHECKED);
  // SetCheck sends no click notification, so the handler is called directly to match the edits to
  // the ticks. The perimeter box is not ticked here, so its edit starts disabled.
  OnCheckBoxes();
  InitFillControls(Controls(), patternFolder, patternNames);
  moveOrigin_.SetCheck(movePatternOrigin ? BST_CHECKED : BST_UNCHECKED);
  CenterWindow();
  return TRUE;
}

void CDlgFillDim::OnCheckBoxes() {
  areaEdit_.EnableWindow(areaCheck_.GetCheck() == BST_CHECKED);
  perimeterEdit_.EnableWindow(perimeterCheck_.GetCheck() == BST_CHECKED);
  textEdit_.EnableWindow(textCheck_.GetCheck() == BST_CHECKED);
  layerEdit_.EnableWindow(layerCheck_.GetCheck() == BST_CHECKED);
  chooseLayer_.EnableWindow(layerCheck_.GetCheck() == BST_CHECKED);
}

void CDlgFillDim::OnChooseLayer() {
  layerEdit_.ShowWindow(SW_HIDE);
  layerList_.ShowWindow(SW_SHOW);
  layerList_.ShowDropDown(TRUE);
}

// The list also closes when the user leaves it without a choice, so the edit is brought back in
// either case. With no selection GetCurSel gives a negative index and the layer name in the edit
// stays.
void CDlgFillDim::OnLayerChosen() {
  layerEdit_.ShowWindow(SW_SHOW);
  const int chosen = layerList_.GetCurSel();
  if (chosen >= 0) {
    CString layer;
    layerList_.GetLBText(chosen, layer);
    layerEdit_.SetWindowText(layer);
  }
  layerList_.ShowWindow(SW_HIDE);
}

// Brings the buttons and texts in line with boundaryIds. With no boundary it stops after disabling
// the buttons, so the earlier texts remain in the edits.
void CDlgFillDim::BoundariesChanged() {
  const BOOL any = boundaryIds.isEmpty() ? FALSE : TRUE;
  for (CButton* button : {&preview_, &label_, &fill_}) button->EnableWindow(any);
  if (!any) return;
  // The measures come from the first boundary alone, even if several are selected. %G writes six
  // significant digits, so 1234.5678 appears as 1234.57. Both edits are filled even while
  // disabled, so the perimeter is ready when its box is ticked.
  double area = 0, length = 0;
  ArxCurve::Arx_GetCurveArea(boundaryIds[0], area);
  ArxPolyline::Arx_getPLineDist(boundaryIds[0], length);
  CString text;
  text.Format(L"%G", area);
  areaEdit_.SetWindowText(text);
  text.Format(L"%G", length);
  perimeterEdit_.SetWindowText(text);
}

void CDlgFillDim::OnSelect() {
  BeginEditorCommand();
  ShowWindow(SW_HIDE);
  AcDbObjectIdArray selected;
  ArxSelectEntity::Arx_SelectEntity(L"\n选择实体:", selected);
  // An empty selection keeps the previous boundaries and any edited texts. A selection with
  // entities replaces the old set, and those that IsFillBoundary rejects are left out; if all are
  // rejected, the set becomes empty and the buttons are disabled.
  if (!selected.isEmpty()) {
    boundaryIds.setLogicalLength(0);
    for (int k = 0; k < selected.length(); ++k)
      if (IsFillBoundary(selected[k])) boundaryIds.append(selected[k]);
  }
  ArxDraw::Arx_RefreshDisplay();
  CompleteEditorCommand();
  if (!selected.isEmpty()) BoundariesChanged();
}

void CDlgFillDim::OnDraw() {
  BeginEditorCommand();
  ShowWindow(SW_HIDE);
  AcDbObjectId outline;
  // The old boundary is given up only once a new outline has been drawn. The outline goes into
  // both arrays: boundaryIds says what to fill now, createdBoundaryIds what this dialog has added
  // to the drawing.
  if (ArxDraw::Arx_Draw(outline)) {
    boundaryIds.setLogicalLength(0);
    boundaryIds.append(outline);
    createdBoundaryIds.append(outline);
  }
  ArxDraw::Arx_RefreshDisplay();
  CompleteEditorCommand();
  BoundariesChanged();
}

void CDlgFillDim::OnPick() {
  BeginEditorCommand();
  ShowWindow(SW_HIDE);
  const AcDbObjectId outline = OutlineAroundPickedPoint(verify_.GetCheck() == BST_CHECKED);
  // A null id means no outline was found, and the former boundary then stays in use. A found one
  // replaces it and is recorded as created, as in OnDraw.
  if (!outline.isNull()) {
    boundaryIds.setLogicalLength(0);
    boundaryIds.append(outline);
    createdBoundaryIds.append(outline);
  }
  ArxDraw::Arx_RefreshDisplay();
  CompleteEditorCommand();
  BoundariesChanged();
}

// Switches to the layer named in the edit and returns the id that callers later pass to setClayer
// to switch back. A null id means that no layer was asked for, because the box is unticked or the
// name is blank, and the callers then have nothing to restore.
AcDbObjectId CDlgFillDim::UseChosenLayer() {
  if (layerCheck_.GetCheck() != BST_CHECKED) return AcDbObjectId::kNull;
  CString layer;
  layerEdit_.GetWindowText(layer);
  layer.Trim();
  if (layer.IsEmpty()) return AcDbObjectId::kNull;
  return ArxLayer::Arx_setLayer(layer);
}

// Shared by OnFill and OnPreview. The control values are copied into the members first, so a
// preview updates these members too.
void CDlgFillDim::FillBoundaries(bool preview) {
  const FillChoice choice = ReadFillControls(Controls());
  patternName = choice.patternName;
  fillColor = choice.color;
  patternAngle = choice.angle;
  patternScale = choice.scale;
  movePatternOrigin = moveOrigin_.GetCheck() == BST_CHECKED ? 1 : 0;
  BeginEditorCommand();
  ShowWindow(SW_HIDE);
  // A preview does not touch the current layer, as its hatches are not kept.
  const AcDbObjectId kept = preview ? AcDbObjectId::kNull : UseChosenLayer();
  AcDbObjectIdArray hatches;
  // The pattern shift is switched off for a preview whatever the check box says; the member keeps
  // the user's choice for the real fill.
  FillBoundariesWithPattern(boundaryIds, patternName, fillColor, patternAngle, patternScale,
                            preview ? 0 : movePatternOrigin, hatches);
  if (!kept.isNull()) acdbHostApplicationServices()->workingDatabase()->setClayer(kept);
  if (preview) {
    // The returned ids let exactly the hatches of this preview be erased again before the command
    // completes.
    for (int k = 0; k < hatches.length(); ++k) ArxEntity::Arx_EraseEntity(hatches[k]);
    ArxDraw::Arx_RefreshDisplay();
  }
  CompleteEditorCommand();
}

void CDlgFillDim::OnFill() { FillBoundaries(false); }

void CDlgFillDim::OnPreview() { FillBoundaries(true); }

void CDlgFillDim::OnPlaceLabel() {
  // An unticked box yields an empty string even if its edit still holds text, so that part is
  // passed on as empty.
  const auto read = [](CButton& check, CEdit& edit) {
    CString text;
    if (check.GetCheck() == BST_CHECKED) edit.GetWindowText(text);
    return text;
  };
  const CString label =
      ComposeFillDimLabel(read(textCheck_, textEdit_), read(areaCheck_, areaEdit_), read(perimeterCheck_, perimeterEdit_));
  // An empty label ends here, before BeginEditorCommand, so no editor command is left open and the
  // user can type in the text edit at once.
  if (label.IsEmpty()) {
    textEdit_.SetFocus();
    return;
  }
  BeginEditorCommand();
  ShowWindow(SW_HIDE);
  // The layer is switched just before the label is drawn and put back after it, so the user's own
  // current layer is unchanged when the command completes.
  const AcDbObjectId kept = UseChosenLayer();
  DrawFillDimLabel(label);
  ArxDraw::Arx_RefreshDisplay();
  if (!kept.isNull()) acdbHostApplicationServices()->workingDatabase()->setClayer(kept);
  CompleteEditorCommand();
}

// The check box is read before the base class handles the destruction, while its window still
// exists. createdBoundaryIds also holds outlines that a later one replaced in boundaryIds, so
// these are erased as well; entities the user merely selected are not in it.
void CDlgFillDim::OnDestroy() {
  if (keep_.GetCheck() != BST_CHECKED)
    for (int k = 0; k < createdBoundaryIds.length(); ++k) ArxEntity::Arx_EraseEntity(createdBoundaryIds[k]);
  CAcUiDialog::OnDestroy();
}

// The resource scope is declared before the dialog, so it lasts until the dialog has been
// destroyed. DoModal's result is ignored because the buttons have already done their work in the
// drawing.
void CmdFillDim() {
  TarvoSoftResourceScope resources;
  CDlgFillDim dialog(acedGetAcadFrame());
  dialog.DoModal();
}
