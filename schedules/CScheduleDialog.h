#pragma once
// CScheduleDialog: what the tree schedule (dialog 229) and the nursery-stock schedule (dialog 241) share: the grid
// of counted kinds with its row and column commands, sorting, 定位, the table drawn into the drawing and the
// Word, Excel and text exports. Each schedule names its columns, fills its rows and saves its scheme.
#include "db/objectid.h"
#include "schedules/CGreeningCatalogue.h"
#include "schedules/TreeCount.h"
#include "schedules/schedule_table.h"
#include "ui/acui_dialog.h"
#include "ui/array.h"
#include "ui/button.h"
#include "ui/grid_ctrl.h"

class CScheduleDialog : public CResizableDialog {
 public:
  CScheduleDialog(UINT templateId, ScheduleKind kind, CWnd* pParent);
  // The menu bar 244 of both schedules.
  static void AddMenuTemplate(HINSTANCE module);
  // A schedule's dialog template: the grid, its buttons (with 添加层面积 and 范围统计 when `rangeButtons`) and the
  // menu bar.
  static void AddScheduleTemplate(HINSTANCE module, UINT id, const wchar_t* caption, bool rangeButtons);

  BOOL OnInitDialog() override;
  // 绘制: the table dragged into place.
  void OnOK() override;

  void OnDeleteRow();
  void OnMoveUp();
  void OnMoveDown();
  void OnAddRow();
  void OnAddColumn();
  void OnDeleteColumn();
  void OnSortDescending();
  void OnSortAscending();
  void OnLocate();
  void OnExport();
  void OnTableSettings();
  void ExportToWord();
  void ExportToExcel();
  void ExportToNotepad();

  // The grid's texts, header first.
  ScheduleGridRows GridRows() const;
  // The cells the exports write and their column count.
  CStringArray ExportCells() const;
  int ExportColumns() const;

  CGreeningCatalogue database;
  CString installFolder;
  CGridCtrl grid;
  CStringArray schemeBlockNames;
  CStringArray schemeTreeNames;
  AcDbObjectIdArray rowRefs;
  AcDbObjectIdArray treeRefs;
  CString tableLayout;
  double tableTextHeight = 4.0;
  int unitFlag = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  // The extra columns' table and the fixed columns (header, pixel width) before them, with the extra columns' width.
  virtual const wchar_t* ColumnTable() const = 0;
  virtual std::vector<std::pair<const wchar_t*, int>> FixedColumns() const = 0;
  virtual int ExtraColumnWidth() const = 0;
  // Anchors of the buttons only one schedule has.
  virtual void AnchorOwnButtons() {}

  void InitGrid();
  // Appends a data row 19 pixels high with its number and the representative reference; returns its index.
  int AppendRow(AcDbObjectId ref);
  void RenumberRows();
  // Back to the header row alone.
  void ClearRows();
  // The scheme's tree name of a block or schedule name (ignoring case), else the name itself.
  CString SchemeTreeName(const CString& name) const;
  // The data row whose column `column` holds the name, ignoring case, or -1.
  int FindRow(int column, const CString& name) const;
  const wchar_t* Title() const { return kind_ == ScheduleKind::Trees ? L"树木一览表" : L"苗木一览表"; }
  // The header texts of all columns except the fixed ones, in column order.
  CStringArray ExtraColumnNames() const;

  ScheduleKind kind_;

 private:
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);
  void ExchangeRows(int a, int b, bool withNumber);
  void SortRows(bool descending);
  void MoveColumnsRight(int from);
  void DrawTableAt(const CStringArray& cells, const ScheduleTableSize& size, AcDbObjectId style,
                   const AcGePoint3d& base, AcArray<AcDbObjectId>& ids) const;
  void PlaceLegendSymbols(const CStringArray& blockNames, const ScheduleTableSize& size, const AcGePoint3d& base,
                          int gridColumns) const;
};
