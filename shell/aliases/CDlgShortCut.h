#pragma once
// CDlgShortCut (dialog 200, "热键自定义"): the aliases of one functional module's commands at a time, from the
// command-alias catalogue. 设置 checks every alias of the grid (well formed, not another command's, not a
// standard alias of the desktop host, not given twice, and with its command held by acad.pgp's encoding), writes
// the module's section of acad.pgp and stores the aliases in the catalogue, both or neither (an acad.pgp that is
// no text or is read-only is left alone, and so is the catalogue); the dialog stays open. 退出 closes it, and the
// alias file is read again when it was written.
#include <string>

#include "shell/aliases/AliasFile.h"
#include "shell/aliases/CShortCutDatabase.h"
#include "ui/acui_dialog.h"
#include "ui/array.h"
#include "ui/combo_box.h"
#include "ui/cstring.h"
#include "ui/grid_ctrl.h"

class CDlgShortCut : public CResizableDialog {
 public:
  enum { IDD = 200, IDC_GRID = 201, IDC_MODULE = 206 };

  explicit CDlgShortCut(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnModuleChanged();
  void FillGrid(const CStringArray& names, const CStringArray& aliases);
  void OnOK() override;
  void OnCancel() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);
  // Empties the grid and gives it its colours.
  void ResetGrid();
  // The whole table into the all-rows aliases and commands.
  int ReadAllRows();
  // The first row whose alias cannot be stored and written into the file, with the message shown; 0 when every
  // alias can be.
  int FindRefusedRow(const AliasFileText& file);
  // The file's bytes with the module's section of the aliases; a module without aliases and without a section
  // gets none.
  std::string WithSection(const AliasFileText& file, const CString& module, const CStringArray& aliases) const;
  void Warn(const CString& message);

  CStringArray m_builtInAliases;
  CStringArray m_allAliases;
  CStringArray m_allCommands;
  CString m_installPath;
  CStringArray m_shownIds;
  CStringArray m_shownCommands;
  CShortCutDatabase m_database;
  CGridCtrl m_grid;
  CComboBox m_cmbModule;
  BOOL m_bAliasFileWritten = FALSE;
};
