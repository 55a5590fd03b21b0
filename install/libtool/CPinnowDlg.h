#pragma once
// CPinnowDlg: the add-to-library tool's dialog. The user picks a folder, a
// root catalogue and a level-1 and level-2 category; Start copies the folder
// under the install folder's 图库 on the worker and catalogues its slides.
#include "install/common/CPercentProgressCtrl.h"
#include "install/libtool/CPinnowDatabase.h"
#include "install/libtool/CSetupThread.h"
#include "ui/button.h"
#include "ui/combo_box.h"
#include "ui/dialog.h"
#include "ui/edit.h"
#include "ui/file_dialog.h"

constexpr UINT IDD_PINNOW = 102;
constexpr UINT IDS_CHOOSE_FOLDER = 103;
constexpr UINT IDC_PINNOW_PROGRESS = 1000;
constexpr UINT IDC_PINNOW_STATUS = 1001;
constexpr UINT IDC_PINNOW_START = 1002;
constexpr UINT IDC_PINNOW_ROOT = 1003;
constexpr UINT IDC_PINNOW_LEVEL1 = 1004;
constexpr UINT IDC_PINNOW_LEVEL2 = 1005;
constexpr UINT IDC_PINNOW_FOLDER = 1006;
constexpr UINT IDC_PINNOW_BROWSE = 1007;

class CPinnowDlg : public CDialog {
 public:
  explicit CPinnowDlg(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnCancel() override;

  void OnSelchangeRoot();
  void OnSelchangeLevel1();
  void OnBrowse();
  void OnStart();
  LRESULT OnCopyProgress(WPARAM wParam, LPARAM lParam);
  LRESULT OnCopyDone(WPARAM wParam, LPARAM lParam);
  LRESULT OnCopyFailed(WPARAM wParam, LPARAM lParam);

  void FillLevelLists();
  void LoadLevel2List(CString level1);
  static int CountFiles(CString folder, bool descend);
  // Every entry below a folder (ending with a backslash), files and folders at every depth.
  static int CountEntries(const CString& folder);

  CString m_strInstallPath;  // ends with a backslash

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  // The catalogue of the root list's current text.
  bool OpenRootCatalogue();
  void ShowIdle();

  CString m_strDatabasePath;
  CString m_strFolder;
  CString m_strSubFolder;
  CPinnowDatabase m_database;
  CStringArray m_level1Ids;
  CSBDestination m_browser;
  CEdit m_editFolder;
  CComboBox m_comboRoot;
  CComboBox m_comboLevel1;
  CComboBox m_comboLevel2;
  CPercentProgressCtrl m_progress;
  CButton m_btnStart;
  CButton m_btnCancel;
  CStatic m_status;
  bool m_bStarted = false;
  CSetupThread m_thread;
};
