#pragma once
// CDlgTreeSchedule: dialog 229 "树木一览表" (TREESCHEDULE), the tree kinds (block names) of the drawing with their
// tree names and counts: 添加, 当前图, 范围统计, 添加层面积 and 保存方案 of the block-name scheme and the columns.
#include "schedules/CScheduleDialog.h"

class CDlgTreeSchedule : public CScheduleDialog {
 public:
  explicit CDlgTreeSchedule(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  void OnAdd();
  void OnCurrentDrawing();
  void OnRangeStatistics();
  void OnAddLayerArea();
  void OnSaveScheme();

 protected:
  const wchar_t* ColumnTable() const override { return kTreeColumnsTable; }
  std::vector<std::pair<const wchar_t*, int>> FixedColumns() const override {
    return {{L"序号", 80}, {L"树块", 120}, {L"树名", 160}};
  }
  int ExtraColumnWidth() const override { return 90; }
  void AnchorOwnButtons() override;

 private:
  // One row per kind, counted over the pool.
  void FillRows(const CStringArray& blockNames, const CStringArray& treeNames, const AcDbObjectIdArray& pool);
};

// TREESCHEDULE.
void CmdTreeSchedule();
// The entities crossing the polygon through the points (UCS), not erased.
void SelectInsidePolygon(const AcGePoint3dArray& points, AcDbObjectIdArray& ids);
