#pragma once
// The clip of a block reference (XCLIP), as drawing files keep it: a spatial
// filter filed under SPATIAL in the dictionary ACAD_FILTER of the
// reference's extension dictionary. The filter holds its boundary (two
// corners of a rectangle, or a polygon's vertices) in coordinates of its
// own, the transform that takes the world to those coordinates, and the
// inverse of the reference's transform when it was clipped, which take it
// into the block's coordinates, so that the clip moves with the reference.
// An inverted clip (which shows what lies outside the boundary) holds, in an
// ACAD_XREC_ROUNDTRIP record of the filter's extension dictionary, the
// boundary it hides inside (after a group 102 ACAD_INVERTEDCLIP_ROUNDTRIP)
// and a copy of the filter's own boundary (after
// ACAD_INVERTEDCLIP_ROUNDTRIP_COMPARE), which writers that know no inverted
// clip leave standing when they change the filter. The filter is read from
// its groups, whatever object holds them, and left as it was read.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "db/dbobject.h"
#include "ge/matrix3d.h"
#include "ge/point3d.h"

class AcDbBlockReference;

struct AcDbReferenceClip {
  // Closed, in the coordinates of the block the reference shows.
  std::vector<AcGePoint3d> boundary;
  // The reference shows what lies outside the boundary, not inside it.
  bool inverted = false;
};

// The clip the reference shows its block through; none when it has no
// filter, when its clipping is off, or when the filter is of no use (fewer
// than two points, a transform that cannot be inverted, numbers that are
// not numbers), and the reference is shown whole.
std::optional<AcDbReferenceClip> acdbReferenceClip(const AcDbBlockReference& reference);

// A copy of the clip filed under a reference, held apart from any drawing:
// its filter (filed under SPATIAL, whether its clipping is on or off) and
// the entries of the filter's extension dictionary (the boundaries of an
// inverted clip), to be filed under another reference, or the same one
// again, in any drawing.
struct AcDbReferenceClipCopy {
  std::unique_ptr<AcDbObject> filter;
  std::vector<std::pair<std::wstring, std::unique_ptr<AcDbObject>>> filterEntries;

  AcDbReferenceClipCopy copy() const;
  // The handles filing it takes (its dictionaries among them).
  Adesk::UInt64 handles() const;
};

// A copy of the clip filed under the reference; none when it has none. With
// `blockChange` (from the coordinates of the reference's block to those of
// the block a reference that shows the same thing in the same place shows),
// the copy clips that reference where this one clips: none when the filter
// is not one the host reads.
std::optional<AcDbReferenceClipCopy> acdbCopyReferenceClip(
    const AcDbBlockReference& reference, const AcGeMatrix3d& blockChange = AcGeMatrix3d::kIdentity);

// Files the copy under the reference (in a database, open for write) as its
// clip, in place of any it had.
Acad::ErrorStatus acdbFileReferenceClip(AcDbBlockReference& reference, AcDbReferenceClipCopy clip);
