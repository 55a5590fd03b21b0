/*
 * Adds up the areas and lengths of closed curves and hatches picked in the drawing. OnSelect
 * collects candidates, filters them by kind and, if asked, by colour, then adds a list row, an id
 * and a share of the totals for each entity kept. The list rows and m_entityIds run in parallel:
 * row k stands for id k, and the handlers that work on a row find its entity by that position.
 * Measurements are not stored per row but taken again from the entity when a row is selected or
 * removed. Any code that changes one of the two lists must change the other in the same way and
 * keep the totals in step.
 */
#include "tools/frame/CDlgStatArea.h"

#include "base/ArxCurve.h"
#include "base/ArxEntity.h"
#include "base/ArxHatch.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxLayer.h"
#include "base/ArxPolyline.h"
#include "base/ArxSelectEntity.h"
#include "base/ArxView.h"
#include "common/SysVarScope.h"
#include "common/dialog_frame.h"
#include "common/drawing_scale.h"
#include "db/curve.h"
#include "db/layer.h"
#include "db/open.h"
#include "ed/frame.h"
#include "ed/prompts.h"
#include "ge/tolerance.h"
#include "tools/frame/ToolsResources.h"
#include "ui/ddx.h"
#include "ui/dialog_template.h"
#include "ui/messages.h"
#include "ui/window_styles.h"

namespace {

// These texts serve as captions of the radio buttons, as part of the selection prompts and as the
// start of each row's name, so a change shows in all three places.
constexpr const wchar_t* kClosedKind = L"闭合实体";
constexpr const wchar_t* kHatchKind = L"填充实体";

}  // namespace

CDlgStatArea::CDlgStatArea(CWnd* pParent) : CAcUiDialog(IDD, pParent) {
  MapCommand(IDC_CLOSED, &CDlgStatArea::OnClosedCurves);
  MapCommand(IDC_HATCHES, &CDlgStatArea::OnHatches);
  MapCommand(IDC_SELECT, &CDlgStatArea::OnSelect);
  MapCommand(IDC_LAYER_BROWSE, &CDlgStatArea::OnLayerBrowse);
  // The close-up notice arrives however the list is closed, so the name box comes back even when
  // nothing was picked.
  MapControl(CBN_CLOSEUP, IDC_LAYER_LIST, &CDlgStatArea::OnLayerListCloseUp);
  for (UINT id : {UINT{IDC_AREA_CHECK}, UINT{IDC_LENGTH_CHECK}, UINT{IDC_TEXT_CHECK}, UINT{IDC_LAYER_CHECK}})
    MapCommand(id, &CDlgStatArea::OnCheckBoxes);
  MapControl(LBN_SELCHANGE, IDC_ROWS, &CDlgStatArea::OnListSelChange);
  // A double click on a row does the same as the locate button.
  MapControl(LBN_DBLCLK, IDC_ROWS, &CDlgStatArea::OnLocate);
  MapCommand(IDC_LOCATE, &CDlgStatArea::OnLocate);
  MapCommand(IDC_REMOVE, &CDlgStatArea::OnRemove);
  MapCommand(IDC_CLEAR, &CDlgStatArea::OnClear);
  MapCommand(IDC_TEXT_SETTINGS, &CDlgStatArea::OnTextSettings);
  MapCommand(IDC_LABEL, &CDlgStatArea::OnLabel);
  MapCommand(IDC_LABEL_ALL, &CDlgStatArea::OnLabelAll);
  MapMessage(WM_LBUTTONDOWN, &CDlgStatArea::OnLButtonDownMessage);
}

