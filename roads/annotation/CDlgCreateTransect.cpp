/*
 * Asks for the widths, lamps and trees of a road cross section and hands them on for drawing.
 * Tables pair each control with its CDocData member, and the same tables drive loading, enabling,
 * totalling and saving. OnInitDialog converts the stored lengths to the drawing's unit and shows
 * them, the section type decides which widths can be edited, and OnOK saves everything. Label and
 * scale travel in the dialog's members and the rest in RoadDocData, so DrawTransect calls
 * PlaceTransect only after an accepted dialog.
 */
#include "roads/annotation/CDlgCreateTransect.h"

#include <cmath>
#include <cstdlib>

#include "common/CDatabaseOper.h"
#include "common/CDlgShowSlide.h"
#include "common/dialog_frame.h"
#include "common/drawing_scale.h"
#include "common/install_path.h"
#include "ed/frame.h"
#include "roads/annotation/Transect.h"
#include "roads/annotation/TransectGeometry.h"
#include "roads/model/CDocData.h"
#include "roads/model/RoadResources.h"
#include "ui/ddx.h"
#include "ui/dialog_template.h"
#include "ui/message_box.h"
#include "ui/messages.h"
#include "ui/window_styles.h"
#include "win/files.h"

namespace {

using Member = double CDocData::*;

// The width fields with their settings, in the order the dialog fills them.
struct WidthField {
  int id;
  Member member;
};
// This one table maps the change events and loads, enables, sums and saves the widths. A new width
// needs a row here, a control in the template and a decision in TypeEnables.
constexpr WidthField kWidthFields[] = {
    {CDlgCreateTransect::IDC_MOTOR_LEFT, &CDocData::m_dTransectMotorLeft},
    {CDlgCreateTransect::IDC_MOTOR_RIGHT, &CDocData::m_dTransectMotorRight},
    {CDlgCreateTransect::IDC_NONMOTOR_LEFT, &CDocData::m_dTransectNonMotorLeft},
    {CDlgCreateTransect::IDC_NONMOTOR_RIGHT, &CDocData::m_dTransectNonMotorRight},
    {CDlgCreateTransect::IDC_SIDEWALK_LEFT, &CDocData::m_dTransectSidewalkLeft},
    {CDlgCreateTransect::IDC_SIDEWALK_RIGHT, &CDocData::m_dTransectSidewalkRight},
    {CDlgCreateTransect::IDC_BELT_LEFT, &CDocData::m_dTransectBeltLeft},
    {CDlgCreateTransect::IDC_BELT_RIGHT, &CDocData::m_dTransectBeltRight},
    {CDlgCreateTransect::IDC_BELT_MIDDLE, &CDocData::m_dTransectBeltMiddle},
};

// The width fields each section type enables, by field id: 一块板型, 二块板型, 三块板型, 四块板型.
bool TypeEnables(int type, int id) {
  using D = CDlgCreateTransect;
  // These four are open in every type. Type 0 thus enables four fields, type 1 five with the
  // middle belt, type 2 eight without it, and type 3 all nine.
  const bool always = id == D::IDC_MOTOR_LEFT || id == D::IDC_MOTOR_RIGHT || id == D::IDC_SIDEWALK_LEFT ||
                      id == D::IDC_SIDEWALK_RIGHT;
  switch (type) {
    case 0: return always;
    case 1: return always || id == D::IDC_BELT_MIDDLE;
    case 2: return id != D::IDC_BELT_MIDDLE;
    default: return true;
  }
}

// The block scales, converted to the drawing's unit like the widths.
constexpr struct {
  int id;
  Member member;
} kScaleFields[] = {
    {CDlgCreateTransect::IDC_LAMP_SCALE_X, &CDocData::m_dLampScaleX},
    {CDlgCreateTransect::IDC_LAMP_SCALE_Y, &CDocData::m_dLampScaleY},
    {CDlgCreateTransect::IDC_TREE_SCALE_X, &CDocData::m_dTreeScaleX},
    {CDlgCreateTransect::IDC_TREE_SCALE_Y, &CDocData::m_dTreeScaleY},
};

// File names, copied as text both ways, with no unit conversion.
constexpr struct {
  int id;
  CString CDocData::*member;
} kDrawingFields[] = {
    {CDlgCreateTransect::IDC_MIDDLE_LAMP, &CDocData::m_strMiddleLamp},
    {CDlgCreateTransect::IDC_SIDE_LAMP, &CDocData::m_strSideLamp},
    {CDlgCreateTransect::IDC_MIDDLE_TREE, &CDocData::m_strMiddleTree},
    {CDlgCreateTransect::IDC_SIDE_TREE, &CDocData::m_strSideTree},
};

}  // namespace

