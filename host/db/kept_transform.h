#pragma once
// How the entities the host keeps as their file's groups (db/proxy.h) take
// a transform: one transform of each type's groups serves an entity moved,
// turned, scaled or mirrored where it stands (transformBy) and the copies
// EXPLODE gives back of those a block reference shows. The groups that
// hold points, directions, normals, angles and sizes go where the
// transform takes them, each in the coordinates the drawing-file reference
// gives it (the world's, or the entity's object coordinates); every other
// group stays as read.
// - A dimension of any kind, a leader and a multileader hold a turn, a
//   mirror and a scale alike within their plane; a transform uneven within
//   it is refused (eCannotScaleNonUniformly). Mirrored, each is turned over
//   (its normal along the cross product of the images of its axes), as a
//   text is, so that it shows what the mirror makes of it. A dimension's
//   and a leader's own DIMSCALE, and the DIMLFAC of a dimension measuring a
//   length, take the scale, so that its sizes, and the measurement it
//   writes, stay those shown. A dimension draws a copy of its block,
//   placed, under a new anonymous name (*D, as dimensions' blocks are
//   named); a multileader's block content is placed as a block reference is.
// - A trace goes where a 2D solid goes (db/solid.h), under any transform
//   that does not flatten it.
// - A wipeout holds a transform that keeps the sides of its pixels
//   perpendicular (its frame moved, turned, scaled along its own axes or
//   mirrored).
// Each is all or nothing: a transform refused changes nothing.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "db/entity.h"

class AcDbProxyGroups;

// What a kept entity holds besides its groups: the block a transformed
// copy of a dimension draws, placed, waiting to join a database with the
// copy (an entity in a database has its block joined at once).
struct AcDbKeptParts {
  std::optional<std::vector<std::unique_ptr<AcDbEntity>>> block;
};

// Takes the entity of type `dxfType`, its groups and its parts, through
// the transform; eNotApplicable for a type without one. `db` holds the
// blocks and styles the entity names: the entity's database, or for a copy
// not in one the database of the entity it was copied from.
Acad::ErrorStatus acdbTransformKept(AcDbEntity& entity, std::wstring_view dxfType, AcDbProxyGroups& groups,
                                    AcDbKeptParts& parts, const AcGeMatrix3d& xform, AcDbDatabase* db);
// The parts join the entity's database, the block under a new name that
// the entity's groups take.
void acdbAddKeptParts(AcDbEntity& entity, AcDbProxyGroups& groups, AcDbKeptParts& parts);
// The handles that joining takes.
Adesk::UInt64 acdbKeptPartsHandles(const AcDbKeptParts& parts);
AcDbKeptParts acdbCopyKeptParts(const AcDbKeptParts& parts);
