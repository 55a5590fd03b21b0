#pragma once
// CDlgFindTree: dialog 263 "查找树木". The names of the drawing's blocks (a
// tree is any reference of a named block), how many references the chosen
// one has, and "下一棵" to zoom to them one after the other; the pick button
// restricts the names to the blocks of a selection.
#include "common/CAutoCompletionComboBox.h"
#include "db/objectid.h"
#include "ui/acui_dialog.h"
#include "ui/button.h"
#include "ui/cstring.h"

// Whether a block name is offered as a tree: none holding ".DWG", "$" or "*" (compared as written).
bool IsTreeBlockName(const CString& name);

class CDlgFindTree : public CAcUiDialog {
 public:
  explicit CDlgFindTree(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnTreeNameChanged();
  void OnNextTree();
  void OnSelectRange();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);
  void ShowCounter(int shown);

  AcDbObjectIdArray m_treeIds;  // the references of the chosen block
  int m_current = -1;           // the reference "下一棵" shows next; -1 when there is none
  CAutoCompletionComboBox m_names;
  CStatic m_counter;
};
