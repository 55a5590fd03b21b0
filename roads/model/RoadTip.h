#pragma once
// LOOKFORROADDATA: a hover tip in the current drawing. CRoadTipWindow, an input-point monitor, describes the
// road line under the cursor (grade, total width, area and length of a straight centre line; the curve elements
// of a curved road line) in the module's tip window beside it, until the module's editor reactor removes it.
#include "common/CAcadTipCtr.h"
#include "db/objectid.h"
#include "ed/docman.h"
#include "ed/inputpoint.h"
#include "rx/array.h"
#include "ui/array.h"

class CRoadTipWindow : public AcEdInputPointMonitor {
 public:
  // Attached: registered with the document's input points and kept in CDocData::tipWindows for the current
  // document (which then owns it).
  CRoadTipWindow(bool attach, AcApDocument* document);
  ~CRoadTipWindow() override;
  CRoadTipWindow(const CRoadTipWindow&) = delete;
  CRoadTipWindow& operator=(const CRoadTipWindow&) = delete;

  bool excludeFromOsnapCalculation(const AcArray<void*>& nestedEntity, int gsSelectionMark) override;
  Acad::ErrorStatus monitorInputPoint(bool& appendToTooltipStr, ACHAR*& additionalTooltipString,
                                      AcGiViewportDraw* drawContext, AcApDocument* document, bool pointComputed,
                                      int history, const AcGePoint3d& lastPoint, const AcGePoint3d& rawPoint,
                                      const AcGePoint3d& grippedPoint, const AcGePoint3d& cartesianSnappedPoint,
                                      const AcGePoint3d& osnappedPoint, int osnapMask,
                                      const AcGePoint3d& computedPoint, const ACHAR* tooltipString) override;

 private:
  AcApDocument* document_ = nullptr;
  CAcadTipCtr tip_;
  int lastX_ = 0, lastY_ = 0;
  int unitFlag_ = 0;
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
