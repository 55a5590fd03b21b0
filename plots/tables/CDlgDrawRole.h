#pragma once
// CDlgDrawRole: the settings of a plan-layout sheet (dialog 220, "制作图则对话框"): project name, sheet size, the
// title-block and frame-column drawings, the output file and the table of the plots, which the user may edit. OK
// refuses a missing or unusable entry with the focus on it and a line saying why, the dialog left open.
#include "common/CNumEdit.h"
#include "rx/array.h"
#include "ui/acui_dialog.h"
#include "ui/array.h"
#include "ui/button.h"
#include "ui/combo_box.h"
#include "ui/edit.h"
#include "ui/grid_ctrl.h"

class CDlgDrawRole : public CResizableDialog {
 public:
  enum {
    IDD = 220,
    IDC_TITLE_BLOCK = 220,
    IDC_FRAME_COLUMN = 221,
    IDC_SAVE_PATH = 222,
    IDC_PROJECT = 223,
    IDC_MOVE_UP = 226,
    IDC_GRID = 231,
    IDC_BROWSE = 218,
    IDC_WIDTH = 266,
    IDC_LENGTH = 265,
    IDC_SHEET_SIZE = 267,
    IDC_MOVE_DOWN = 274,
    IDC_INSERT_ROW = 276,
    IDC_DELETE_ROW = 278,
    IDS_CHOOSE_SAVE_PATH = 101
  };

  explicit CDlgDrawRole(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;
  void FillSheetSizes();
  void ShowSheetSize(int index);
  void OnSheetSizeChange();
  void FillTableGrid(bool empty);
  void OnFrameChange();
  void OnBrowseSavePath();
  void OnMoveRowUp();
  void OnMoveRowDown();
  void OnInsertRow();
  void OnDeleteRow();

  double m_dLength = 360.0;
  double m_dWidth = 270.0;
  CString m_strOutputPath;
  CString m_strTitleBlockPath;
  CString m_strFramePath;
  CString m_strProjectName;
  int m_nColumns = 0;
  CStringArray m_cells;
  CStringArray m_plotNumbers;
  AcArray<int> m_sheetLengths;
  AcArray<int> m_sheetWidths;
  CGridCtrl m_grid;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

  CEdit m_editProject;
  CEdit m_editSavePath;
  CNumEdit m_editLength;
  CNumEdit m_editWidth;
  CComboBox m_cmbTitleBlock;
  CComboBox m_cmbFrame;
  CComboBox m_cmbSheetSize;

 private:
  void ExchangeRows(int a, int b);
};
