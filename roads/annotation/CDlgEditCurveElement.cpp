/*
 * Lets the user edit the five element strings of an existing curve label, using the field layout
 * and the dragging of CDlgCurveElement. Each string loses its head, such as "R=", on the way into
 * its field and gets it back in OnOK, so the members hold complete strings before and after.
 */
#include "roads/annotation/CDlgEditCurveElement.h"

#include "roads/annotation/CDlgCurveElement.h"
#include "roads/model/RoadResources.h"
#include "ui/messages.h"
#include "ui/resources.h"

namespace {

constexpr UINT IDD_EDIT_CURVE_ELEMENT = 205;
// These ids must match the prefix and angle ids of the shared layout, whose rows follow one
// another up to 242.
constexpr int IDC_LABEL = 237;
constexpr int IDC_ANGLE = 238;

}  // namespace

CString CurveElementValue(const CString& text) {
  const int equals = text.Find(L'=');
  // "R=300.00" gives "300.00".
  return equals < 0 ? text : text.Mid(equals + 1);
}

CDlgEditCurveElement::CDlgEditCurveElement(CWnd* pParent)
    : CAcUiDialog(IDD_EDIT_CURVE_ELEMENT, pParent, RoadResources()) {
  MapMessage(WM_LBUTTONDOWN, &CDlgEditCurveElement::OnLButtonDownMessage);
}

void CDlgEditCurveElement::AddTemplate(HINSTANCE module) {
  korvelAddDialogTemplate(module, CDlgCurveElement::FieldsTemplate(IDD_EDIT_CURVE_ELEMENT, L"曲线要素编辑", true));
}

BOOL CDlgEditCurveElement::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  if (CWnd* parent = GetParent()) {
    SetIcon(parent->GetIcon(TRUE), TRUE);
    SetIcon(parent->GetIcon(FALSE), FALSE);
  }
  SetDlgItemText(IDC_LABEL, m_strLabel);
  // The order is that of the rows below the label, and OnOK repeats it with the matching heads;
  // all three lists must change together.
  const CString* texts[] = {&m_strAngle, &m_strRadius, &m_strTangent, &m_strLength, &m_strExternal};
  for (int i = 0; i < 5; ++i) SetDlgItemText(IDC_ANGLE + i, CurveElementValue(*texts[i]));
  CenterWindow();
  return TRUE;
}

void CDlgEditCurveElement::OnOK() {
  GetDlgItemText(IDC_LABEL, m_strLabel);
  CString* texts[] = {&m_strAngle, &m_strRadius, &m_strTangent, &m_strLength, &m_strExternal};
  constexpr const wchar_t* kHeads[] = {L"α=", L"R=", L"T=", L"L=", L"E="};
  for (int i = 0; i < 5; ++i) {
    CString value;
    // The text is taken as typed, without being read as a number, so an empty tangent field yields
    // "T=".
    GetDlgItemText(IDC_ANGLE + i, value);
    *texts[i] = kHeads[i] + value;
  }
  CAcUiDialog::OnOK();
}

LRESULT CDlgEditCurveElement::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return DragCurveDialog(*this, wParam, lParam);
}
