/*
 * Shows the attributes of a building picked in the drawing and writes the edited fields back to
 * it. OnPick hides the dialog, finds a building in the selection, keeps its id in m_current and
 * loads its record into the panel. The field handlers and OnOK test that id, so nothing can be
 * written before a pick. A successful write disables the modify button until a field changes or
 * another pick ends.
 */
#include "buildings/CDlgArchQuery.h"

#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxSelectEntity.h"
#include "buildings/ArchResources.h"
#include "common/dialog_frame.h"
#include "ed/frame.h"
#include "ui/ddx.h"

CDlgArchQuery::CDlgArchQuery(CWnd* pParent) : CAcUiDialog(IDD, pParent) {
  MapCommand(IDC_PICK, &CDlgArchQuery::OnPick);
  MapControl(EN_CHANGE, ArchAttributePanel::IDC_FLOORS, &CDlgArchQuery::OnAreaInputChanged);
  MapControl(EN_CHANGE, ArchAttributePanel::IDC_FOOTPRINT, &CDlgArchQuery::OnAreaInputChanged);
  // The large and small unit counts do not enable "修改" on their own, as the medium one does.
  for (UINT id : {ArchAttributePanel::IDC_NAME, ArchAttributePanel::IDC_NUMBER, ArchAttributePanel::IDC_UNITS_MEDIUM,
                  ArchAttributePanel::IDC_HEIGHT, ArchAttributePanel::IDC_FLOOR_AREA, ArchAttributePanel::IDC_REMARK})
    MapControl(EN_CHANGE, id, &CDlgArchQuery::OnFieldChanged);
  MapControl(CBN_SELCHANGE, ArchAttributePanel::IDC_CLASS, &CDlgArchQuery::OnFieldChanged);
  MapControl(CBN_SELCHANGE, ArchAttributePanel::IDC_STATUS, &CDlgArchQuery::OnFieldChanged);
  MapMessage(WM_LBUTTONDOWN, &CDlgArchQuery::OnLButtonDownMessage);
}

void CDlgArchQuery::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  DialogTemplate t;
  t.id = IDD;
  t.caption = L"建筑属性查询";
  t.cx = 240;
  t.cy = 220;
  t.controls = {{IDC_PICK, ControlKind::PushButton, L"选择", kChild | WS_TABSTOP, 10, 6, 50, 14}};
  ArchAttributePanel::AddTemplateControls(t.controls, 5, 24);
  t.controls.push_back({IDOK, ControlKind::PushButton, L"修改", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 120, 200, 50, 14});
  t.controls.push_back({IDCANCEL, ControlKind::PushButton, L"取消", kChild | WS_TABSTOP, 180, 200, 50, 14});
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgArchQuery::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  m_fields.Bind(pDX);
  DDX_Control(pDX, IDOK, m_btnModify);
}

BOOL CDlgArchQuery::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  m_btnModify.EnableWindow(FALSE);
  CenterWindow();
  return TRUE;
}

void CDlgArchQuery::OnDestroy() {
  // The highlight belongs to the drawing and would outlast the window, so it is removed however
  // the dialog closes.
  if (!m_current.isNull()) ArxEntity::Arx_UnHightAllEnt(m_current);
  CAcUiDialog::OnDestroy();
}

LRESULT CDlgArchQuery::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

void CDlgArchQuery::OnFieldChanged() {
  // Changes in the fields before the first pick have no building to go to and leave the button
  // disabled.
  if (!m_current.isNull()) m_btnModify.EnableWindow(TRUE);
}

void CDlgArchQuery::OnAreaInputChanged() {
  OnFieldChanged();
  m_fields.UpdateFloorArea();
}

void CDlgArchQuery::OnPick() {
  BeginEditorCommand();
  ShowWindow(SW_HIDE);
  for (;;) {
    AcArray<AcDbObjectId> ids;
    // An ended selection leaves the loop with the earlier building, if there was one, still
    // current and highlighted.
    if (!ArxSelectEntity::Arx_SelectEntity(L"\n选择建筑:", ids)) break;
    int found = 0;
    while (found < ids.length() && !IsArch(ids[found])) ++found;
    // A selection without a single building asks again; otherwise the first building in it is used
    // and the rest are ignored.
    if (found == ids.length()) continue;
    if (!m_current.isNull()) ArxEntity::Arx_UnHightAllEnt(m_current);
    m_current = ids[found];
    ArxEntity::Arx_FlashHightEnt(m_current);
    ArxEntity::Arx_HightAllEnt(m_current);
    ArchValues values;
    GetArchXdata(m_current, values);
    m_fields.Show(values);
    break;
  }
  ArxDraw::Arx_RefreshDisplay();
  if (!m_current.isNull()) m_btnModify.EnableWindow(TRUE);
  CompleteEditorCommand(TRUE);
}

void CDlgArchQuery::OnOK() {
  if (m_current.isNull()) return;
  // The base OnOK is not called, so the dialog stays open. The button is disabled only when the
  // write succeeds, which lets the user try again after a failure.
  if (SetArchXdata(m_current, m_fields.Read())) m_btnModify.EnableWindow(FALSE);
}

void QueryModifyArch() {
  ArchResourceScope resources;
  CDlgArchQuery dlg(acedGetAcadFrame());
  dlg.DoModal();
}
