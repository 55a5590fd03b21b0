#pragma once
// CDlgPlotDimData: the cells of one plot label in a grid for editing before the label is drawn.
#include "ui/acui_dialog.h"
#include "ui/array.h"
#include "ui/grid_ctrl.h"

class CDlgPlotDimData : public CAcUiDialog {
 public:
  enum { IDD = 216, IDC_GRID = 231 };

  explicit CDlgPlotDimData(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;

  // Set before the dialog opens; after OK the cells hold the edited texts, row by row, trimmed.
  int m_nRows = 0;
  int m_nCols = 0;
  CStringArray m_cells;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void FillGrid();
  void ReadGrid();
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);

  CGridCtrl m_grid;
};
