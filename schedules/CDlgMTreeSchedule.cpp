/*
 * Fills the nursery schedule with one row per tree name and its count among the dialog's tree
 * references. OnCurrentDrawing rebuilds the table from all references, while OnAdd only appends
 * names that are not listed yet; both end in FillRows.
 */
#include "schedules/CDlgMTreeSchedule.h"

#include "ed/display.h"
#include "ed/frame.h"
#include "planting/TarvoSoftResources.h"
#include "schedules/resource.h"
#include "ui/message_box.h"

CDlgMTreeSchedule::CDlgMTreeSchedule(CWnd* pParent)
    : CScheduleDialog(IDD_MTREESCHEDULE, ScheduleKind::Nursery, pParent) {
  MapCommand(IDC_ADD, &CDlgMTreeSchedule::OnAdd);
  MapCommand(IDC_CURRENT_DRAWING, &CDlgMTreeSchedule::OnCurrentDrawing);
  MapCommand(IDC_SAVE_SCHEME, &CDlgMTreeSchedule::OnSaveScheme);
}

void CDlgMTreeSchedule::AddTemplate(HINSTANCE module) {
  AddScheduleTemplate(module, IDD_MTREESCHEDULE, L"苗木一览表", false);
}

// The counts run parallel to the names, so counts[k] belongs to names[k]. Cells are chosen by
// header text, not position; a column whose header matches none of the three words stays blank.
void CDlgMTreeSchedule::FillRows(const CStringArray& names) {
  const std::vector<TreeKindCount> counts = CountTreeKinds(treeRefs, names, TreeKindKey::ScheduleName);
  acedSetStatusBarProgressMeter(L"正在提取...", 0, static_cast<int>(names.GetSize()));
  for (INT_PTR k = 0; k < names.GetSize(); ++k) {
    acedSetStatusBarProgressMeterPos(static_cast<int>(k));
    const TreeKindCount& count = counts[static_cast<size_t>(k)];
    const int row = AppendRow(count.first);
    for (int c = 1; c < grid.GetColumnCount(); ++c) {
      const CString header = grid.GetItemText(0, c);
      if (header.Find(L"树名") >= 0)
        grid.SetItemText(row, c, SchemeTreeName(names[k]));
      else if (header.Find(L"规格") >= 0)
        grid.SetItemText(row, c, L"\u03A6");
      else if (header.Find(L"数量") >= 0)
        grid.SetItemTextFmt(row, c, L"%d", count.count);
    }
  }
  RenumberRows();
  acedRestoreStatusBar();
}

void CDlgMTreeSchedule::OnAdd() {
  AcDbObjectIdArray picked;
  if (!PickTreeReferences(*this, TreeSchedule::Nursery, picked)) return;
  if (picked.isEmpty()) {
    MessageBox(L"没有选择到树木!", L"树木一览表", MB_OK | MB_ICONINFORMATION);
    return;
  }
  CStringArray names, added;
  ListTreeNames(picked, names);
  // A row shows the scheme's tree name of its name: a name is known by either.
  for (INT_PTR k = 0; k < names.GetSize(); ++k)
    if (FindRow(1, names[k]) < 0 && FindRow(1, SchemeTreeName(names[k])) < 0) added.Add(names[k]);
  // The picked trees only decide which names are added. Counting runs over treeRefs, so picking
  // one tree of a name that occurs 12 times there gives 12.
  FillRows(added);
}

void CDlgMTreeSchedule::OnCurrentDrawing() {
  ClearRows();
  CStringArray names;
  ListTreeNames(treeRefs, names);
  FillRows(names);
}

void CDlgMTreeSchedule::OnSaveScheme() {
  if (MessageBox(L"是否存入图块名称对应方案?", L"保存方案", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  // Saves the names of the extra columns, not the rows. The success message appears only when the
  // table was replaced.
  if (database.ReplaceColumnNames(kNurseryColumnsTable, ExtraColumnNames()))
    MessageBox(L"已成功保存方案!", L"苗木一览表", MB_OK | MB_ICONINFORMATION);
}

void CmdMTreeSchedule() {
  // Declared before the dialog, so it is destroyed after it and the resources last as long as the
  // dialog does.
  TarvoSoftResourceScope resources;
  CDlgMTreeSchedule dialog(acedGetAcadFrame());
  dialog.DoModal();
}
