#pragma once
// CDlgIndexTable: the plot index table (dialog 207, "地块指标表"): one row per chosen plot with the thirteen values
// of its record, sorted by plot number, drawn as "地块指标统计表" or exported (to Word transposed, one row per
// attribute).
#include "db/objectid.h"
#include "rx/array.h"
#include "plots/tables/CLandTableDialog.h"

class CDlgIndexTable : public CLandTableDialog {
 public:
  enum { IDD = 207, IDC_GROUP = 280, IDC_ALL = 232, IDC_SELECT = 233, IDC_BY_CLASS = 234, IDC_CLASS = 235 };
  static constexpr int kColumns = 13;

  explicit CDlgIndexTable(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  // The title row alone.
  void ResetGrid();
  // One row per plot, 19 pixels high, with the values of its record (empty without one).
  void AppendPlotRows(AcArray<AcDbObjectId> ids);
  void OnSelectAll();
  void OnSelectPlots();
  void OnSelectByClass();
  void OnPickClass();
  void ExportWord() override;

 protected:
  void InitGrid() override;
  void AnchorControls() override;
  void AfterGridFill() override;

 private:
  // The grid shows these plots, sorted by number, when there are any; else it keeps what it showed.
  void ShowPlots(AcArray<AcDbObjectId> plots);
};
