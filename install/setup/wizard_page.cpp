/*
 * Builds the template every wizard page starts from and sets up what the pages have in common once
 * they open. A page passes its own controls, often including the button helpers, and they follow
 * the shared ones. DoDataExchange binds the heading, so OnInitDialog runs the base class first.
 */
#include "wizard_page.h"

#include "ui/ddx.h"

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

}  // namespace

DialogTemplate WizardPageTemplate(UINT id, std::vector<ControlTemplate> controls) {
  DialogTemplate t;
  t.id = id;
  t.caption = kWizardCaption;
  t.cx = 298;
  t.cy = 159;
  t.controls = {
      {IDC_HEADING, ControlKind::Static, L"欢迎使用 园林景观设计软件 KORVEL V6.0 ", kChild, 10, 8, 230, 14},
      {0xffff, ControlKind::Static, L"", kChild | SS_ETCHEDHORZ, 7, 128, 284, 1},
      {0xffff, ControlKind::Static, L"Brenmoor", kChild | WS_DISABLED, 7, 131, 120, 9},
  };
  for (ControlTemplate& c : controls) t.controls.push_back(std::move(c));
  return t;
}

// Back, Next and Cancel share y 139 and width 50 and start at 124, 178 and 238, so none overlap.
ControlTemplate WizardBackButton() {
  return {static_cast<int>(IDC_BACK), ControlKind::PushButton, L"上一步", kChild | WS_TABSTOP, 124, 139, 50, 14};
}

ControlTemplate WizardNextButton(const wchar_t* text) {
  return {static_cast<int>(IDC_NEXT), ControlKind::PushButton, text, kChild | WS_TABSTOP | BS_DEFPUSHBUTTON,
          178, 139, 50, 14};
}

ControlTemplate WizardCancelButton() {
  return {IDCANCEL, ControlKind::PushButton, L"取消", kChild | WS_TABSTOP, 238, 139, 50, 14};
}

void CWizardPage::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_HEADING, m_heading);
}

BOOL CWizardPage::OnInitDialog() {
  CDialog::OnInitDialog();
  // A page run without a parent keeps its default icons.
  if (CWnd* frame = GetParent()) {
    SetIcon(frame->GetIcon(TRUE), TRUE);
    SetIcon(frame->GetIcon(FALSE), FALSE);
  }
  m_heading.SetShadow(1);
  return TRUE;
}