CDlgCreateTransect::CDlgCreateTransect(CWnd* pParent)
    : CExpandingDialog(IDD, pParent, IDC_FRAME, IDC_TOGGLE, L"路灯树设置>>", L"路灯树设置<<", TRUE) {
  SetTemplateModule(RoadResources());
  // All widths share one handler, so any edit refreshes the total. Setting the text of a
  // single-line edit from code also sends EN_CHANGE, so the handler runs while OnInitDialog fills
  // the fields too; those still empty count as 0.
  for (const WidthField& field : kWidthFields)
    MapControl(EN_CHANGE, field.id, &CDlgCreateTransect::OnWidthChanged);
  MapControl(CBN_SELCHANGE, IDC_SECTION_TYPE, &CDlgCreateTransect::OnSectionTypeChanged);
  MapCommand(IDC_PICK_MIDDLE_LAMP, &CDlgCreateTransect::OnPickMiddleLamp);
  MapCommand(IDC_PICK_SIDE_LAMP, &CDlgCreateTransect::OnPickSideLamp);
  MapCommand(IDC_PICK_MIDDLE_TREE, &CDlgCreateTransect::OnPickMiddleTree);
  MapCommand(IDC_PICK_SIDE_TREE, &CDlgCreateTransect::OnPickSideTree);
  MapMessage(WM_LBUTTONDOWN, &CDlgCreateTransect::OnLButtonDownMessage);
}