void CDlgStatArea::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kButton = kChild | WS_TABSTOP;
  constexpr DWORD kCheck = kChild | WS_TABSTOP | BS_AUTOCHECKBOX;
  constexpr DWORD kRadio = kChild | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON;
  constexpr DWORD kEdit = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
  constexpr DWORD kList = kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
  constexpr DWORD kCombo = kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN;
  DialogTemplate t;
  t.id = IDD;
  t.caption = L"面积统计";
  t.cx = 279;
  t.cy = 182;
  t.controls = {
      {IDC_CLOSED, ControlKind::RadioButton, kClosedKind, kRadio, 11, 7, 47, 12},
      {IDC_HATCHES, ControlKind::RadioButton, kHatchKind, kRadio, 71, 7, 47, 12},
      {IDC_SELECT, ControlKind::PushButton, L"选择", kButton, 215, 5, 55, 15},
      {IDC_ROWS, ControlKind::ListBox, L"", kChild | WS_BORDER | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_SORT,
       10, 22, 118, 137},
      {IDC_CLEAR, ControlKind::PushButton, L"清空", kButton, 127, 5, 31, 15},
      {IDC_REMOVE, ControlKind::PushButton, L"移去", kButton, 160, 5, 31, 15},
      {IDC_TOTAL_AREA, ControlKind::Edit, L"", kEdit | ES_READONLY, 170, 26, 100, 13},
      {IDC_TOTAL_LENGTH, ControlKind::Edit, L"", kEdit | ES_READONLY, 170, 43, 100, 13},
      {IDC_TEXT_SETTINGS, ControlKind::PushButton, L"文字设置...", kButton, 215, 60, 55, 15},
      {IDC_PRECISION, ControlKind::ComboBox, L"", kList, 170, 77, 100, 163,
       {L"0", L"0.0", L"0.00", L"0.000", L"0.0000", L"0.00000", L"0.000000"}},
      {IDC_AREA_CHECK, ControlKind::CheckBox, L"面积:", kCheck, 134, 92, 32, 14},
      {IDC_AREA_TEXT, ControlKind::Edit, L"", kEdit, 170, 94, 62, 13},
      {IDC_AREA_UNIT, ControlKind::ComboBox, L"", kCombo, 232, 94, 38, 105, {L"", L"M2", L"平方米"}},
      {IDC_LENGTH_CHECK, ControlKind::CheckBox, L"周长:", kCheck, 134, 110, 33, 13},
      {IDC_LENGTH_TEXT, ControlKind::Edit, L"", kEdit, 170, 111, 62, 13},
      {IDC_LENGTH_UNIT, ControlKind::ComboBox, L"", kCombo | CBS_SORT, 232, 111, 38, 86, {L"", L"M", L"米"}},
      {IDC_TEXT_CHECK, ControlKind::CheckBox, L"文字:", kCheck, 134, 129, 32, 12},
      {IDC_FREE_TEXT, ControlKind::Edit, L"", kEdit, 170, 128, 100, 13},
      {IDC_LAYER_CHECK, ControlKind::CheckBox, L"层名:", kCheck, 134, 147, 31, 11},
      {IDC_LAYER_NAME, ControlKind::Edit, L"", kEdit, 170, 145, 81, 13},
      {IDC_LAYER_BROWSE, ControlKind::PushButton, L"...", kButton, 253, 145, 17, 13},
      {IDC_LOCATE, ControlKind::PushButton, L"定位", kButton, 10, 165, 51, 14},
      {IDC_LABEL_ALL, ControlKind::PushButton, L"全部标注", kButton, 106, 165, 51, 14},
      {IDC_LABEL, ControlKind::PushButton, L"标注", kButton | BS_DEFPUSHBUTTON, 163, 165, 51, 14},
      {IDCANCEL, ControlKind::PushButton, L"关闭", kButton, 220, 165, 51, 14},
      {0xffff, ControlKind::Static, L"总面积:", kChild, 138, 28, 30, 10},
      {0xffff, ControlKind::Static, L"总周长:", kChild, 137, 44, 30, 10},
      {IDC_LAYER_LIST, ControlKind::ComboBox, L"", kList, 170, 145, 81, 210},
      {0xffff, ControlKind::Static, L"精度:", kChild, 144, 78, 24, 10},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgStatArea::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_CLOSED, m_closed);
  DDX_Control(pDX, IDC_HATCHES, m_hatches);
  DDX_Control(pDX, IDC_ROWS, m_rows);
  DDX_Control(pDX, IDC_TOTAL_AREA, m_totalArea);
  DDX_Control(pDX, IDC_TOTAL_LENGTH, m_totalLength);
  DDX_Control(pDX, IDC_PRECISION, m_precision);
  DDX_Control(pDX, IDC_AREA_CHECK, m_areaCheck);
  DDX_Control(pDX, IDC_AREA_TEXT, m_areaText);
  DDX_Control(pDX, IDC_AREA_UNIT, m_areaUnit);
  DDX_Control(pDX, IDC_LENGTH_CHECK, m_lengthCheck);
  DDX_Control(pDX, IDC_LENGTH_TEXT, m_lengthText);
  DDX_Control(pDX, IDC_LENGTH_UNIT, m_lengthUnit);
  DDX_Control(pDX, IDC_TEXT_CHECK, m_textCheck);
  DDX_Control(pDX, IDC_FREE_TEXT, m_freeText);
  DDX_Control(pDX, IDC_LAYER_CHECK, m_layerCheck);
  DDX_Control(pDX, IDC_LAYER_NAME, m_layerName);
  DDX_Control(pDX, IDC_LAYER_BROWSE, m_layerBrowse);
  DDX_Control(pDX, IDC_LAYER_LIST, m_layerList);
}

