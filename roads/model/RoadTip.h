#pragma once
// LOOKFORROADDATA: a hover tip in the current drawing. CRoadTipWindow, an input-point monitor, describes the
// road line under the cursor (grade, total width, area and length of a straight centre line; the curve elements
// of a curved road line) in the module's tip window beside it, until the module's editor reactor removes it.
#include "common/CCursorTipMonitor.h"
#include "db/objectid.h"
#include "rx/array.h"
#include "ui/array.h"

class CRoadTipWindow : public CCursorTipMonitor {
 public:
  // Attached: registered with the document's input points; CDocData::tipWindows then owns it.
  CRoadTipWindow(bool attach, AcApDocument* document);

 protected:
  // The first road centre or edge line in the 2 by 2 square round the point.
  bool FindAt(const AcGePoint3d& point) override;
  void TipLines(CStringArray& lines) override;
  // Shown with the module's resources current, 10 and 30 pixels from the cursor.
  void ShowLines(CStringArray& lines) override;

 private:
  AcDbObjectId found_;
  int unitFlag_ = 0;  // the drawing's unit flag when the tip started
};

// The body of LOOKFORROADDATA: a tip window for the current document unless it has one.
void StartRoadTipWindow();
// Deletes the current document's road tip, when it has one, and leaves its entry null.
void RemoveRoadTipWindow();
// The road centre and edge lines that reach the 2 by 2 square round the world point, in selection order.
int CollectRoadLinesAtPoint(AcGePoint3d point, AcDbObjectIdArray& ids);
// The tip's lines for a road line: the curve elements of a curved one, four lines of a straight centre line
// (in metres for a millimetre drawing), none for a straight edge.
void BuildRoadTipLines(AcDbObjectId line, int unitFlag, CStringArray& lines);
