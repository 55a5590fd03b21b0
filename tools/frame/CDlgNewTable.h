#pragma once
// CDlgNewTable: dialog 209 "制表器对话框", the table maker. The user types the table in the grid, shapes it with
// the menu (insert, delete, attributes, import from Word, Excel and Access) and draws it with "绘表": lines and
// texts dragged into place by their top-left corner.
#include "ui/acui_dialog.h"
#include "ui/array.h"
#include "ui/edit.h"
#include "ui/grid_ctrl.h"

class CDlgNewTable : public CResizableDialog {
 public:
  explicit CDlgNewTable(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;

  void ResetGrid();
  void CollectCellTexts(CStringArray& cells) const;
  void FillGridFromList(int R, int C, CStringArray& cells);
  // Runs `ask` with the table maker hidden, as its prompts and dialogs need the screen.
  template <typename Ask>
  void WhileHidden(Ask ask) {
    BeginEditorCommand();
    ShowWindow(SW_HIDE);
    ask();
    CompleteEditorCommand(TRUE);
    ShowWindow(SW_SHOW);
  }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void OnInsertTable();
  void OnInsertColumnLeft();
  void OnInsertColumnRight();
  void OnInsertRowAbove();
  void OnInsertRowBelow();
  void OnDeleteTable();
  void OnDeleteColumn();
  void OnDeleteRow();
  void OnTableAttributes();
  void OnImportWord();
  void OnImportExcel();
  void OnImportAccess();
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);

  CGridCtrl grid_;
  CEdit title_;
};
