#pragma once
// DRAWGREENFENSE draws hedges: closed outlines with random bulges around a
// band along a drawn, picked or selected line, each with the hedge record,
// hatched and gathered into one group per run. CALFENSELEN totals the length
// and area of selected hedges per kind and width.
#include "db/objectid.h"
#include "ui/cstring.h"

void CmdDrawGreenFense();
void DrawNaturalHedge(CString layer);
void DrawClippedHedge(CString layer);

void CmdCalFenseLen();
// Moves the entries whose kind text equals `type` from `hedges` to `out` (emptied first); both keep their order.
void SplitHedgesByType(AcDbObjectIdArray& hedges, CString type, AcDbObjectIdArray& out);
// The same for the entries whose width differs from `width` by less than 1e-4, both read as numbers.
void SplitHedgesByWidth(AcDbObjectIdArray& hedges, CString width, AcDbObjectIdArray& out);
// The sum of the entries' length texts read as numbers (a missing text counts 0).
void SumHedgeLength(AcDbObjectIdArray hedges, double& total);
