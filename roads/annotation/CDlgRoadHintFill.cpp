/*
 * Collects linetype, colour and linetype scale for the hint bands of roads and starts the fill
 * that the pressed button asks for. OnInitDialog loads the controls from the settings record, and
 * each of the three fill handlers goes through StoreBandSettings, which writes them back. The fill
 * functions are handed no band values, at most a grade, so the record must be up to date before
 * they are called.
 */
#include "roads/annotation/CDlgRoadHintFill.h"

#include "base/ArxEntity.h"
#include "common/dialog_frame.h"
#include "ed/frame.h"
#include "roads/annotation/RoadHintFill.h"
#include "roads/model/CDocData.h"
#include "roads/model/RoadResources.h"
#include "ui/ddx.h"
#include "ui/dialog_template.h"
#include "ui/message_box.h"
#include "ui/window_styles.h"

CDlgRoadHintFill::CDlgRoadHintFill(CWnd* pParent) : CRoadGradeDialog(IDD, pParent) {
  MapCommand(IDC_ALL, &CDlgRoadHintFill::OnFillAll);
  MapCommand(IDC_SELECT, &CDlgRoadHintFill::OnPickRoads);
  MapCommand(IDC_FILL_GRADE, &CDlgRoadHintFill::OnFillGrade);
}

void CDlgRoadHintFill::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kButton = kChild | WS_TABSTOP;
  constexpr DWORD kList = kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
  DialogTemplate t;
  t.id = IDD;
  t.caption = L"道路示意填充";
  t.cx = 186;
  t.cy = 136;
  t.controls = {
      {IDC_FRAME, ControlKind::Static, L"", kChild, 0, 0, 186, 84},
      {0xffff, ControlKind::Static, L"示意线型:", kChild, 9, 10, 40, 10},
      {IDC_LINETYPE, ControlKind::ComboBox, L"", kList, 52, 8, 125, 120},
      {0xffff, ControlKind::Static, L"填充颜色:", kChild, 9, 27, 40, 10},
      {IDC_COLOUR, ControlKind::ComboBox, L"", kList, 52, 25, 125, 100},
      {0xffff, ControlKind::Static, L"比例因子:", kChild, 9, 44, 40, 10},
      {IDC_SCALE, ControlKind::Edit, L"", kButton | WS_BORDER | ES_AUTOHSCROLL, 52, 42, 125, 13},
  };
  // With buttonsY 64 and groupY 88 the shared buttons end at y 78, inside the frame of height 84,
  // while the grade box runs from 88 to 130, below it.
  AddGradeControls(t, 64, 88, L"道路类型:", L"道路等级:", IDC_FILL_GRADE, L"填充");
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgRoadHintFill::DoDataExchange(CDataExchange* pDX) {
  CRoadGradeDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_LINETYPE, m_comboLinetype);
  DDX_Control(pDX, IDC_COLOUR, m_comboColour);
  DDX_Control(pDX, IDC_SCALE, m_editScale);
}

BOOL CDlgRoadHintFill::OnInitDialog() {
  // The base call comes first because it leads to DoDataExchange, which binds the combo boxes and
  // the scale field to their windows.
  CRoadGradeDialog::OnInitDialog();
  TakeParentIcons(*this);
  const CDocData& settings = RoadDocData();
  ShowColour(m_comboColour, settings.m_hintFillColor);
  m_editScale.SetValue(settings.m_dHintLinetypeScale);
  ShowStoredGrade();
  // The drawing's linetypes; a remembered one the drawing lacks is offered at the end and loaded when used.
  m_comboLinetype.ResetContent();
  CStringArray names;
  ArxEntity::Arx_GetCLTNameArr(names);
  for (int i = 0; i < names.GetSize(); ++i) m_comboLinetype.AddString(names[i]);
  if (m_comboLinetype.SelectString(-1, settings.m_strHintLinetype) < 0)
    m_comboLinetype.SetCurSel(m_comboLinetype.AddString(settings.m_strHintLinetype));
  return TRUE;
}

// The scale is checked before the record is touched, so a refused 0 or -2 leaves the stored
// linetype, colour and scale as they were.
bool CDlgRoadHintFill::StoreBandSettings() {
  const double scale = m_editScale.GetValue();
  if (scale <= 0.0) {
    AfxMessageBox(L"比例因子必须大于0!", MB_OK | MB_ICONWARNING);
    m_editScale.SetFocus();
    return false;
  }
  CDocData& settings = RoadDocData();
  m_comboLinetype.GetWindowText(settings.m_strHintLinetype);
  m_comboColour.GetColor(settings.m_hintFillColor);
  settings.m_dHintLinetypeScale = scale;
  return true;
}

void CDlgRoadHintFill::OnFillAll() {
  if (!StoreBandSettings()) return;
  // EndDialog only marks the modal loop to end; the fill still runs inside this handler, before
  // DoModal returns to RoadHintFill.
  EndDialog(IDOK);
  HintFillAllRoads();
}

void CDlgRoadHintFill::OnPickRoads() {
  if (!StoreBandSettings()) return;
  EndDialog(IDOK);
  HintFillPickedRoads();
}

void CDlgRoadHintFill::OnFillGrade() {
  if (!StoreBandSettings()) return;
  CString grade;
  m_comboGrade.GetWindowText(grade);
  HintFillRoadsOfGrade(grade);
}

void RoadHintFill() {
  RoadResourceScope resources;
  CDlgRoadHintFill dialog(acedGetAcadFrame());
  dialog.DoModal();
}
