/*
 * Sums building areas so that the total less the three class sums is the area of buildings with
 * another class or none.
 */
#include "indices/area_totals.h"

void AddArchArea(ArchAreaTotals& totals, const CString& sort, double area) {
  totals.total += area;
  if (sort.str() == L"居住")
    totals.residential += area;
  else if (sort.str() == L"公建")
    totals.publicWorks += area;
  else if (sort.str() == L"工业")
    totals.industrial += area;
}
