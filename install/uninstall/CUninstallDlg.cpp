/*
 * Shows the removal of an installation while a worker thread does it. OnInitDialog finds the
 * install folder and its log, loads the log into the worker, sizes the progress bar and only then
 * starts the thread. The worker reports back through the messages mapped in the constructor, whose
 * handlers update the status, the bar and the list of refused entries. The finish button stays
 * disabled until OnDone.
 */
#include "CUninstallDlg.h"

#include "folder_text.h"
#include "path_list_box.h"
#include "product.h"
#include "reg_helpers.h"
#include "rx/text_codec.h"
#include "ui/ddx.h"
#include "ui/message_box.h"
#include "win/files.h"
#include "win/module.h"
#include "worker_join.h"

namespace {
// Local to this dialog. wizard_page.h gives its own IDC_HEADING, so including it here would make
// that name ambiguous.
constexpr UINT IDC_PROGRESS = 1000;
constexpr UINT IDC_STATUS = 1001;
constexpr UINT IDC_HEADING = 1002;
constexpr UINT IDC_FINISHED = 1003;
constexpr UINT IDC_GROUP = 1004;
}  // namespace

CUninstallDlg::CUninstallDlg(CWnd* parent) : CDialog(IDD_UNINSTALL, parent) {
  MapMessage(WM_UNINSTALL_DELETED, &CUninstallDlg::OnDeleted);
  MapMessage(WM_UNINSTALL_FILES_DONE, &CUninstallDlg::OnFilesDone);
  MapMessage(WM_UNINSTALL_DONE, &CUninstallDlg::OnDone);
  MapMessage(WM_UNINSTALL_UNREADABLE, &CUninstallDlg::OnUnreadable);
  MapMessage(WM_UNINSTALL_REFUSED, &CUninstallDlg::OnRefused);
}

// Has to run before the dialog is opened, since the constructor names the template only by its id.
void CUninstallDlg::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  DialogTemplate t;
  t.id = IDD_UNINSTALL;
  t.caption = L"KORVEL V6.0 卸载";
  t.cx = 225;
  t.cy = 129;
  t.controls = {
      {static_cast<int>(IDC_HEADING), ControlKind::Static, L"谢谢使用 园林景观设计软件 KORVEL V6.0 ", kChild, 10, 8, 170, 14},
      {0xffff, ControlKind::Picture, L"", kChild | SS_BITMAP, 190, 4, 28, 28},
      {static_cast<int>(IDC_GROUP), ControlKind::GroupBox, L"删除文件", kChild | BS_GROUPBOX, 10, 34, 205, 50},
      {static_cast<int>(IDC_STATUS), ControlKind::Static, L"", kChild, 18, 46, 190, 10},
      {static_cast<int>(IDC_PROGRESS), ControlKind::Progress, L"", kChild | WS_BORDER, 18, 62, 190, 12},
      {static_cast<int>(IDC_FINISHED), ControlKind::Static, L"卸载完成!", kChild, 80, 56, 60, 10},
      {0xffff, ControlKind::Static, L"", kChild | SS_ETCHEDHORZ, 7, 96, 211, 1},
      {0xffff, ControlKind::Static, L"Brenmoor", kChild | WS_DISABLED, 7, 99, 100, 9},
      {IDOK, ControlKind::PushButton, L"完成", kChild | WS_TABSTOP | WS_DISABLED, 110, 108, 50, 14},
      {IDCANCEL, ControlKind::PushButton, L"取消", kChild | WS_TABSTOP, 166, 108, 50, 14},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CUninstallDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_FINISHED, m_finished);
  DDX_Control(dx, IDC_GROUP, m_group);
  DDX_Control(dx, IDC_HEADING, m_heading);
  DDX_Control(dx, IDOK, m_finish);
  DDX_Control(dx, IDCANCEL, m_cancel);
  DDX_Control(dx, IDC_STATUS, m_status);
  DDX_Control(dx, IDC_PROGRESS, m_progress);
}

