/*
 * Shows the wizard's opening prompt, from which Next leads on; the page holds no state of its own.
 */
#include "CDlgIntroPage.h"

#include "ui/ddx.h"

namespace {
constexpr UINT IDC_INTRO_TEXT = 1003;
}  // namespace

CDlgIntroPage::CDlgIntroPage(CWnd* parent) : CWizardPage(IDD_INTRO_PAGE, parent) {
  MapCommand(IDC_NEXT, &CDlgIntroPage::OnNext);
}

void CDlgIntroPage::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  // The first control is an empty static with 0xffff, the usual ID for a control that code does
  // not look up. The prompt has its own ID because DoDataExchange binds it to m_prompt.
  korvelAddDialogTemplate(
      module, WizardPageTemplate(IDD_INTRO_PAGE, {
                                                     {0xffff, ControlKind::Static, L"", kChild, 0, 0, 298, 100},
                                                     {static_cast<int>(IDC_INTRO_TEXT), ControlKind::Static,
                                                      L"单击 “下一步” 按钮继续安装, 或者\n单击 “取  消” 按钮退出安装程序。",
                                                      kChild, 40, 60, 220, 24},
                                                     WizardNextButton(),
                                                     WizardCancelButton(),
                                                 }));
}

void CDlgIntroPage::DoDataExchange(CDataExchange* dx) {
  CWizardPage::DoDataExchange(dx);
  DDX_Control(dx, IDC_INTRO_TEXT, m_prompt);
}

BOOL CDlgIntroPage::OnInitDialog() {
  CWizardPage::OnInitDialog();
  // Must follow the base call, since m_prompt has no window before the data exchange.
  m_prompt.SetShadow(0);
  return TRUE;
}
