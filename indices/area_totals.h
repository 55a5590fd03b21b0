#pragma once
// The building totals of the area statistics: every building adds to the total,
// and to the sum of its class when the class is one of "居住", "公建", "工业"
// exactly.
#include "ui/cstring.h"

struct ArchAreaTotals {
  double total = 0.0;
  double residential = 0.0;  // "居住"
  double publicWorks = 0.0;  // "公建"
  double industrial = 0.0;   // "工业"
};

void AddArchArea(ArchAreaTotals& totals, const CString& sort, double area);
