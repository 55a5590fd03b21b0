#pragma once
// CUninstallDlg: the uninstaller's dialog. It finds and loads the install
// log, runs the worker and shows what it deletes; Finish or Cancel end it,
// Cancel stopping the work where it stands.
#include <string>
#include <vector>

#include "CPercentProgressCtrl.h"
#include "CStaticEx.h"
#include "CUninstallThread.h"
#include "ui/button.h"
#include "ui/dialog.h"

constexpr UINT IDD_UNINSTALL = 102;

class CUninstallDlg : public CDialog {
 public:
  explicit CUninstallDlg(CWnd* parent = nullptr);
  static void AddTemplate(HINSTANCE module);
  BOOL OnInitDialog() override;
  void OnCancel() override;

  LRESULT OnDeleted(WPARAM, LPARAM path);
  LRESULT OnFilesDone(WPARAM, LPARAM);
  LRESULT OnDone(WPARAM, LPARAM);
  LRESULT OnUnreadable(WPARAM, LPARAM);
  LRESULT OnRefused(WPARAM, LPARAM entry);

  // "installPath" of the product key with a trailing backslash; false when it was not read.
  static bool ReadInstallPath(std::string& folder);

  const CPercentProgressCtrl& progress() const { return m_progress; }
  const std::vector<std::string>& refused() const { return m_refused; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  CUninstallThread m_thread;

 private:
  CStatic m_finished;
  CButton m_group;
  CStaticEx m_heading;
  CButton m_finish;
  CButton m_cancel;
  CStatic m_status;
  CPercentProgressCtrl m_progress;
  std::vector<std::string> m_refused;
};
