#pragma once
// CDlgArchArea: the building area schedule. The buildings of the drawing are listed in a grid in one of six
// table forms with the chosen decimals, totalled, reordered, and drawn as the table "建筑面积统计表" that
// the user drags into place.
#include "rx/array.h"
#include "db/objectid.h"
#include "buildings/area_schedule.h"
#include "ui/acui_dialog.h"
#include "ui/button.h"
#include "ui/combo_box.h"
#include "ui/grid_ctrl.h"

class CDlgArchArea : public CResizableDialog {
 public:
  enum {
    IDD = 228,
    IDC_DRAW_TABLE = 215,
    IDC_STATISTICS = 305,
    IDC_FORM = 308,
    IDC_DECIMALS = 309,
    IDC_GRID = 310,
    IDC_DECIMALS_LABEL = 318,
    IDC_TOTALS = 319,
    IDC_MOVE_UP = 321,
    IDC_MOVE_DOWN = 322,
  };

  explicit CDlgArchArea(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;

  // The buildings to list, in list order; the command sets them before DoModal.
  AcArray<AcDbObjectId> m_archs;

  void SetupColumns(int form);
  void GetTableCells(CStringArray& cells) const;
  static int GetTableTextStyle(CString styleName, AcDbObjectId& styleId);

  void OnStatistics();
  void OnFormSelChange();
  void OnMoveUp();
  void OnMoveDown();
  void OnDrawTable();

  CGridCtrl& Grid() { return m_grid; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void SwapRows(int a, int b);
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);

  CGridCtrl m_grid;
  CComboBox m_cmbForm;
  CComboBox m_cmbDecimals;
  CStatic m_stTotals;
  int m_nUnitFlag = 0;
};

// What one building's record and outline give the schedule (an outline's area in square metres of a
// millimetre drawing when `unitFlag` is set).
ScheduleBuilding ReadScheduleBuilding(AcDbObjectId id, int unitFlag);

// The body of CALARCHAREA: every building, sorted by number, listed in the schedule dialog.
void CalArchArea();