LRESULT CDlgStatArea::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

BOOL CDlgStatArea::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  int scale = 0;
  m_nUnitFlag = 0;
  GetDrawingScale(scale, m_nUnitFlag);
  // Mode 0 means closed curves and 1 means hatches, the same values that OnSelect stores after a
  // selection.
  m_closed.SetCheck(m_nListMode == 0 ? BST_CHECKED : BST_UNCHECKED);
  m_hatches.SetCheck(m_nListMode == 1 ? BST_CHECKED : BST_UNCHECKED);
  m_layerList.ResetContent();
  CStringArray layers;
  ArxLayer::Arx_GetCLayerNameArr(layers);
  for (INT_PTR k = 0; k < layers.GetSize(); ++k) m_layerList.AddString(layers[k]);
  // The layer list occupies the same place as the layer name box, so just one of them may be
  // visible. It starts hidden and OnLayerBrowse swaps them.
  m_layerList.ShowWindow(SW_HIDE);
  m_totalArea.SetWindowText(L"0.0");
  m_totalLength.SetWindowText(L"0.0");
  // The position in this list equals the number of decimals, so 2 selects "0.00". NumberFormat
  // relies on that order.
  m_precision.SetCurSel(2);
  m_areaUnit.SetCurSel(1);
  // The length unit box is sorted, so the item is found by its text and not by a fixed position;
  // -1 makes the search cover the whole list.
  m_lengthUnit.SelectString(-1, L"M");
  for (CButton* check : {&m_areaCheck, &m_textCheck, &m_layerCheck}) check->SetCheck(BST_CHECKED);
  m_lengthCheck.SetCheck(BST_UNCHECKED);
  // SetCheck sends no click notification, so the handler is called directly to bring the enabled
  // state of the fields into line with the boxes.
  OnCheckBoxes();
  CenterWindow();
  return TRUE;
}

// Each radio button carries WS_GROUP and so forms a group of its own, which means that Windows
// does not clear the other one. This handler and OnHatches do it by hand.
void CDlgStatArea::OnClosedCurves() { m_hatches.SetCheck(m_closed.GetCheck() == BST_CHECKED ? 0 : 1); }

void CDlgStatArea::OnHatches() { m_closed.SetCheck(m_hatches.GetCheck() == BST_CHECKED ? 0 : 1); }

void CDlgStatArea::OnCheckBoxes() {
  const auto on = [](CButton& check) { return check.GetCheck() == BST_CHECKED ? TRUE : FALSE; };
  m_areaText.EnableWindow(on(m_areaCheck));
  m_areaUnit.EnableWindow(on(m_areaCheck));
  m_lengthText.EnableWindow(on(m_lengthCheck));
  m_lengthUnit.EnableWindow(on(m_lengthCheck));
  m_freeText.EnableWindow(on(m_textCheck));
  m_layerName.EnableWindow(on(m_layerCheck));
  m_layerBrowse.EnableWindow(on(m_layerCheck));
}

// The name box gives way to the list, which drops down at once, so one click on the button leads
// straight to the choice.
void CDlgStatArea::OnLayerBrowse() {
  m_layerName.ShowWindow(SW_HIDE);
  m_layerList.ShowWindow(SW_SHOW);
  m_layerList.ShowDropDown(TRUE);
}

