#pragma once
// CCursorTipMonitor: what the cursor tips share. An input-point monitor of one drawing that, at every computed
// cursor point, asks what to show there; when something is there and the cursor has moved more than about a
// pixel (squared distance above 2) from where the tip was last shown, the module's tip window (CAcadTipCtr) is
// shown anew beside it, otherwise hidden. Deleting the monitor unregisters it and hides the tip.
#include "common/CAcadTipCtr.h"
#include "ed/docman.h"
#include "ed/inputpoint.h"
#include "ui/array.h"

class CCursorTipMonitor : public AcEdInputPointMonitor {
 public:
  // Attached: registered with the document's input points.
  CCursorTipMonitor(bool attach, AcApDocument* document);
  ~CCursorTipMonitor() override;
  CCursorTipMonitor(const CCursorTipMonitor&) = delete;
  CCursorTipMonitor& operator=(const CCursorTipMonitor&) = delete;

  bool excludeFromOsnapCalculation(const AcArray<void*>& nestedEntity, int gsSelectionMark) override;
  Acad::ErrorStatus monitorInputPoint(bool& appendToTooltipStr, ACHAR*& additionalTooltipString,
                                      AcGiViewportDraw* drawContext, AcApDocument* document, bool pointComputed,
                                      int history, const AcGePoint3d& lastPoint, const AcGePoint3d& rawPoint,
                                      const AcGePoint3d& grippedPoint, const AcGePoint3d& cartesianSnappedPoint,
                                      const AcGePoint3d& osnappedPoint, int osnapMask,
                                      const AcGePoint3d& computedPoint, const ACHAR* tooltipString) override;

 protected:
  // Whether something to describe lies at the world point; only then are its lines wanted.
  virtual bool FindAt(const AcGePoint3d& point) = 0;
  // The tip's lines for what FindAt found last.
  virtual void TipLines(CStringArray& lines) = 0;
  // Shows the lines with the controller; a module may wrap it (in its own resources, say).
  virtual void ShowLines(CStringArray& lines);

  CAcadTipCtr tip_;  // the controller: where the next tip goes

 private:
  AcApDocument* document_ = nullptr;
  int lastX_ = 0, lastY_ = 0;
};
