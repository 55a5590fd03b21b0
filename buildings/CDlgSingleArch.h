#pragma once
// CDlgSingleArch: the settings of a library building just placed: its height and floor count, and an
// optional rectangular array of copies (rows, columns, their offsets and direction).
#include "common/CNumEdit.h"
#include "ge/point3d.h"
#include "ui/acui_dialog.h"
#include "ui/button.h"

class CDlgSingleArch : public CAcUiDialog {
 public:
  enum {
    IDD = 220,
    IDC_HEIGHT = 262,
    IDC_ROWS = 263,
    IDC_COLS = 264,
    IDC_ROW_OFFSET = 265,
    IDC_COL_OFFSET = 266,
    IDC_FLOORS = 267,
    IDC_ANGLE = 269,
    IDC_PICK_ANGLE = 270,
  };

  explicit CDlgSingleArch(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;
  // Asks for the arrangement direction: a point from m_ptInsert, or a reference line.
  void OnPickAngle();

  int m_nRows = 1;
  int m_nCols = 1;
  int m_nFloors = 2;
  double m_dHeight = 6.0;
  double m_dRowOffset = 0.0;
  double m_dColOffset = 0.0;
  double m_dAngle = 0.0;  // radians
  AcGePoint3d m_ptInsert;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);

  CNumEdit m_editRows{1}, m_editCols{1}, m_editFloors{1};
  CNumEdit m_editHeight, m_editRowOffset, m_editColOffset, m_editAngle;
  int m_nUnitFlag = 0;
};
