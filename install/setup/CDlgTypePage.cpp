/*
 * Offers three install types as radio buttons and keeps the choice as a number in m_nInstallType.
 * OnInitDialog turns the number into a checked radio, and endWith turns the checked radio back
 * into the number before the page closes. In between only the buttons hold the choice, and choose
 * keeps them exclusive.
 */
#include "CDlgTypePage.h"

#include "ui/ddx.h"

namespace {
constexpr UINT IDC_TYPICAL = 1023;
constexpr UINT IDC_COMPLETE = 1024;
constexpr UINT IDC_COMPACT = 1025;
}  // namespace

CDlgTypePage::CDlgTypePage(CWnd* parent) : CWizardPage(IDD_TYPE_PAGE, parent) {
  MapCommand(IDC_TYPICAL, &CDlgTypePage::OnTypical);
  MapCommand(IDC_COMPACT, &CDlgTypePage::OnCompact);
  MapCommand(IDC_COMPLETE, &CDlgTypePage::OnComplete);
  MapCommand(IDC_BACK, &CDlgTypePage::OnBack);
  MapCommand(IDC_NEXT, &CDlgTypePage::OnNext);
}

void CDlgTypePage::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  // WS_GROUP on each radio makes it a group of one. Windows unchecks automatic radios only within
  // their group, so choose has to clear the others.
  constexpr DWORD kRadio = kChild | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON;
  // The line sits at half the height of its radio: a radio at y 52, 10 high, takes its line at 57.
  const auto line = [](int y) { return ControlTemplate{0xffff, ControlKind::Static, L"", kChild | SS_ETCHEDHORZ, 60, y, 20, 1}; };
  korvelAddDialogTemplate(
      module,
      WizardPageTemplate(
          IDD_TYPE_PAGE,
          {
              {0xffff, ControlKind::Static, L"", kChild | SS_ETCHEDFRAME, 10, 26, 278, 98},
              {0xffff, ControlKind::Static, L"选择所需安装的类型, 然后选择下一点:", kChild, 18, 32, 200, 10},
              {static_cast<int>(IDC_TYPICAL), ControlKind::RadioButton, L"典型", kRadio, 20, 52, 36, 10},
              line(57),
              {0xffff, ControlKind::Static, L"程序将安装常用的选项, 不包含在线演示", kChild, 84, 52, 196, 10},
              {static_cast<int>(IDC_COMPACT), ControlKind::RadioButton, L"精简", kRadio, 20, 76, 36, 10},
              line(81),
              {0xffff, ControlKind::Static, L"程序将安装所需的最小选项，不包含图库", kChild, 84, 76, 196, 10},
              {static_cast<int>(IDC_COMPLETE), ControlKind::RadioButton, L"完全", kRadio, 20, 100, 36, 10},
              line(105),
              {0xffff, ControlKind::Static, L"程序将安装所需的所有选项，建议初次接触软件者使用此选项", kChild, 84, 100,
               196, 10},
              WizardBackButton(),
              WizardNextButton(),
              WizardCancelButton(),
          }));
}

void CDlgTypePage::DoDataExchange(CDataExchange* dx) {
  CWizardPage::DoDataExchange(dx);
  DDX_Control(dx, IDC_TYPICAL, m_typical);
  DDX_Control(dx, IDC_COMPACT, m_compact);
  DDX_Control(dx, IDC_COMPLETE, m_complete);
}

BOOL CDlgTypePage::OnInitDialog() {
  CWizardPage::OnInitDialog();
  // A number other than 1 or 2 selects typical, so one radio starts out checked.
  CButton& chosen = m_nInstallType == 1 ? m_compact : m_nInstallType == 2 ? m_complete : m_typical;
  chosen.SetCheck(BST_CHECKED);
  return TRUE;
}

void CDlgTypePage::choose(CButton& radio) {
  // A radio that reports a click without being checked must not clear the other two.
  if (radio.GetCheck() != BST_CHECKED) return;
  for (CButton* other : {&m_typical, &m_compact, &m_complete})
    other->SetCheck(other == &radio ? BST_CHECKED : BST_UNCHECKED);
}

void CDlgTypePage::endWith(int result) {
  // Both Back and Next come through here, so the choice outlives a step back. Compact gives 1,
  // complete 2, and neither of them 0.
  m_nInstallType = m_compact.GetCheck() == BST_CHECKED ? 1 : m_complete.GetCheck() == BST_CHECKED ? 2 : 0;
  EndDialog(result);
}
