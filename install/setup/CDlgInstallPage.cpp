/*
 * Runs the install worker and turns its messages into what the user sees. OnInitDialog sizes the
 * progress bar, hands the worker its folders and starts it; from then on the mapped messages drive
 * the page. Progress messages move the bar, failed and kept files are gathered in two lists, and
 * the finishing message shows those lists and rules out cancelling. The page closes itself on
 * success or failure, or after a confirmed cancel once the worker has ended.
 */
#include "CDlgInstallPage.h"

#include "count_files.h"
#include "folder_text.h"
#include "path_list_box.h"
#include "rx/text_codec.h"
#include "ui/ddx.h"
#include "ui/message_box.h"
#include "worker_join.h"

namespace {
constexpr UINT IDC_PROGRESS = 1010;
constexpr UINT IDC_COPY_GROUP = 1013;
constexpr UINT IDC_CONFIGURING = 1014;
constexpr UINT IDC_STATUS = 1015;

// White space trimmed at both ends, a backslash at the end.
std::string withBackslash(const std::string& folder) {
  std::string text = trimmedFolder(folder);
  // An empty folder becomes a lone backslash, so names can be appended to the result in each case.
  return text.empty() ? "\\" : text;
}
}  // namespace

CDlgInstallPage::CDlgInstallPage(CWnd* parent) : CWizardPage(IDD_INSTALL_PAGE, parent) {
  MapCommand(IDC_NEXT, &CDlgInstallPage::OnNext);
  MapMessage(WM_SETUP_PROGRESS, &CDlgInstallPage::OnProgress);
  MapMessage(WM_SETUP_COPY_FAILED, &CDlgInstallPage::OnCopyFailed);
  MapMessage(WM_SETUP_KEPT_COPY, &CDlgInstallPage::OnKeptCopy);
  MapMessage(WM_SETUP_FINISHING, &CDlgInstallPage::OnFinishing);
  MapMessage(WM_SETUP_DONE, &CDlgInstallPage::OnDone);
  MapMessage(WM_SETUP_FAILED, &CDlgInstallPage::OnFailed);
}

void CDlgInstallPage::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  ControlTemplate back = WizardBackButton();
  // Both buttons start disabled, since the page moves on by itself when the worker is done.
  back.style |= WS_DISABLED;
  ControlTemplate next = WizardNextButton();
  next.style |= WS_DISABLED;
  // The configuring line has no WS_VISIBLE: it lies over the area of the progress controls and
  // appears only when OnFinishing hides them.
  korvelAddDialogTemplate(
      module, WizardPageTemplate(IDD_INSTALL_PAGE,
                                 {
                                     {static_cast<int>(IDC_COPY_GROUP), ControlKind::GroupBox, L"复制文件",
                                      kChild | BS_GROUPBOX, 10, 40, 278, 56},
                                     {static_cast<int>(IDC_STATUS), ControlKind::Static, L"", kChild, 20, 54, 258, 10},
                                     {static_cast<int>(IDC_PROGRESS), ControlKind::Progress, L"",
                                      kChild | WS_BORDER | PBS_SMOOTH, 20, 72, 258, 12},
                                     {static_cast<int>(IDC_CONFIGURING), ControlKind::Static, L"正在配置系统, 请稍候...",
                                      WS_CHILD, 20, 64, 258, 10},
                                     back,
                                     next,
                                     WizardCancelButton(),
                                 }));
}

void CDlgInstallPage::DoDataExchange(CDataExchange* dx) {
  CWizardPage::DoDataExchange(dx);
  DDX_Control(dx, IDC_COPY_GROUP, m_group);
  DDX_Control(dx, IDC_STATUS, m_status);
  DDX_Control(dx, IDC_PROGRESS, m_progress);
  DDX_Control(dx, IDC_CONFIGURING, m_configuring);
  DDX_Control(dx, IDC_BACK, m_back);
  DDX_Control(dx, IDC_NEXT, m_next);
  DDX_Control(dx, IDCANCEL, m_cancel);
}

int CDlgInstallPage::CountInstallFiles(const std::string& sourceFolder, int installType) {
  std::vector<std::string> folders = CSetupThread::MainFolders();
  for (const std::string& name : CSetupThread::LibraryFolders(installType)) folders.push_back(name);
  int total = 0;
  // The name is appended directly, so sourceFolder must already end in a separator. OnInitDialog
  // sees to that before calling.
  for (const std::string& name : folders) total += CountFolderFiles(korvelFromGbk(sourceFolder + name).c_str(), true);
  return total;
}

