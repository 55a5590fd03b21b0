#pragma once
// Input-point monitors: told of every point the user gives at a point prompt
// and of every cursor sample ("drag x,y" in a script).
#include <vector>

#include "ge/point3d.h"
#include "rx/array.h"
#include "rx/errors.h"
#include "rx/types.h"

class AcApDocument;
class AcGiViewportDraw;

class AcEdInputPointMonitor {
 public:
  virtual ~AcEdInputPointMonitor() = default;
  virtual bool excludeFromOsnapCalculation(const AcArray<void*>& nestedEntity, int gsSelectionMark) {
    (void)nestedEntity;
    (void)gsSelectionMark;
    return false;
  }
  // The host has no object snap: the snapped and computed points are the
  // raw point, and the osnap mask is 0.
  virtual Acad::ErrorStatus monitorInputPoint(bool& appendToTooltipStr, ACHAR*& additionalTooltipString,
                                              AcGiViewportDraw* drawContext, AcApDocument* document,
                                              bool pointComputed, int history, const AcGePoint3d& lastPoint,
                                              const AcGePoint3d& rawPoint, const AcGePoint3d& grippedPoint,
                                              const AcGePoint3d& cartesianSnappedPoint,
                                              const AcGePoint3d& osnappedPoint, int osnapMask,
                                              const AcGePoint3d& computedPoint, const ACHAR* tooltipString) = 0;
};

class AcEdInputPointManager {
 public:
  explicit AcEdInputPointManager(AcApDocument* document) : document_(document) {}
  Acad::ErrorStatus addPointMonitor(AcEdInputPointMonitor* monitor);
  Acad::ErrorStatus removePointMonitor(AcEdInputPointMonitor* monitor);
  // Tells every monitor of a point (the cursor, or the point given).
  void notify(const AcGePoint3d& point);

 private:
  AcApDocument* document_;
  std::vector<AcEdInputPointMonitor*> monitors_;
  AcGePoint3d last_;
};
