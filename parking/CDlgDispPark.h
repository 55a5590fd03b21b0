#pragma once
// CDlgDispPark: dialog 237 "沿线布置车", the car rows placed along a curve (car drawing, stall length, width,
// spacing and angle) and the row's offset from the curve. "..." adds a row through the library's car
// thumbnails; 上移, 下移, 移去 and 清空 edit the rows.
#include "common/CDWGStatic.h"
#include "common/CDatabaseOper.h"
#include "common/CNumEdit.h"
#include "ui/acui_dialog.h"
#include "ui/edit.h"
#include "ui/grid_ctrl.h"

class CDlgDispPark : public CAcUiDialog {
 public:
  enum {
    IDD = 237,
    IDC_GRID = 310,
    IDC_CAR = 344,
    IDC_ADD_CAR = 345,
    IDC_PREVIEW = 347,
    IDC_ROW_OFFSET = 348,
    IDC_MOVE_UP = 349,
    IDC_MOVE_DOWN = 350,
    IDC_REMOVE = 351,
    IDC_CLEAR = 352,
    IDC_FORK_BACKOFF = 353,
  };

  explicit CDlgDispPark(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* message) override;
  void OnOK() override;
  void OnAddCar();
  void OnMoveUp();
  void OnMoveDown();
  void OnRemoveRow();
  void OnClearRows();

  CString m_strInstallPath;
  int m_nUnitFlag = 0;
  CDatabaseOper m_db;
  CStringArray m_carSldFiles;
  CStringArray m_angleChoices;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void FillCarGrid();
  void ShowCarPreview(CString dwgPath);
  void SetRowTypes(int row, bool decimal);
  void SwapRows(int a, int b);
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);

  CGridCtrl m_grid;
  CEdit m_editCar;
  CNumEdit m_editRowOffset, m_editForkBackoff;
  CDWGStatic m_preview;
};

// The body of DISPCARONLINE.
void DispCarOnLine();
