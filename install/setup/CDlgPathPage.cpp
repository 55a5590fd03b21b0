/*
 * Lets the user type or browse to the install folder and passes it on as GBK text in
 * m_destination. OnInitDialog shows the value placed there before the page runs. OnBrowse changes
 * only the edit's text, and OnNext reads that text back and closes the page when it looks like a
 * path.
 */
#include "CDlgPathPage.h"

#include "folder_text.h"
#include "product.h"
#include "rx/text_codec.h"
#include "ui/ddx.h"
#include "ui/file_dialog.h"

namespace {
constexpr UINT IDC_DESTINATION = 1009;
constexpr UINT IDC_BROWSE = 1008;
}  // namespace

CDlgPathPage::CDlgPathPage(CWnd* parent) : CWizardPage(IDD_PATH_PAGE, parent) {
  MapCommand(IDC_BROWSE, &CDlgPathPage::OnBrowse);
  MapCommand(IDC_NEXT, &CDlgPathPage::OnNext);
  MapCommand(IDC_BACK, &CDlgPathPage::OnBack);
}

void CDlgPathPage::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  korvelAddDialogTemplate(
      module, WizardPageTemplate(IDD_PATH_PAGE,
                                 {
                                     {0xffff, ControlKind::GroupBox, L"软件的安装路径", kChild | BS_GROUPBOX, 10, 40, 278, 40},
                                     {static_cast<int>(IDC_DESTINATION), ControlKind::Edit, L"",
                                      kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 20, 55, 224, 13},
                                     {static_cast<int>(IDC_BROWSE), ControlKind::PushButton, L"...", kChild | WS_TABSTOP,
                                      250, 55, 28, 13},
                                     WizardBackButton(),
                                     WizardNextButton(),
                                     WizardCancelButton(),
                                 }));
}

void CDlgPathPage::DoDataExchange(CDataExchange* dx) {
  CWizardPage::DoDataExchange(dx);
  DDX_Control(dx, IDC_DESTINATION, m_folder);
}

BOOL CDlgPathPage::OnInitDialog() {
  CWizardPage::OnInitDialog();
  // The edit has to be bound by DoDataExchange before its text can be set, so this follows the
  // base class's start.
  m_folder.SetWindowText(korvelFromGbk(m_destination).c_str());
  return TRUE;
}

std::string CDlgPathPage::DestinationBelow(std::string folder) {
  return withSeparator(folder) + kMakerFolder + "\\KORVEL";
}

void CDlgPathPage::OnBrowse() {
  CString shown;
  m_folder.GetWindowText(shown);
  CBrowseForFolder browser(GetSafeHwnd(), nullptr, IDS_CHOOSE_DESTINATION);
  browser.SetInitialSelection(shown);
  // A cancelled browser leaves the edit as it was.
  if (!browser.SelectFolder()) return;
  // The picked folder is turned to GBK for DestinationBelow and back to wide text for the edit.
  // m_destination is not touched here.
  m_folder.SetWindowText(korvelFromGbk(DestinationBelow(korvelToGbk(browser.GetSelectedFolder().str()))).c_str());
}

void CDlgPathPage::OnNext() {
  CString text;
  m_folder.GetWindowText(text);
  m_destination = korvelToGbk(text.str());
  // A folder names its drive or its parent: without a separator it is no path.
  if (!m_destination.empty() && m_destination.find_first_of("\\/") != std::string::npos) {
    // D:\KORVEL gets here; an empty text, KORVEL or a bare D: does not.
    EndDialog(kWizardNext);
    return;
  }
  // The page stays open with the refused text focused and wholly selected (0 to -1), so that
  // typing replaces it.
  GotoDlgCtrl(&m_folder);
  m_folder.SetSel(0, -1);
}
