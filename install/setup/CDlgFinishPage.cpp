/*
 * Ends the wizard and, if the box is ticked, first opens readme.txt from the install folder the
 * wizard copied in.
 */
#include "CDlgFinishPage.h"

#include "folder_text.h"
#include "rx/text_codec.h"
#include "shell_open.h"
#include "ui/ddx.h"
#include "win/files.h"

namespace {
constexpr UINT IDC_READ_README = 1012;
}  // namespace

CDlgFinishPage::CDlgFinishPage(CWnd* parent) : CWizardPage(IDD_FINISH_PAGE, parent) {
  // The 完成 button is the wizard's Next button with another caption, hence its ID.
  MapCommand(IDC_NEXT, &CDlgFinishPage::OnFinish);
}

void CDlgFinishPage::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  korvelAddDialogTemplate(module, WizardPageTemplate(IDD_FINISH_PAGE,
                                                     {
                                                         {static_cast<int>(IDC_READ_README), ControlKind::CheckBox,
                                                          L"阅读 readme.txt 文件。",
                                                          kChild | WS_TABSTOP | BS_AUTOCHECKBOX, 40, 70, 160, 10},
                                                         WizardNextButton(L"完成"),
                                                     }));
}

void CDlgFinishPage::DoDataExchange(CDataExchange* dx) {
  CWizardPage::DoDataExchange(dx);
  DDX_Control(dx, IDC_READ_README, m_readme);
}

BOOL CDlgFinishPage::OnInitDialog() {
  CWizardPage::OnInitDialog();
  m_readme.SetCheck(BST_UNCHECKED);
  return TRUE;
}

void CDlgFinishPage::OnFinish() {
  if (m_readme.GetCheck() == BST_CHECKED) {
    // Works on a copy, trimmed of closing blanks and tabs before the separator is added:
    // "D:\KORVEL " gives D:\KORVEL\readme.txt. Trimming bytes is sound in GBK, where neither value
    // can be the second byte of a character.
    std::string folder = m_destination;
    while (!folder.empty() && (folder.back() == ' ' || folder.back() == '\t')) folder.pop_back();
    const std::wstring readme = korvelFromGbk(withSeparator(folder) + "readme.txt");
    // A missing readme is passed over silently, and the wizard ends either way.
    if (PathFileExistsW(readme.c_str())) ShellOpenMaximised(L"OPEN", readme, L"");
  }
  EndDialog(kWizardEnd);
}
