#pragma once
// The wizard's install page: it starts the install worker, shows its
// progress, and moves on when the worker reports success or ends the wizard
// when it fails or the user cancels.
#include <string>
#include <vector>

#include "setup_thread.h"
#include "ui/button.h"
#include "ui/common_controls.h"
#include "wizard_page.h"

class CDlgInstallPage : public CWizardPage {
 public:
  explicit CDlgInstallPage(CWnd* parent = nullptr);
  static void AddTemplate(HINSTANCE module);
  BOOL OnInitDialog() override;
  void OnCancel() override;
  void OnNext() { EndDialog(kWizardNext); }

  LRESULT OnProgress(WPARAM source, LPARAM destination);
  LRESULT OnCopyFailed(WPARAM source, LPARAM destination);
  LRESULT OnKeptCopy(WPARAM, LPARAM keptCopy);
  LRESULT OnFinishing(WPARAM, LPARAM);
  LRESULT OnDone(WPARAM, LPARAM);
  LRESULT OnFailed(WPARAM, LPARAM);

  // The files the install copies: those below the main folders and the
  // library folders of the install type, in the source folder.
  static int CountInstallFiles(const std::string& sourceFolder, int installType);
  // A path the worker reports as the page shows it: below the install folder
  // when it lies there, followed by " ...".
  static CString StatusText(const std::string& destinationFolder, const char* path);

  // Copied in by the wizard (GBK); folders get their trailing backslash here.
  std::string m_sourceFolder;
  std::string m_destinationFolder;
  int m_nInstallType = 2;

  const CProgressCtrl& progress() const { return m_progress; }
  const std::vector<std::string>& failedFiles() const { return m_failed; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  // Names the user's files kept beside the install's, once the work has ended.
  void showKeptCopies();

  CButton m_group;
  CStatic m_status;
  CProgressCtrl m_progress;
  CStatic m_configuring;
  CButton m_back;
  CButton m_next;
  CButton m_cancel;
  std::vector<std::string> m_failed;
  std::vector<std::string> m_kept;
  CSetupThread m_thread;
};
