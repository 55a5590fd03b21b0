#pragma once
// CDlgRoadSchedule: the road schedule (道路一览表) of a plan, one row per road assembled from picked road centre
// lines or curves and the user's typing, then drawn into the drawing with "绘表" or exported with "导出".
#include "db/objectid.h"
#include "rx/array.h"
#include "ui/acui_dialog.h"
#include "ui/array.h"
#include "ui/button.h"
#include "ui/cstring.h"
#include "ui/grid_ctrl.h"

class CDlgRoadSchedule : public CResizableDialog {
 public:
  enum { IDD = 229, IDC_GRID = 237, IDC_EXPORT = 239, IDC_DRAW = 240, IDC_ADD = 308, IDC_DELETE = 311 };
  static constexpr int kColumns = 8;

  explicit CDlgRoadSchedule(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void InitGrid();
  void OnAddRow();
  void OnDeleteRow();
  void OnDrawTable();
  void OnExport();
  // The eight cells of a row for picked pieces of road centre line (the first stands for the road) or, with
  // no road among the picks, for plain curves (only the summed length).
  static void MakeRoadRow(AcDbObjectIdArray roads, CStringArray& row);
  static void MakeCurveRow(AcDbObjectIdArray curves, CStringArray& row);
  void GetGridCells(CStringArray& cells) const;

  // The two heading rows of the drawn and exported table.
  CStringArray m_headers;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);

  CGridCtrl m_grid;
  CButton m_btnExport;
};

// The body of ROADSCHEDULE.
void RoadSchedule();
