#pragma once
// CDlgWindRose: dialog 203 "风玫瑰生成器", the place name and the annual and summer wind values of the 16
// directions of a wind rose (grid rows 1 to 16, from due north counter-clockwise). "生成" reads them and closes.
#include "ge/arrays.h"
#include "ui/acui_dialog.h"
#include "ui/edit.h"
#include "ui/grid_ctrl.h"

class CDlgWindRose : public CResizableDialog {
 public:
  enum : UINT { IDD = 203 };
  enum : int { IDC_GRID = 210, IDC_PLACE = 211, IDC_LINE = 245 };

  explicit CDlgWindRose(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;

  CString m_strPlaceName;
  AcGeDoubleArray m_annual;
  AcGeDoubleArray m_summer;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);
  void InitGrid();

  CEdit m_place;
  CGridCtrl m_grid;
};

// MAKEWINDROSE: the dialog, then the rose dragged into place and drawn at the point chosen.
void MakeWindRose();
