/*
 * Gathers the bridge type, widths and steps in a modal dialog and hands them over as plain numbers
 * in public fields. ApplyBridgeType runs once on opening and again at each change of type,
 * overwriting the width boxes with that type's defaults. OnOK copies the boxes into the fields, so
 * a caller reads them after DoModal has returned IDOK. Of these values, the type alone is kept in
 * the shared settings for the next opening.
 */
#include "paths/CDlgBridge.h"

#include <cmath>
#include <cwchar>

#include "common/dialog_frame.h"
#include "common/drawing_scale.h"
#include "common/install_path.h"
#include "ed/piece_count.h"
#include "planting/AsdkDataManager.h"
#include "ui/ddx.h"

namespace {
// These ids tie the template to the constructor's message maps and to DoDataExchange; a control
// added to one usually needs an entry in the others.
enum : unsigned {
  IDD_BRIDGE = 221,
  IDC_BRIDGE_TYPE = 200,
  IDC_BRIDGE_PREVIEW = 212,
  IDC_BRIDGE_WIDTH = 213,
  IDC_RAILING_WIDTH = 214,
  IDC_DRAW_STEPS = 215,
  IDC_STEP_WIDTH = 216,
  IDC_STEP_WIDTH_LABEL = 217,
  IDC_STEP_COUNT = 224,
  IDC_STEP_COUNT_LABEL = 225,
};
// Must match the number of entries in the type list of AddTemplate, whose order also gives the
// type its value: 0 pedestrian, 1 vehicle.
constexpr int kTypes = 2;

// Reads the leading number of a box: "12a" gives 12, and an empty box or plain words give 0.
double Number(const CWnd& box) {
  CString text;
  box.GetWindowText(text);
  return std::wcstod(text.GetString(), nullptr);
}
}  // namespace

CDlgBridge::CDlgBridge(CWnd* pParent) : CAcUiDialog(IDD_BRIDGE, pParent) {
  MapControl(CBN_SELCHANGE, IDC_BRIDGE_TYPE, &CDlgBridge::OnTypeChange);
  MapCommand(IDC_DRAW_STEPS, &CDlgBridge::OnStepsClicked);
  MapMessage(WM_LBUTTONDOWN, &CDlgBridge::OnLButtonDownMessage);
}

void CDlgBridge::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kButton = kChild | WS_TABSTOP;
  constexpr DWORD kBox = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
  DialogTemplate t;
  t.id = IDD_BRIDGE;
  t.caption = L"绘制桥梁";
  t.cx = 261;
  t.cy = 151;
  t.controls = {
      {0xffff, ControlKind::GroupBox, L"绘制类型", kChild, 7, 4, 120, 118},
      {IDC_BRIDGE_TYPE, ControlKind::ComboBox, L"", kButton | WS_VSCROLL | CBS_DROPDOWNLIST, 14, 16, 106, 60,
       {L"人行桥", L"车行桥"}},
      {IDC_BRIDGE_PREVIEW, ControlKind::Static, L"", kChild | WS_BORDER, 14, 34, 106, 82},
      {0xffff, ControlKind::Static, L"桥宽[W]:", kChild, 136, 12, 46, 10},
      {IDC_BRIDGE_WIDTH, ControlKind::Edit, L"", kBox, 184, 10, 70, 12},
      {0xffff, ControlKind::Static, L"栏杆宽[S]:", kChild, 136, 30, 46, 10},
      {IDC_RAILING_WIDTH, ControlKind::Edit, L"", kBox, 184, 28, 70, 12},
      {IDC_DRAW_STEPS, ControlKind::CheckBox, L"绘制阶梯", kButton | BS_AUTOCHECKBOX, 136, 48, 60, 10},
      {IDC_STEP_WIDTH_LABEL, ControlKind::Static, L"阶梯宽[T]:", kChild, 136, 66, 46, 10},
      {IDC_STEP_WIDTH, ControlKind::Edit, L"", kBox, 184, 64, 70, 12},
      {IDC_STEP_COUNT_LABEL, ControlKind::Static, L"级数:", kChild, 136, 84, 46, 10},
      {IDC_STEP_COUNT, ControlKind::Edit, L"", kBox, 184, 82, 70, 12},
      {IDOK, ControlKind::PushButton, L"绘制", kButton | BS_DEFPUSHBUTTON, 136, 128, 50, 15},
      {IDCANCEL, ControlKind::PushButton, L"取消", kButton, 204, 128, 50, 15},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgBridge::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_BRIDGE_TYPE, m_comboType);
  DDX_Control(pDX, IDC_BRIDGE_PREVIEW, m_preview);
  DDX_Control(pDX, IDC_BRIDGE_WIDTH, m_editBridgeWidth);
  DDX_Control(pDX, IDC_RAILING_WIDTH, m_editRailingWidth);
  DDX_Control(pDX, IDC_DRAW_STEPS, m_checkSteps);
  DDX_Control(pDX, IDC_STEP_WIDTH, m_editStepWidth);
  DDX_Control(pDX, IDC_STEP_COUNT, m_editStepCount);
}

