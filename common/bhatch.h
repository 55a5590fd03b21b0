#pragma once
// The host's "-bhatch" run over a selection set of boundary objects, and the selection set of ids it takes.
#include "db/objectid.h"
#include "rx/resbuf.h"

// A selection set of the entities that can be named, freed when it goes.
class IdSelectionSet {
 public:
  explicit IdSelectionSet(const AcDbObjectIdArray& ids);
  ~IdSelectionSet();
  IdSelectionSet(const IdSelectionSet&) = delete;
  IdSelectionSet& operator=(const IdSelectionSet&) = delete;
  const ads_name& get() const { return set_; }

 private:
  ads_name set_;
};

// The drawing's newest main entity; null in an empty drawing.
AcDbObjectId NewestEntity();

// "-bhatch" "P" pattern scale angle (degrees) "S" the set "" "": the hatch it added; null when it added none.
// Only an entity newer than the drawing's newest before the run counts, so that a run that found no boundary
// never takes an older hatch for its own.
AcDbObjectId BhatchPattern(const ads_name ss, const wchar_t* pattern, double scale, double angleDegrees);
