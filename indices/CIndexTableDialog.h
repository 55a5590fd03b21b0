#pragma once
// CIndexTableDialog: what the three planning index tables share. A grid with a fixed heading row and a fixed label
// column holds the table's fixed rows, their labels and units; the planner types the figures, adds and removes
// rows, exports the table to Excel, to a text file or to a Word document made from the table's template, or draws
// it into the drawing (layer "指标表", text style "指标") at a point the user picks. Nothing is computed or kept:
// each opening starts from the fixed labels.
#include <span>

#include "ui/acui_dialog.h"
#include "ui/array.h"
#include "ui/button.h"
#include "ui/cstring.h"
#include "ui/grid_ctrl.h"

struct IndexTableRow {
  const wchar_t* label;
  const wchar_t* unit;
};

struct IndexTableForm {
  UINT templateId;
  const wchar_t* caption;
  // The headings the exports and the drawn table carry, and the texts of the grid's own heading row.
  std::span<const wchar_t* const> headings;
  std::span<const wchar_t* const> gridHeadings;
  std::span<const int> columnWidths;  // pixels
  int rows;                           // the heading row included
  std::span<const IndexTableRow> fixedRows;
  const wchar_t* textFile;      // under the install folder's 导出文件
  const wchar_t* wordTemplate;  // under the install folder's 模板
  int cx, cy;                   // the dialog's size in dialog units
};

class CIndexTableDialog : public CResizableDialog {
 public:
  enum { IDC_GRID = 200, IDC_EXPORT = 201, IDC_CALCULATE = 202, IDC_DRAW = 203, IDC_ADD = 236, IDC_REMOVE = 237 };

  CIndexTableDialog(const IndexTableForm& form, CWnd* pParent);
  static void AddTemplate(HINSTANCE module, const IndexTableForm& form);

  BOOL OnInitDialog() override;
  void InitGrid();
  // The data rows' cells, row by row from row 1, every text trimmed.
  void GetGridData(CStringArray& cells) const;
  void OnAddRow();
  void OnRemoveRow();
  void OnExport();
  void ExportTableToExcel();
  void ExportTableToNotepad();
  void ExportTableToWord();
  void OnDrawTable();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);
  // The headings in front of the data rows: what Excel, the text file and the drawn table receive.
  void HeadedCells(CStringArray& cells) const;

  IndexTableForm form_;
  CString m_strInstallPath;
  CStringArray m_headings;
  CGridCtrl m_grid;
  CButton m_btnExport;
};
