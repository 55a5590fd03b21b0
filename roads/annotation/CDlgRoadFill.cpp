/*
 * Lets the user choose fill colours for carriageway and sidewalk and then fills the roads of one
 * grade, all roads or picked ones. Each of the three buttons stores the colours in the settings
 * record, closes the dialog and starts its own fill from within the handler. Cancelling therefore
 * neither stores the colours nor fills anything.
 */
#include "roads/annotation/CDlgRoadFill.h"

#include "common/dialog_frame.h"
#include "ed/frame.h"
#include "roads/annotation/RoadColorFill.h"
#include "roads/model/CDocData.h"
#include "roads/model/RoadResources.h"
#include "ui/ddx.h"
#include "ui/dialog_template.h"
#include "ui/window_styles.h"

CDlgRoadFill::CDlgRoadFill(CWnd* pParent) : CRoadGradeDialog(IDD, pParent) {
  MapCommand(IDC_FILL_GRADE, &CDlgRoadFill::OnFillGrade);
  MapCommand(IDC_ALL, &CDlgRoadFill::OnFillAll);
  MapCommand(IDC_SELECT, &CDlgRoadFill::OnPickRoads);
}

void CDlgRoadFill::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  // The drop-down list style allows a choice from the list but no typing; the height of 100 given
  // to these boxes below includes the opened list.
  constexpr DWORD kList = kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
  DialogTemplate t;
  t.id = IDD;
  t.caption = L"道路色块填充";
  t.cx = 186;
  t.cy = 130;
  t.controls = {
      {IDC_FRAME, ControlKind::Static, L"", kChild, 0, 0, 186, 78},
      {0xffff, ControlKind::GroupBox, L"填充颜色", kChild, 7, 5, 172, 48},
      {0xffff, ControlKind::Static, L"车道", kChild, 15, 19, 30, 10},
      {IDC_CARRIAGEWAY_COLOUR, ControlKind::ComboBox, L"", kList, 50, 17, 120, 100},
      {0xffff, ControlKind::Static, L"人行道", kChild, 15, 35, 30, 10},
      {IDC_SIDEWALK_COLOUR, ControlKind::ComboBox, L"", kList, 50, 33, 120, 100},
  };
  // The assignment above replaces the whole control list, so the grade controls can only be added
  // after it.
  AddGradeControls(t, 59, 82, L"道路类型", L"道路等级", IDC_FILL_GRADE, L"填充");
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgRoadFill::DoDataExchange(CDataExchange* pDX) {
  CRoadGradeDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_CARRIAGEWAY_COLOUR, m_comboCarriageway);
  DDX_Control(pDX, IDC_SIDEWALK_COLOUR, m_comboSidewalk);
}

BOOL CDlgRoadFill::OnInitDialog() {
  CRoadGradeDialog::OnInitDialog();
  TakeParentIcons(*this);
  const CDocData& settings = RoadDocData();
  ShowColour(m_comboCarriageway, settings.m_carriagewayFillColor);
  ShowColour(m_comboSidewalk, settings.m_sidewalkFillColor);
  ShowStoredGrade();
  return TRUE;
}

void CDlgRoadFill::StoreColours() {
  CDocData& settings = RoadDocData();
  m_comboCarriageway.GetColor(settings.m_carriagewayFillColor);
  m_comboSidewalk.GetColor(settings.m_sidewalkFillColor);
}

void CDlgRoadFill::OnFillGrade() {
  StoreGrade();
  // The grade is copied from its box while the dialog is still open, because the fill needs it
  // after EndDialog.
  m_comboGrade.GetWindowText(m_strGrade);
  StoreColours();
  EndDialog(IDOK);
  ColorFillRoadsOfGrade(m_strGrade);
}

void CDlgRoadFill::OnFillAll() {
  // The fill functions are not handed the colours, so these must be in the record before the fill
  // starts.
  StoreColours();
  EndDialog(IDOK);
  ColorFillAllRoads();
}

void CDlgRoadFill::OnPickRoads() {
  StoreColours();
  EndDialog(IDOK);
  ColorFillPickedRoads();
}

void RoadColorFill() {
  // Declared before the dialog, this outlives it and also covers the fill, which runs inside
  // DoModal. That is also why DoModal's result is not needed.
  RoadResourceScope resources;
  CDlgRoadFill dialog(acedGetAcadFrame());
  dialog.DoModal();
}