void CDlgCreateTransect::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kButton = kChild | WS_TABSTOP;
  constexpr DWORD kEdit = kChild | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
  constexpr DWORD kList = kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
  DialogTemplate t;
  t.id = IDD;
  t.caption = L"道路断面生成器";
  t.cx = 278;
  t.cy = 241;
  // The frame ends at y 163, and the lamp and tree groups start at 166, in the part the toggle
  // button shows or hides. The total is read-only because UpdateTotalWidth computes it.
  t.controls = {
      {IDC_FRAME, ControlKind::Static, L"", kChild, 0, 1, 277, 162},
      {0xffff, ControlKind::Static, L"断面编号", kChild, 12, 10, 36, 10},
      {IDC_LABEL, ControlKind::Edit, L"", kEdit, 50, 8, 60, 13},
      {0xffff, ControlKind::Static, L"比例", kChild, 130, 10, 20, 10},
      {0xffff, ControlKind::Static, L"1:", kChild, 152, 10, 10, 10},
      {IDC_SCALE, ControlKind::Edit, L"", kEdit, 164, 8, 60, 13},
      {0xffff, ControlKind::GroupBox, L"道路宽度参数", kChild, 7, 26, 264, 112},
      {0xffff, ControlKind::Static, L"板型选择:", kChild, 14, 40, 56, 10},
      {IDC_SECTION_TYPE, ControlKind::ComboBox, L"", kList, 74, 38, 80, 70,
       {L"一块板型", L"二块板型", L"三块板型", L"四块板型"}},
      {0xffff, ControlKind::Static, L"左", kChild, 80, 54, 20, 10},
      {0xffff, ControlKind::Static, L"右", kChild, 140, 54, 20, 10},
      {0xffff, ControlKind::Static, L"中", kChild, 200, 54, 20, 10},
      {0xffff, ControlKind::Static, L"机动车道宽:", kChild, 14, 68, 56, 10},
      {IDC_MOTOR_LEFT, ControlKind::Edit, L"", kEdit, 74, 66, 50, 13},
      {IDC_MOTOR_RIGHT, ControlKind::Edit, L"", kEdit, 134, 66, 50, 13},
      {0xffff, ControlKind::Static, L"非机动车道宽:", kChild, 14, 84, 56, 10},
      {IDC_NONMOTOR_LEFT, ControlKind::Edit, L"", kEdit, 74, 82, 50, 13},
      {IDC_NONMOTOR_RIGHT, ControlKind::Edit, L"", kEdit, 134, 82, 50, 13},
      {0xffff, ControlKind::Static, L"人行道宽:", kChild, 14, 100, 56, 10},
      {IDC_SIDEWALK_LEFT, ControlKind::Edit, L"", kEdit, 74, 98, 50, 13},
      {IDC_SIDEWALK_RIGHT, ControlKind::Edit, L"", kEdit, 134, 98, 50, 13},
      {0xffff, ControlKind::Static, L"分隔带宽:", kChild, 14, 116, 56, 10},
      {IDC_BELT_LEFT, ControlKind::Edit, L"", kEdit, 74, 114, 50, 13},
      {IDC_BELT_RIGHT, ControlKind::Edit, L"", kEdit, 134, 114, 50, 13},
      {IDC_BELT_MIDDLE, ControlKind::Edit, L"", kEdit, 194, 114, 50, 13},
      {0xffff, ControlKind::Static, L"道路总宽度:", kChild, 164, 40, 50, 10},
      {IDC_TOTAL, ControlKind::Edit, L"", kEdit | ES_READONLY, 214, 38, 50, 13},
      {IDC_TOGGLE, ControlKind::PushButton, L"路灯树设置>>", kButton, 12, 144, 70, 14},
      {IDOK, ControlKind::PushButton, L"绘制", kButton | BS_DEFPUSHBUTTON, 150, 144, 50, 14},
      {IDCANCEL, ControlKind::PushButton, L"取消", kButton, 212, 144, 50, 14},
      {0xffff, ControlKind::GroupBox, L"选择路灯", kChild, 7, 166, 130, 70},
      {0xffff, ControlKind::Static, L"中", kChild, 14, 180, 20, 10},
      {IDC_MIDDLE_LAMP, ControlKind::Edit, L"", kEdit, 36, 178, 76, 13},
      {IDC_PICK_MIDDLE_LAMP, ControlKind::PushButton, L"...", kButton, 114, 178, 16, 13},
      {0xffff, ControlKind::Static, L"左右", kChild, 14, 196, 20, 10},
      {IDC_SIDE_LAMP, ControlKind::Edit, L"", kEdit, 36, 194, 76, 13},
      {IDC_PICK_SIDE_LAMP, ControlKind::PushButton, L"...", kButton, 114, 194, 16, 13},
      {0xffff, ControlKind::Static, L"比例 X", kChild, 14, 214, 24, 10},
      {IDC_LAMP_SCALE_X, ControlKind::Edit, L"", kEdit, 38, 212, 30, 13},
      {0xffff, ControlKind::Static, L"Y", kChild, 74, 214, 8, 10},
      {IDC_LAMP_SCALE_Y, ControlKind::Edit, L"", kEdit, 84, 212, 30, 13},
      {0xffff, ControlKind::GroupBox, L"选择树", kChild, 141, 166, 130, 70},
      {0xffff, ControlKind::Static, L"中", kChild, 148, 180, 20, 10},
      {IDC_MIDDLE_TREE, ControlKind::Edit, L"", kEdit, 170, 178, 76, 13},
      {IDC_PICK_MIDDLE_TREE, ControlKind::PushButton, L"...", kButton, 248, 178, 16, 13},
      {0xffff, ControlKind::Static, L"左右", kChild, 148, 196, 20, 10},
      {IDC_SIDE_TREE, ControlKind::Edit, L"", kEdit, 170, 194, 76, 13},
      {IDC_PICK_SIDE_TREE, ControlKind::PushButton, L"...", kButton, 248, 194, 16, 13},
      {0xffff, ControlKind::Static, L"比例 X", kChild, 148, 214, 24, 10},
      {IDC_TREE_SCALE_X, ControlKind::Edit, L"", kEdit, 172, 212, 30, 13},
      {0xffff, ControlKind::Static, L"Y", kChild, 208, 214, 8, 10},
      {IDC_TREE_SCALE_Y, ControlKind::Edit, L"", kEdit, 218, 212, 30, 13},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgCreateTransect::DoDataExchange(CDataExchange* pDX) {
  CExpandingDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SECTION_TYPE, m_comboType);
}

