#pragma once
// CDlgInsertTable: dialog 213 "插入表格", the number of data columns and rows of a new table (2 and 2 each time
// it opens); numbers are read as typed and made non-negative.
#include "common/CNumEdit.h"
#include "ui/dialog.h"

class CDlgInsertTable : public CDialog {
 public:
  explicit CDlgInsertTable(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;

  int columns = 2;
  int rows = 2;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);

  CNumEdit columnsEdit_{1};
  CNumEdit rowsEdit_{1};
};
