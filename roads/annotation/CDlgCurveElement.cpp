/*
 * Shows a curve's number, prefix and five elements in a modal dialog and takes back whatever the
 * user changed. The caller fills the public members before the dialog opens; OnInitDialog writes
 * them into the fields, and OnOK reads the fields back before it lets the base class close. A
 * cancelled dialog leaves the members as they were. FieldsTemplate and DragCurveDialog also serve
 * the editing dialog, so a change to the layout or the field order reaches both.
 */
#include "roads/annotation/CDlgCurveElement.h"

#include <cmath>
#include <cwchar>

#include "common/OnLButtonDownMoveDialog.h"
#include "ed/geomutil.h"
#include "roads/annotation/CurveElements.h"
#include "roads/model/RoadResources.h"
#include "ui/messages.h"
#include "ui/resources.h"
#include "ui/window_styles.h"

namespace {

constexpr UINT IDD_CURVE_ELEMENT = 204;
// The ids run without a gap from 236 to 242 in the order of the rows. FieldsTemplate computes an
// id as IDC_NUMBER + row and OnOK counts up from IDC_RADIUS, so a new id in between would shift
// both.
enum : int { IDC_NUMBER = 236, IDC_PREFIX, IDC_ANGLE, IDC_RADIUS, IDC_TANGENT, IDC_LENGTH, IDC_EXTERNAL };

CString Fixed(double value) {
  CString text;
  // Two decimals are also what survives OK: a radius of 123.456 is shown as 123.46 and read back
  // as 123.46, even if the field was not touched.
  text.Format(L"%0.2f", value);
  return text;
}

// A length field: the absolute value of the text read as a number, 0 when it is none.
double LengthOf(const CString& text) { return std::fabs(std::wcstod(text.GetString(), nullptr)); }

}  // namespace

LRESULT DragCurveDialog(CWnd& dialog, WPARAM wParam, LPARAM lParam) {
  OnLButtonDownMoveDialog(dialog, static_cast<UINT>(wParam), CPoint(LOWORD(lParam), HIWORD(lParam)));
  return 0;
}

CDlgCurveElement::CDlgCurveElement(CWnd* pParent) : CAcUiDialog(IDD_CURVE_ELEMENT, pParent, RoadResources()) {
  MapMessage(WM_LBUTTONDOWN, &CDlgCurveElement::OnLButtonDownMessage);
}

DialogTemplate CDlgCurveElement::FieldsTemplate(UINT id, const wchar_t* caption, bool editing) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kEdit = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | ES_CENTER;
  constexpr const wchar_t* kLabels[] = {L"序号:", L"交点:", L"转角α:", L"半径R:", L"切径长T:", L"曲线长L:", L"外距E:"};
  DialogTemplate t;
  t.id = id;
  t.caption = caption;
  t.cx = 150;
  t.cy = 160;
  t.controls.push_back({0xffff, ControlKind::GroupBox, L"", kChild, 6, 4, 138, 128});
  // Editing starts at row 1 but keeps each row's place and id, so the first line then stands at y
  // = 30 with id 237.
  for (int row = editing ? 1 : 0; row < 7; ++row) {
    const int y = 14 + row * 16;
    t.controls.push_back({0xffff, ControlKind::Static, kLabels[row], kChild, 12, y + 2, 44, 10});
    const DWORD style = editing && row == 1 ? kEdit | ES_READONLY : kEdit;
    t.controls.push_back({IDC_NUMBER + row, ControlKind::Edit, L"", style, 58, y, 80, 13});
  }
  t.controls.push_back({IDOK, ControlKind::PushButton, L"确定", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 20, 138, 50, 14});
  t.controls.push_back({IDCANCEL, ControlKind::PushButton, L"取消", kChild | WS_TABSTOP, 80, 138, 50, 14});
  return t;
}

void CDlgCurveElement::AddTemplate(HINSTANCE module) {
  korvelAddDialogTemplate(module, FieldsTemplate(IDD_CURVE_ELEMENT, L"曲线要素标注", false));
}

BOOL CDlgCurveElement::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  if (CWnd* parent = GetParent()) {
    SetIcon(parent->GetIcon(TRUE), TRUE);
    SetIcon(parent->GetIcon(FALSE), FALSE);
  }
  CString number;
  number.Format(L"%d", m_nNumber);
  SetDlgItemText(IDC_NUMBER, number);
  SetDlgItemText(IDC_PREFIX, m_strPrefix);
  SetDlgItemText(IDC_ANGLE, CurveAngleText(m_dAngle));
  SetDlgItemText(IDC_RADIUS, Fixed(m_dRadius));
  SetDlgItemText(IDC_TANGENT, Fixed(m_dTangent));
  SetDlgItemText(IDC_LENGTH, Fixed(m_dLength));
  SetDlgItemText(IDC_EXTERNAL, Fixed(m_dExternal));
  CenterWindow();
  return TRUE;
}

void CDlgCurveElement::OnOK() {
  CString text;
  GetDlgItemText(IDC_NUMBER, text);
  // Text without leading digits gives 0, and a sign is dropped: "-12" becomes 12.
  m_nNumber = std::abs(static_cast<int>(std::wcstol(text.GetString(), nullptr, 10)));
  GetDlgItemText(IDC_PREFIX, m_strPrefix);
  GetDlgItemText(IDC_ANGLE, text);
  double angle = 0.0;
  // Mode 1 reads degrees, minutes and seconds and yields radians, so 45d30'0" gives about 0.794.
  // Text that cannot be read as an angle keeps the previous m_dAngle, whereas an unreadable length
  // becomes 0.
  if (acdbAngToF(text.GetString(), 1, &angle) == RTNORM) m_dAngle = angle;
  double* lengths[] = {&m_dRadius, &m_dTangent, &m_dLength, &m_dExternal};
  for (int i = 0; i < 4; ++i) {
    GetDlgItemText(IDC_RADIUS + i, text);
    *lengths[i] = LengthOf(text);
  }
  CAcUiDialog::OnOK();
}

LRESULT CDlgCurveElement::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return DragCurveDialog(*this, wParam, lParam);
}