BOOL CDlgCreateTransect::OnInitDialog() {
  CExpandingDialog::OnInitDialog();
  TakeParentIcons(*this);
  GetInstallPath(m_strInstallPath);
  SetDlgItemText(IDC_LABEL, m_strLabel);
  // The section's scale starts at 500 on every opening; it is not among the stored settings.
  SetDlgItemText(IDC_SCALE, L"500");
  int scale = 1000;
  // Must run before the conversions below, which depend on the unit flag. The scale it delivers is
  // not used here.
  GetDrawingScale(scale, m_nUnitFlag);
  CDocData& settings = RoadDocData();
  settings.m_dTransectTotalWidth = TransectLengthForUnit(settings.m_dTransectTotalWidth, m_nUnitFlag);
  ShowValue(IDC_TOTAL, settings.m_dTransectTotalWidth);
  for (const WidthField& field : kWidthFields) {
    // The converted value goes back into the settings at once, so it stays there even when the
    // dialog is cancelled.
    settings.*field.member = TransectLengthForUnit(settings.*field.member, m_nUnitFlag);
    ShowValue(field.id, settings.*field.member);
  }
  ApplySectionType(settings.m_nTransectType);
  for (const auto& field : kScaleFields) {
    settings.*field.member = TransectLengthForUnit(settings.*field.member, m_nUnitFlag);
    ShowValue(field.id, settings.*field.member);
  }
  for (const auto& field : kDrawingFields) SetDlgItemText(field.id, settings.*field.member);
  CenterWindow();
  return TRUE;
}

// Reads the leading number and drops its sign: "3.5m" and "-3.5" both give 3.5, and an empty or
// non-numeric field gives 0.
double CDlgCreateTransect::FieldValue(int id) const {
  CString text;
  GetDlgItemText(id, text);
  return std::fabs(std::wcstod(text.GetString(), nullptr));
}

// %G drops trailing zeros and keeps six significant digits: 3.50 shows as 3.5 and 12345.678 as
// 12345.7. FieldValue later reads back the shown text.
void CDlgCreateTransect::ShowValue(int id, double value) {
  CString text;
  text.Format(L"%G", value);
  SetDlgItemText(id, text);
}

void CDlgCreateTransect::ApplySectionType(int type) {
  // Anything out of range, including the -1 of a list without a selection, becomes 四块板型, where
  // every width is open.
  if (type < 0 || type > 2) type = 3;
  // Selecting from code sends no CBN_SELCHANGE, so this does not call OnSectionTypeChanged again.
  m_comboType.SetCurSel(type);
  for (const WidthField& field : kWidthFields)
    if (CWnd* edit = GetDlgItem(field.id)) edit->EnableWindow(TypeEnables(type, field.id));
}

// Adds up the fields that are open for editing. In type 0, with motor lanes 7 and 7, sidewalks 3
// and 3 and a greyed middle belt of 2, the total is 20.
void CDlgCreateTransect::UpdateTotalWidth() {
  double total = 0;
  for (const WidthField& field : kWidthFields) {
    const CWnd* edit = GetDlgItem(field.id);
    // With a control missing, the old total stays rather than a partial sum being shown.
    if (!edit) return;
    if (field.id == IDC_MOTOR_LEFT || field.id == IDC_MOTOR_RIGHT || edit->IsWindowEnabled())
      total += FieldValue(field.id);
  }
  ShowValue(IDC_TOTAL, total);
}

void CDlgCreateTransect::OnWidthChanged() { UpdateTotalWidth(); }

void CDlgCreateTransect::OnSectionTypeChanged() { ApplySectionType(m_comboType.GetCurSel()); }

