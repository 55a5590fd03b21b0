#pragma once
// CLandTableDialog: what the five land-table dialogs share: the grid of the table with its row buttons, the table
// drawn into the drawing with 绘表 (or 绘制) and dragged into place, and 导出 to Word, Excel or a text file. Each
// table names its values in a LandTableForm and fills its grid.
#include "ui/acui_dialog.h"
#include "ui/array.h"
#include "ui/button.h"
#include "ui/cstring.h"
#include "ui/grid_ctrl.h"

struct LandTableForm {
  const wchar_t* title;         // drawn above the table
  UINT drawButton;              // 239 "绘表" or 218
  int headRows;                 // drawn rows of headFactor x h at the top
  double headFactor;
  double divisor;               // pixel width x 1.8 h / divisor
  const wchar_t* templateName;  // under 模板
  const wchar_t* textName;      // under 导出文件
  int textColumnWidth;
  int wordTitleCells;           // cut from the front for Word when the list holds more
  bool trimLeading;             // white space cut from both ends when read back, else from the end only
  int firstDeletableRow;        // 移去 takes rows from here on
  int titleRows;                // the grid's title rows (not body rows for Word)
};

class CLandTableDialog : public CResizableDialog {
 public:
  enum { IDC_GRID = 231, IDC_REMOVE = 253, IDC_ADD = 254, IDC_EXPORT = 226, IDC_DRAW = 239, IDC_DRAW_OTHER = 218 };

  CLandTableDialog(UINT templateId, const LandTableForm& form, CWnd* pParent);

  BOOL OnInitDialog() override;
  // The read-back cell list: every grid cell, title row included, trimmed as the form says.
  void GetGridCells(CStringArray& cells) const;
  void OnInsertRow();
  void OnDeleteRow();
  void OnDrawTable();
  void OnExport();
  virtual void ExportWord();
  void ExportExcel();
  void ExportText();

  // Body rows the grid gets, and the computed table (row-major, body rows), emptied as the grid is filled.
  int m_nRows = 1;
  CStringArray m_cells;
  CString m_strInstallPath;
  CGridCtrl m_grid;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  virtual void InitGrid() = 0;
  // The controls anchored when the dialog opens; the summary's anchors by default.
  virtual void AnchorControls();
  // Before the frame reads the install folder and fills the grid (the population boxes).
  virtual void BeforeGridFill() {}
  // Right after the grid has been filled (the share columns).
  virtual void AfterGridFill() {}
  // Rows put above the grid's cells when the table is drawn, and sent with them to Excel and the text file.
  virtual void HeadCells(CStringArray& cells) const { cells.RemoveAll(); }
  // The title drawn above the table and the note below it ("" for none).
  virtual CString DrawnTitle() const { return form_.title; }
  virtual CString TrailNote() { return CString(); }
  virtual CString TemplateName() const { return form_.templateName; }
  virtual CString TextName() const { return form_.textName; }
  // Sets up the grid: `rows` rows, one fixed title row `titleHeight` pixels high with `titles` and `widths`.
  void InitTitledGrid(int rows, const wchar_t* const* titles, const int* widths, int columns, int titleHeight);

  LandTableForm form_;
  CButton m_btnExport;

 private:
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);
};