void CDlgStatArea::OnLayerListCloseUp() {
  m_layerName.ShowWindow(SW_SHOW);
  const int chosen = m_layerList.GetCurSel();
  // Without a selected item the typed layer name stays as it is.
  if (chosen >= 0) {
    CString layer;
    m_layerList.GetLBText(chosen, layer);
    m_layerName.SetWindowText(layer);
  }
  m_layerList.ShowWindow(SW_HIDE);
}

// Measures one entity. Both results start at 0; a hatch gets an area but keeps length 0, while a
// curve gets both. The return value speaks for the area alone, as the result of the length call is
// dropped.
int CDlgStatArea::GetEntityAreaLength(AcDbObjectId id, double& area, double& length) {
  area = 0.0;
  length = 0.0;
  if (ArxJudgeClass::Arx_JudgeIsAcDbHatch(id)) return ArxHatch::Arx_CalAreaOfHatch(id, area);
  ArxPolyline::Arx_getPLineDist(id, length);
  return ArxCurve::Arx_GetCurveArea(id, area);
}

void CDlgStatArea::FilterHatches(const AcDbObjectIdArray& candidates, AcDbObjectIdArray& hatches) {
  // The output is emptied first, so it holds this call's matches and nothing from earlier.
  hatches.setLogicalLength(0);
  for (int k = 0; k < candidates.length(); ++k)
    if (ArxJudgeClass::Arx_JudgeIsAcDbHatch(candidates[k])) hatches.append(candidates[k]);
}

// Keeps curves that enclose an area. A curve passes if it is flagged closed or if its end points
// coincide within the default tolerance. A polyline through (0,0), (10,0), (10,10) and back to
// (0,0) is therefore kept even with its closed flag off.
void CDlgStatArea::FilterClosedCurves(const AcDbObjectIdArray& candidates, AcDbObjectIdArray& curves) {
  curves.setLogicalLength(0);
  for (int k = 0; k < candidates.length(); ++k) {
    if (!ArxJudgeClass::Arx_JudgeIsAcDbCurve(candidates[k])) continue;
    // The pointer object closes the curve at the end of each pass; a curve that cannot be opened
    // is left out.
    AcDbObjectPointer<AcDbCurve> curve(candidates[k], AcDb::kForRead);
    if (curve.openStatus() != Acad::eOk) continue;
    AcGePoint3d start, end;
    // The points are compared only if both could be read, since otherwise one of them would hold
    // no real value.
    const bool endsMeet = curve->getStartPoint(start) == Acad::eOk && curve->getEndPoint(end) == Acad::eOk &&
                          start.isEqualTo(end);
    if (curve->isClosed() || endsMeet) curves.append(candidates[k]);
  }
}

void CDlgStatArea::GetEntityColor(AcDbObjectId id, AcCmColor& color) {
  AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
  // If the entity cannot be opened, the caller's colour stays unchanged.
  if (entity.openStatus() == Acad::eOk) color = entity->color();
}

void CDlgStatArea::GetEntityLayerColor(AcDbObjectId id, AcCmColor& color) {
  AcDbObjectId layerId;
  {
    // The inner block closes the entity before its layer record is opened; just the layer id is
    // carried over.
    AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
    if (entity.openStatus() != Acad::eOk) return;
    layerId = entity->layerId();
  }
  AcDbObjectPointer<AcDbLayerTableRecord> layer(layerId, AcDb::kForRead);
  if (layer.openStatus() == Acad::eOk) color = layer->color();
}

// Gives the colour in which an entity appears. Index 256 means ByLayer, so the layer's colour
// takes its place: a ByLayer entity on a layer of colour 1 yields 1 and matches an entity that is
// set to 1 itself.
AcCmColor CDlgStatArea::ResolvedColor(AcDbObjectId id) {
  AcCmColor color;
  GetEntityColor(id, color);
  if (color.colorIndex() == 256) GetEntityLayerColor(id, color);
  return color;
}

