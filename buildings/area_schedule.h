#pragma once
// The building area schedule as values: the six table forms, one row per building, and the totals line.
#include <vector>

#include "ui/cstring.h"

struct ScheduleColumn {
  const wchar_t* header;
  int width;  // grid pixels
};

struct ScheduleForm {
  std::vector<ScheduleColumn> columns;
  int headerHeight;
};

// Form 0 形式一 to form 5 形式六.
const ScheduleForm& ScheduleFormOf(int form);

// What one building gives the schedule. `geometricArea` is the outline's area in square metres, used when
// the record's area is missing or below 1e-5.
struct ScheduleBuilding {
  bool opened = true;
  CString number, name, floors, status, footprint, floorArea, remark;
  double geometricArea = 0.0;
};

struct ScheduleTable {
  // Rows below the header, one per building, as many cells as the form has columns.
  std::vector<std::vector<CString>> rows;
  CString totals;
};

// The rows and the totals line of `form` with `decimals` decimals.
ScheduleTable ComputeSchedule(const std::vector<ScheduleBuilding>& buildings, int form, int decimals);

// A header as the drawn table shows it: "a\nb" becomes "ba"; trailing blanks removed.
CString DrawnCellText(CString text);
