#pragma once
// CDlgCurveTable: the curve element table in an editable grid (a heading row of six titles, then one row per
// label), drawn into the drawing with "绘表" or exported with "导出".
#include "ui/acui_dialog.h"
#include "ui/array.h"
#include "ui/button.h"
#include "ui/cstring.h"
#include "ui/grid_ctrl.h"

class CDlgCurveTable : public CResizableDialog {
 public:
  enum { IDD = 206, IDC_GRID = 237, IDC_EXPORT = 239, IDC_DRAW = 240 };

  explicit CDlgCurveTable(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnDrawTable();
  void OnExport();
  // The grid from the titles and the cells, which are consumed.
  void FillGrid(CStringArray& cells);
  // The cells of the rows below the heading row, each trimmed.
  void GetGridCells(CStringArray& cells) const;

  // Six cells per row, handed in before DoModal.
  CStringArray m_cells;
  CStringArray m_titles;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);

  CGridCtrl m_grid;
  CButton m_btnExport;
};