LRESULT CDlgBridge::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

BOOL CDlgBridge::OnInitDialog() {
  // The base call comes first because it binds the control members used below.
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  // Needed before ApplyBridgeType, which builds the sample's path from this folder.
  GetInstallPath(m_installFolder);
  CDocData& settings = TarvoSoftData();
  // The settings are held by reference, so a stored type out of range is corrected there too, not
  // just in the list.
  if (settings.bridgeType < 0 || settings.bridgeType >= kTypes) settings.bridgeType = 0;
  m_comboType.SetCurSel(settings.bridgeType);
  // Called directly because SetCurSel sends no CBN_SELCHANGE.
  ApplyBridgeType(settings.bridgeType);
  CenterWindow(GetParent());
  return TRUE;
}

void CDlgBridge::ApplyBridgeType(int t) {
  CString name;
  if (t >= 0 && t < m_comboType.GetCount()) m_comboType.GetLBText(t, name);
  // The list text doubles as the file name: the first entry loads 人行桥.dwg from the 示例 folder, so
  // renaming an entry means renaming its drawing.
  m_preview.SetDwgFile(m_installFolder + L"示例\\" + name + L".dwg");
  if (t != 0 && t != 1) return;
  int scale = 0, millimetres = 0;
  GetDrawingScale(scale, millimetres);
  // Millimetre drawings get the numbers, metre drawings these texts.
  const auto show = [millimetres](CNumEdit& box, double value, const wchar_t* metres) {
    if (millimetres)
      box.SetValue(value);
    else
      box.SetWindowText(metres);
  };
  const int shown = t == 0 ? SW_SHOW : SW_HIDE;
  for (UINT id : {IDC_DRAW_STEPS, IDC_STEP_WIDTH, IDC_STEP_WIDTH_LABEL, IDC_STEP_COUNT, IDC_STEP_COUNT_LABEL})
    GetDlgItem(id)->ShowWindow(shown);
  if (t == 0) {
    m_checkSteps.SetCheck(BST_CHECKED);
    show(m_editBridgeWidth, 2000, L"2");
    show(m_editRailingWidth, 100, L"0.1");
    show(m_editStepWidth, 100, L"0.1");
    m_editStepCount.SetWindowText(L"5");
    m_editStepWidth.EnableWindow(FALSE);
    m_editStepCount.EnableWindow(FALSE);
  } else {
    show(m_editBridgeWidth, 6000, L"6");
    show(m_editRailingWidth, 100, L"0.1");
  }
}

void CDlgBridge::OnStepsClicked() {
  // An automatic check box has already changed state when its click arrives, so this reads the new
  // state.
  const BOOL ticked = m_checkSteps.GetCheck() == BST_CHECKED;
  m_editStepWidth.EnableWindow(ticked);
  m_editStepCount.EnableWindow(ticked);
}

void CDlgBridge::OnOK() {
  type = TarvoSoftData().bridgeType = m_comboType.GetCurSel();
  bridgeWidth = Number(m_editBridgeWidth);
  railingWidth = Number(m_editRailingWidth);
  stepWidth = Number(m_editStepWidth);
  drawSteps = m_checkSteps.GetCheck() == BST_CHECKED ? 1 : 0;
  // A typed -5 counts as 5. When no count comes back the dialog stays open, as EndDialog is not
  // reached.
  const std::optional<int> steps = korvelPieceCount(std::fabs(Number(m_editStepCount)));
  if (!steps) return;
  stepCount = *steps;
  EndDialog(IDOK);
}