CString CDlgStatArea::NumberFormat() const {
  int precision = m_precision.GetCurSel();
  // With no precision selected, GetCurSel returns -1, which would spoil the format string; two
  // decimals are used instead.
  if (precision < 0) precision = 2;
  CString format;
  // The doubled percent sign leaves a single one in the result. Precision 3 gives "%0.3f", which
  // prints 12.34567 as 12.346.
  format.Format(L"%%0.%df", precision);
  return format;
}

// Rounding touches the displayed text alone. The totals keep their full value, so changing the
// precision loses nothing.
void CDlgStatArea::ShowTotals() {
  const CString format = NumberFormat();
  CString text;
  text.Format(format, m_dTotalArea);
  m_totalArea.SetWindowText(text);
  text.Format(format, m_dTotalLength);
  m_totalLength.SetWindowText(text);
}

// Returns false when the user selected nothing. Option 1 takes the selected entities themselves.
// Options 2 and 3 use the selection as a sample: the first entity whose layer can be read decides
// the layer, that layer's entities become the candidates, and the rest of the selection is
// ignored. Option 3 also reports the sample's colour, so a choice by colour stays within the
// sample's layer.
bool CDlgStatArea::CollectCandidates(int option, const CString& kind, AcDbObjectIdArray& candidates,
                                     bool& byColor, AcCmColor& color) {
  CString prompt;
  prompt.Format(L"\n选择%s:", kind.GetString());
  AcDbObjectIdArray selected;
  ArxSelectEntity::Arx_SelectEntity(prompt, selected);
  if (selected.isEmpty()) return false;
  byColor = false;
  if (option == 1) {
    candidates = selected;
    return true;
  }
  for (int k = 0; k < selected.length(); ++k) {
    CString layer;
    if (!ArxEntity::Arx_GetEntLayer(selected[k], layer)) continue;
    ArxLayer::Arx_GetLayerEnt(layer, candidates);
    if (option == 3) {
      byColor = true;
      color = ResolvedColor(selected[k]);
    }
    return true;
  }
  // No layer could be read, so the candidates remain as they came in; OnSelect passes an empty
  // array and then adds no rows.
  return true;
}

void CDlgStatArea::OnSelect() {
  const int mode = m_closed.GetCheck() == BST_CHECKED ? 0 : 1;
  const CString kind = mode == 0 ? kClosedKind : kHatchKind;
  BeginEditorCommand();
  ShowWindow(SW_HIDE);
  CString prompt;
  prompt.Format(L"\n选择%s[框选<1>/选某层<2>/色选<3>]<1>:", kind.GetString());
  // The flag 0 lets the user press Enter without typing a keyword.
  acedInitGet(0, L"1 2 3 ");
  ACHAR answer[32] = L"1";
  // Only a cancel ends the selection here. After a bare Enter the code goes on, and any answer
  // other than 2 or 3 counts as option 1.
  if (acedGetKword(prompt, answer, 32) == RTCAN) {
    CompleteEditorCommand();
    return;
  }
  const CString typed(answer);
  const int option = typed == L"2" ? 2 : typed == L"3" ? 3 : 1;
  AcDbObjectIdArray candidates;
  bool byColor = false;
  AcCmColor color;
  if (!CollectCandidates(option, kind, candidates, byColor, color)) {
    CompleteEditorCommand();
    return;
  }
  AcDbObjectIdArray kept;
  // The candidates may be of any kind, above all when they come from a whole layer, so they are
  // reduced to the chosen kind before they are measured.
  if (mode == 1)
    FilterHatches(candidates, kept);
  else
    FilterClosedCurves(candidates, kept);
  if (byColor) {
    AcDbObjectIdArray matching;
    for (int k = 0; k < kept.length(); ++k) {
      const AcCmColor c = ResolvedColor(kept[k]);
      // Index and packed colour value must both agree, so that a match does not rest on the index
      // alone.
      if (c.colorIndex() == color.colorIndex() && c.color() == color.color()) matching.append(kept[k]);
    }
    kept = matching;
  }
  CompleteEditorCommand();
  for (int k = 0; k < kept.length(); ++k) {
    double area = 0.0, length = 0.0;
    GetEntityAreaLength(kept[k], area, length);
    // The totals take the values returned by TotalArea and TotalLength. OnRemove subtracts through
    // the same two functions, and both places must go on using the same conversion.
    m_dTotalArea += TotalArea(area);
    m_dTotalLength += TotalLength(length);
    CString row;
    // The number is the row count plus one, so with 3 rows present the next name ends in 4. It is
    // a label only; the entity is found by the row's position.
    row.Format(L"%s%d", kind.GetString(), m_rows.GetCount() + 1);
    // The list box has the sorting style, but InsertString with -1 appends without sorting.
    // AddString would sort the names and break the match between rows and m_entityIds.
    m_rows.InsertString(-1, row);
  }
  ShowTotals();
  m_nListMode = mode;
  // The ids are appended in the order in which the rows were added, which keeps both lists
  // aligned.
  m_entityIds.append(kept);
}

