#pragma once
// CDlgTreeInsert: dialog 239 "树木插入", the recently used tree drawings with
// a preview. "..." chooses a tree from the block library's picker, a line of
// the list chooses a recent one, "插入" ends the dialog with IDOK and places
// the previewed tree (the insertion runs before OnOK returns), "清空" forgets
// the recent trees and "关闭" ends INSERTTREE.
#include "common/CDWGStatic.h"
#include "ui/acui_dialog.h"
#include "ui/edit.h"
#include "ui/list_box.h"

class CDlgTreeInsert : public CAcUiDialog {
 public:
  explicit CDlgTreeInsert(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnBrowseLibrary();
  void OnClearList();
  void OnSelectTree();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);
  // Selects the first line that begins with `path`, or puts the path (with its tree name) at the top of the list
  // and of the recent trees.
  void ChooseLibraryTree(const CString& path, const CString& treeName);

  CString m_strTreeName;  // the block name of the current tree; empty when it is taken from the file name
  CEdit m_editPath;
  CListBox m_list;
  CDWGStatic m_preview;
};
