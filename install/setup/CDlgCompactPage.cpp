/*
 * Shows the licence text and lets the wizard go on only after consent. The radio buttons, the Next
 * button and m_nAgree express one state: OnInitDialog sets the controls from the flag the wizard
 * copied in, and later clicks pass through setAgreement, which changes them all together. Back and
 * Next just end the dialog with the matching wizard code.
 */
#include "CDlgCompactPage.h"

#include "ui/ddx.h"

namespace {
constexpr UINT IDC_AGREEMENT = 1005;
constexpr UINT IDC_DISAGREE = 1016;
constexpr UINT IDC_AGREE = 1017;
}  // namespace

CDlgCompactPage::CDlgCompactPage(CWnd* parent) : CWizardPage(IDD_COMPACT_PAGE, parent) {
  MapCommand(IDC_AGREE, &CDlgCompactPage::OnAgree);
  MapCommand(IDC_DISAGREE, &CDlgCompactPage::OnDisagree);
  MapCommand(IDC_BACK, &CDlgCompactPage::OnBack);
  MapCommand(IDC_NEXT, &CDlgCompactPage::OnNext);
}

const wchar_t* CDlgCompactPage::AgreementText() {
  return L"最终用户软件许可协议\r\n"
         L"本协议是您与 Brenmoor 之间关于园林景观设计软件 KORVEL V6.0（以下简称“本系统”）的协议。"
         L"安装、复制或使用本系统即表示您同意本协议的各项条款。\r\n"
         L"一、许可\r\n"
         L"Brenmoor 许可您在一台计算机上安装和使用本系统的一个副本。\r\n"
         L"二、您保证\r\n"
         L"您保证只为您本人或本单位的设计工作使用本系统，并妥善保管本系统及其资料。\r\n"
         L"三、您保证不\r\n"
         L"您保证不出租、出借、转让本系统，不对本系统进行反向工程、反编译或反汇编。\r\n"
         L"四、本系统的版权和所有权\r\n"
         L"本系统及其图库、资料的版权和所有权属于 Brenmoor，受著作权法和国际条约的保护。\r\n"
         L"五、责任有限\r\n"
         L"在法律允许的范围内，Brenmoor 对因使用或不能使用本系统造成的任何损失不承担责任。\r\n"
         L"六、许可终止\r\n"
         L"您违反本协议的任何条款时，本许可自动终止，您应销毁本系统的全部副本。\r\n"
         L"七、适用法律\r\n"
         L"本协议适用中华人民共和国法律。\r\n";
}

void CDlgCompactPage::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  // WS_GROUP on both buttons puts each in a group of its own, so Windows does not clear the other
  // one on a click; setAgreement has to.
  constexpr DWORD kRadio = kChild | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON;
  korvelAddDialogTemplate(
      module,
      WizardPageTemplate(IDD_COMPACT_PAGE,
                         {
                             {static_cast<int>(IDC_AGREEMENT), ControlKind::Edit, L"",
                              kChild | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_READONLY, 10, 26, 278, 80},
                             {static_cast<int>(IDC_DISAGREE), ControlKind::RadioButton, L"不同意", kRadio, 20, 110, 60, 10},
                             {static_cast<int>(IDC_AGREE), ControlKind::RadioButton, L"同意", kRadio, 100, 110, 60, 10},
                             WizardBackButton(),
                             WizardNextButton(),
                             WizardCancelButton(),
                         }));
}

void CDlgCompactPage::DoDataExchange(CDataExchange* dx) {
  CWizardPage::DoDataExchange(dx);
  DDX_Control(dx, IDC_AGREEMENT, m_agreement);
  DDX_Control(dx, IDC_DISAGREE, m_disagree);
  DDX_Control(dx, IDC_AGREE, m_agree);
  DDX_Control(dx, IDC_NEXT, m_next);
}

BOOL CDlgCompactPage::OnInitDialog() {
  // Comes first because the member controls can be used only after DoDataExchange has tied them to
  // the window.
  CWizardPage::OnInitDialog();
  m_agreement.SetWindowText(AgreementText());
  (m_nAgree ? m_agree : m_disagree).SetCheck(BST_CHECKED);
  // With the default flag of 0 the page opens with 不同意 checked and Next disabled; after earlier
  // consent it opens ready to go on.
  m_next.EnableWindow(m_nAgree != 0);
  return TRUE;
}

void CDlgCompactPage::setAgreement(bool agreed) {
  m_agree.SetCheck(agreed ? BST_CHECKED : BST_UNCHECKED);
  m_disagree.SetCheck(agreed ? BST_UNCHECKED : BST_CHECKED);
  m_next.EnableWindow(agreed);
  m_nAgree = agreed ? 1 : 0;
}

// An auto radio button has already checked itself when its click arrives, so this passes true.
void CDlgCompactPage::OnAgree() { setAgreement(m_agree.GetCheck() == BST_CHECKED); }

// The test is reversed: 不同意 being checked passes false, which clears 同意 and disables Next.
void CDlgCompactPage::OnDisagree() { setAgreement(m_disagree.GetCheck() != BST_CHECKED); }