CString CDlgInstallPage::StatusText(const std::string& destinationFolder, const char* path) {
  std::string shown = path ? path : "";
  if (shown.compare(0, destinationFolder.size(), destinationFolder) == 0) shown.erase(0, destinationFolder.size());
  CString text;
  text.Format(L"%s ...", korvelFromGbk(shown).c_str());
  return text;
}

BOOL CDlgInstallPage::OnInitDialog() {
  CWizardPage::OnInitDialog();
  m_back.EnableWindow(FALSE);
  m_next.EnableWindow(FALSE);
  // Both folders get their backslash before the count and the worker use them.
  m_sourceFolder = withBackslash(m_sourceFolder);
  m_destinationFolder = withBackslash(m_destinationFolder);
  // The 32-bit range: a large library would wrap a 16-bit one.
  m_progress.SetRange32(0, CountInstallFiles(m_sourceFolder, m_nInstallType) + 20);
  // Each progress message moves the bar by one. With 300 files the range is 0 to 320, so 300
  // messages leave it at 300.
  m_progress.SetStep(1);
  // The worker's fields are filled before CreateThread, because the new thread may read them at
  // once.
  m_thread.m_nInstallType = m_nInstallType;
  m_thread.m_sourceFolder = m_sourceFolder;
  m_thread.m_destinationFolder = m_destinationFolder;
  m_thread.m_pMainWnd = this;
  // The thread object is a member of this page, so it must not delete itself when the thread ends.
  m_thread.m_bAutoDelete = FALSE;
  m_thread.CreateThread();
  return TRUE;
}

LRESULT CDlgInstallPage::OnProgress(WPARAM, LPARAM destination) {
  m_status.SetWindowText(StatusText(m_destinationFolder, reinterpret_cast<const char*>(destination)).GetString());
  m_progress.StepIt();
  return 1;
}

LRESULT CDlgInstallPage::OnCopyFailed(WPARAM, LPARAM destination) {
  const char* path = reinterpret_cast<const char*>(destination);
  // Keeps a copy of the path for the list in OnFinishing; the pointer is the worker's. A null
  // pointer is stored as an empty text.
  m_failed.emplace_back(path ? path : "");
  CString text;
  text.Format(L"%s 未能复制", korvelFromGbk(m_failed.back()).c_str());
  m_status.SetWindowText(text.GetString());
  return 1;
}

LRESULT CDlgInstallPage::OnKeptCopy(WPARAM, LPARAM keptCopy) {
  const char* path = reinterpret_cast<const char*>(keptCopy);
  m_kept.emplace_back(path ? path : "");
  return 1;
}

// Called when the copying has finished and also when the install fails, since renamed files
// concern the user in both cases. Without such files no box appears.
void CDlgInstallPage::showKeptCopies() {
  if (!m_kept.empty())
    ShowPathList(this, kWizardCaption, L"安装文件夹中原有的以下文件已改名保留在原处, 卸载时还原:", m_kept);
}

LRESULT CDlgInstallPage::OnFinishing(WPARAM, LPARAM) {
  m_status.SetWindowText(L"");
  m_progress.ShowWindow(SW_HIDE);
  m_group.ShowWindow(SW_HIDE);
  m_configuring.ShowWindow(SW_SHOW);
  // From here on the user can no longer cancel.
  m_cancel.EnableWindow(FALSE);
  if (!m_failed.empty()) ShowPathList(this, kWizardCaption, L"以下文件未能复制, 安装不完整:", m_failed);
  showKeptCopies();
  return 1;
}

LRESULT CDlgInstallPage::OnDone(WPARAM, LPARAM) {
  m_next.EnableWindow(TRUE);
  // Moves on without waiting for a click on Next.
  EndDialog(kWizardNext);
  return 1;
}

LRESULT CDlgInstallPage::OnFailed(WPARAM, LPARAM) {
  showKeptCopies();
  EndDialog(kWizardEnd);
  return 1;
}

// The worker keeps running while the question is open, and No changes nothing. After Yes the page
// asks it to stop and waits for it before closing, because m_thread is part of this page. The wait
// must pump messages, or a worker that is sending to this window would never finish.
void CDlgInstallPage::OnCancel() {
  if (AfxMessageBox(IDS_INSTALL_CANCEL, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  m_thread.RequestStop();
  JoinWhilePumping(m_thread);
  EndDialog(kWizardEnd);
}
