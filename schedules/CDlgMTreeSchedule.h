#pragma once
// CDlgMTreeSchedule: dialog 241 "苗木一览表" (MTREESCHEDULE), the nursery-stock schedule: one row per tree name with
// its size (规格) and count.
#include "schedules/CScheduleDialog.h"

class CDlgMTreeSchedule : public CScheduleDialog {
 public:
  explicit CDlgMTreeSchedule(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  void OnAdd();
  void OnCurrentDrawing();
  void OnSaveScheme();

 protected:
  const wchar_t* ColumnTable() const override { return kNurseryColumnsTable; }
  std::vector<std::pair<const wchar_t*, int>> FixedColumns() const override {
    return {{L"序号", 80}, {L"树名", 170}, {L"规格", 120}};
  }
  int ExtraColumnWidth() const override { return 80; }

 private:
  void FillRows(const CStringArray& names);
};

// MTREESCHEDULE.
void CmdMTreeSchedule();
