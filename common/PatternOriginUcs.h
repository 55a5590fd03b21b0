#pragma once
// PatternOriginUcs: a new hatch laid with its pattern at an old hatch's recorded pattern origin, moved by a
// displacement. While it lives, the UCS the new hatch is made in has its origin there: the drawing's own
// UCS "PLOMUCS" (created when missing) when the current UCS has no name, else the current named UCS itself.
// When it goes, the UCS record gets its origin back, and with an unnamed UCS the UCS that was current at the
// start is current again.
#include <optional>

#include "common/command_echo.h"
#include "db/objectid.h"
#include "ge/matrix3d.h"
#include "ge/point3d.h"
#include "ge/vector2d.h"
#include "ui/cstring.h"

class PatternOriginUcs {
 public:
  PatternOriginUcs(AcDbObjectId hatch, AcGeVector2d displacement);
  ~PatternOriginUcs();
  PatternOriginUcs(const PatternOriginUcs&) = delete;
  PatternOriginUcs& operator=(const PatternOriginUcs&) = delete;

  // False when the UCS record could not be opened for write: nothing was changed.
  bool ready() const { return ready_; }
  // The new pattern origin in world coordinates.
  AcGePoint3d origin() const { return origin_; }
  // The old hatch's properties go to the new one, whose pattern is laid from the new origin and which records
  // it (world x and y; in the named UCS's own coordinates when one is current); the old hatch is erased.
  void TakeOver(AcDbObjectId oldHatch, AcDbObjectId newHatch) const;

 private:
  bool ready_ = false;
  bool named_ = false;
  AcDbObjectId record_;
  AcGePoint3d startOrigin_;
  AcGePoint3d origin_;
  AcGeMatrix3d startUcs_;
  std::optional<CmdEchoOff> echo_;
};

// The text a pattern-origin value is recorded with: every digit a double needs to come back unchanged.
CString PatternOriginText(double value);