// Gives -1 both when no row is selected and when the row has no id, so callers need one test
// before they index m_entityIds.
int CDlgStatArea::SelectedRow() const {
  const int row = m_rows.GetCurSel();
  return row >= 0 && row < m_entityIds.length() ? row : -1;
}

void CDlgStatArea::OnListSelChange() {
  const int row = SelectedRow();
  if (row < 0) return;
  double area = 0.0, length = 0.0;
  // Measuring again shows the entity as it is now, and the format follows the precision selected
  // at this moment.
  GetEntityAreaLength(m_entityIds[row], area, length);
  const CString format = NumberFormat();
  CString text;
  text.Format(format, TotalArea(area));
  m_areaText.SetWindowText(text);
  text.Format(format, TotalLength(length));
  m_lengthText.SetWindowText(text);
}

void CDlgStatArea::OnLocate() {
  const int row = SelectedRow();
  if (row < 0) return;
  BeginEditorCommand();
  ShowWindow(SW_HIDE);
  ArxView::Arx_DispEntToView(m_entityIds[row], 3, 2);
  {
    // Object snap is switched off for the pick. The scope is confined to this block, so the
    // setting applies to the pause alone.
    SysVarScope osmode(L"OSMODE", 0);
    ads_point picked;
    // The prompt only holds the view until the user reacts; neither the point nor the return code
    // is used.
    acedGetPoint(nullptr, L"\n按任意键继续...", picked);
  }
  // The highlight is taken off after the pause, so the entity stands out while the user looks at
  // it.
  ArxEntity::Arx_UnHightAllEnt(m_entityIds[row]);
  acedGetAcadDockCmdLine()->PostMessage(WM_SETFOCUS, 0, 0);
  CompleteEditorCommand();
}

void CDlgStatArea::OnRemove() {
  const int row = SelectedRow();
  if (row < 0) return;
  double area = 0.0, length = 0.0;
  // The entity has to be measured while its id is still in the array; the next step removes it.
  GetEntityAreaLength(m_entityIds[row], area, length);
  m_entityIds.removeAt(row);
  m_rows.DeleteString(row);
  // The following row moves up into the freed position and becomes selected. Removing row 2 of 5
  // selects the former row 3; removing the last, row 4, leaves a count of 4, so the selection is
  // cleared.
  m_rows.SetCurSel(row < m_rows.GetCount() ? row : -1);
  m_dTotalArea -= TotalArea(area);
  m_dTotalLength -= TotalLength(length);
  ShowTotals();
}

// Empties rows, ids and totals together, as they must agree. The text boxes are blanked rather
// than set to zero; an already empty list returns early and leaves them alone.
void CDlgStatArea::OnClear() {
  if (m_entityIds.isEmpty()) return;
  m_entityIds.setLogicalLength(0);
  m_rows.ResetContent();
  m_dTotalArea = 0.0;
  m_dTotalLength = 0.0;
  for (CEdit* box : {&m_totalArea, &m_totalLength, &m_lengthText, &m_areaText}) box->SetWindowText(L"");
}

// Runs the dialog once as a child of the main frame. The dialog is a local object, so its list and
// totals end with this call.
void CalHatchArea() {
  ToolsResourceScope resources;
  CDlgStatArea dialog(acedGetAcadFrame());
  dialog.DoModal();
}
