#pragma once
// What the plot commands do alike on the command line (besides PlotSysVar): the host's UNDO groups, the
// module's one-key marks, selection sets of id lists, and the entity a host command appended.
#include "db/objectid.h"
#include "ed/selset.h"
#include "plots/PlotSysVar.h"
#include "rx/array.h"
#include "ui/cstring.h"

// "UNDO" with one option ("BE", "E" or "1").
void RunPlotUndo(const ACHAR* option);

// Writes the one-key record that marks what this module made (fills, red lines): application `app` with the
// key holding "tarvoPlot". 1 when written.
int SetModuleMark(AcDbObjectId id, const ACHAR* app, const ACHAR* key);

// Pattern angles are kept in degrees where the user types them and in radians on hatch entities.
inline constexpr double kDegreesPerRadian = 57.29577951308232;

// A pattern hatch over the boundaries through the host's "-bhatch" with their selection set, which leaves the
// islands among them open; the angle in radians. The hatch the command appended, or null when it appended none.
AcDbObjectId BhatchPattern(const AcArray<AcDbObjectId>& boundaries, const CString& pattern, double scale,
                           double angle);

// The drawing's newest entity (acdbEntLast), null in an empty drawing.
AcDbObjectId NewestEntity();

// A selection set of the entities in list order (an id listed twice enters once), freed when it goes.
class PlotSelectionSet {
 public:
  explicit PlotSelectionSet(const AcArray<AcDbObjectId>& ids);
  ~PlotSelectionSet();
  PlotSelectionSet(const PlotSelectionSet&) = delete;
  PlotSelectionSet& operator=(const PlotSelectionSet&) = delete;
  const ads_name& get() const { return set_; }

 private:
  ads_name set_;
};