// On success the folder ends with a separator, so file names can be appended directly. Without the
// registry value it returns false and the caller picks the folder.
bool CUninstallDlg::ReadInstallPath(std::string& folder) {
  if (!RegReadMachineString(kProductKey, "installPath", folder)) return false;
  folder = withSeparator(folder);
  return true;
}

BOOL CUninstallDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_heading.SetShadow(1);
  m_finish.EnableWindow(FALSE);
  // The finished text covers y 56 to 66 and the bar y 62 to 74, so they overlap and are shown in
  // turn.
  m_finished.ShowWindow(SW_HIDE);

  wchar_t program[1024] = {};
  GetModuleFileNameW(nullptr, program, 1024);
  m_thread.m_programFile = korvelToGbk(program);
  std::string folder;
  if (!ReadInstallPath(folder)) {
    const std::size_t slash = m_thread.m_programFile.find_last_of("\\/");
    folder = slash == std::string::npos ? "" : m_thread.m_programFile.substr(0, slash + 1);
  }
  m_thread.m_installFolder = folder;
  m_thread.m_logPath = folder + kInstallLogName;
  if (!PathFileExistsW(korvelFromGbk(m_thread.m_logPath).c_str())) {
    // Posted, not sent, so the dialog closes from its message loop after initialisation has
    // returned.
    PostMessage(WM_CLOSE);
    return FALSE;
  }
  m_thread.m_pMainWnd = this;
  // The thread object is a member of this dialog, so it must not delete itself when it ends.
  m_thread.m_bAutoDelete = FALSE;
  if (!m_thread.LoadLog(m_thread.m_logPath)) {
    PostMessage(WM_CLOSE);
    return TRUE;
  }
  m_progress.SetShowText(true);
  // Needs the loaded log, as the range is its number of file copy entries.
  m_progress.SetRange(0, m_thread.CountLogEntries(InstallLogKind::FileCopy));
  m_progress.SetStep(1);
  m_thread.CreateThread();
  return TRUE;
}

void CUninstallDlg::OnCancel() {
  // The work stops at its next entry; the dialog goes only after the worker.
  m_thread.RequestStop();
  // Messages are handled while waiting; a plain wait could block both threads if the worker were
  // waiting for an answer from this window.
  JoinWhilePumping(m_thread);
  CDialog::OnCancel();
}

// The path arrives as GBK bytes and is converted for display.
LRESULT CUninstallDlg::OnDeleted(WPARAM, LPARAM path) {
  CString text;
  text.Format(L"%s ... ", korvelFromGbk(reinterpret_cast<const char*>(path)).c_str());
  m_status.SetWindowText(text.GetString());
  m_progress.StepIt();
  return 1;
}

LRESULT CUninstallDlg::OnRefused(WPARAM, LPARAM entry) {
  // Copies the text, so the list does not depend on the sender's buffer when OnDone shows it.
  m_refused.emplace_back(reinterpret_cast<const char*>(entry));
  // A log without file copies gives the range 0 to 0, which leaves nothing to step through.
  if (m_thread.CountLogEntries(InstallLogKind::FileCopy) > 0) m_progress.StepIt();
  return 1;
}

LRESULT CUninstallDlg::OnFilesDone(WPARAM, LPARAM) {
  m_status.SetWindowText(L"");
  return 1;
}

LRESULT CUninstallDlg::OnDone(WPARAM, LPARAM) {
  m_status.SetWindowText(L"");
  m_progress.ShowWindow(SW_HIDE);
  m_group.ShowWindow(SW_HIDE);
  m_finished.ShowWindow(SW_SHOW);
  m_finish.EnableWindow(TRUE);
  m_finish.SetFocus();
  // Comes last, so the dialog already shows its finished state when the list opens.
  if (!m_refused.empty())
    ShowPathList(this, L"KORVEL V6.0 卸载", L"卸载记录中的以下条目不属于本软件的安装, 未被删除:", m_refused);
  return 1;
}

LRESULT CUninstallDlg::OnUnreadable(WPARAM, LPARAM) {
  ::MessageBox(nullptr, L"KORVEL V6.0 卸载未能完成!", nullptr, MB_ICONINFORMATION);
  EndDialog(IDCANCEL);
  return 1;
}