void CDlgCreateTransect::SaveSettings() {
  GetDlgItemText(IDC_LABEL, m_strLabel);
  m_dScale = FieldValue(IDC_SCALE);
  CDocData& settings = RoadDocData();
  settings.m_nTransectType = m_comboType.GetCurSel();
  settings.m_dTransectTotalWidth = 0;
  for (const WidthField& field : kWidthFields) {
    const CWnd* edit = GetDlgItem(field.id);
    // A greyed width is stored as 0 whatever its field still shows, so a belt that the type does
    // not have cannot widen the section. The stored total is summed from these same values, not
    // read from the total field.
    settings.*field.member = edit && edit->IsWindowEnabled() ? FieldValue(field.id) : 0.0;
    settings.m_dTransectTotalWidth += settings.*field.member;
  }
  for (const auto& field : kScaleFields) settings.*field.member = FieldValue(field.id);
  for (const auto& field : kDrawingFields) GetDlgItemText(field.id, settings.*field.member);
}

// The test is written as "not greater than 0" so that it also refuses a typed "nan", which
// compares false with everything.
void CDlgCreateTransect::OnOK() {
  // A scale of 0 would put the section at infinity: it is refused before anything is stored.
  if (!(FieldValue(IDC_SCALE) > 0)) {
    AfxMessageBox(L"比例必须大于0!", MB_OK | MB_ICONWARNING);
    return;
  }
  // Reads the controls while the dialog window still exists; the base call then closes it.
  SaveSettings();
  CExpandingDialog::OnOK();
}

// Lets the user choose a drawing by its slide picture. The field holds a .dwg name while the
// picker works with .sld names, so the extension is swapped on the way in and back again on the
// way out. The field changes only when the picker ends with OK.
void CDlgCreateTransect::PickDrawing(int field, const wchar_t* type, const wchar_t* caption, const wchar_t* label) {
  CString current;
  GetDlgItemText(field, current);
  current.Trim();
  // "lamp1.dwg" becomes "lamp1.sld". Text of four characters or fewer is too short for a name with
  // an extension and is passed on as it is.
  if (current.GetLength() > 4) current = current.Left(current.GetLength() - 4) + L".sld";
  const CString catalogue = m_strInstallPath + L"Database\\立面.mdb";
  // Mode 0 tests only that the file exists; without the catalogue the button does nothing.
  if (_waccess(catalogue, 0) != 0) return;
  CDatabaseOper db;
  db.OpenMdb(catalogue);
  CStringArray names, dwgFiles, sldFiles;
  if (db.GetBlocksByType(L"DwgSld", type, names, dwgFiles, sldFiles)) {
    RoadResourceScope resources;
    CDlgShowSlide picker(this);
    picker.m_names.Append(sldFiles);
    picker.m_strFolder = m_strInstallPath + L"图库\\";
    picker.m_strInitName = current;
    picker.m_strCaption = caption;
    picker.m_strLabel = label;
    // The length test keeps the count given to Left from going negative when the picker returns an
    // empty or very short name.
    if (picker.DoModal() == IDOK && picker.m_strSelName.GetLength() >= 4)
      SetDlgItemText(field, picker.m_strSelName.Left(picker.m_strSelName.GetLength() - 4) + L".dwg");
  }
  // Reached also when no drawings were found or the picker was cancelled, so an opened connection
  // is closed in each case.
  db.CloseConnection();
}

// Middle and side pickers of a kind search the same catalogue type; only the target field and the
// caption differ.
void CDlgCreateTransect::OnPickMiddleLamp() { PickDrawing(IDC_MIDDLE_LAMP, L"立面灯", L"选择中路灯", L"当前灯名:"); }

void CDlgCreateTransect::OnPickSideLamp() { PickDrawing(IDC_SIDE_LAMP, L"立面灯", L"选择两边路灯", L"当前灯名:"); }

void CDlgCreateTransect::OnPickMiddleTree() { PickDrawing(IDC_MIDDLE_TREE, L"立面树", L"选择中树", L"当前树名:"); }

void CDlgCreateTransect::OnPickSideTree() { PickDrawing(IDC_SIDE_TREE, L"立面树", L"选择两边树", L"当前树名:"); }

LRESULT CDlgCreateTransect::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

void DrawTransect() {
  RoadResourceScope resources;
  CDlgCreateTransect dialog(acedGetAcadFrame());
  if (dialog.DoModal() != IDOK) return;
  // The dialog object outlives its window, so the label and scale that SaveSettings copied into it
  // can still be read here.
  PlaceTransect(dialog.m_strLabel, dialog.m_dScale);
}
