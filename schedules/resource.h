#pragma once
// Resource ids of the schedule, fill and terrain dialogs.
enum : unsigned {
  IDD_HATCHAREA = 417,
  IDC_SCHEDULE_GRID = 228,
  IDC_EXPORT_EXCEL = 257,
};
