#pragma once
// How an entity shows in the picture: its colour, its pen, its linetype and
// its transparency, resolved as CAD programs resolve them. By layer is the
// entity's layer's, and for an entity of a block on layer 0 the layer of the
// reference that shows it; by block is the reference's own, as it was
// resolved in turn (white, a hairline, continuous and opaque for an entity
// of model space). An entity that is invisible, or on a layer that is off or
// frozen, is not shown; but a block reference on a layer that is off (not
// frozen) still shows the pieces of its block that take layers that are on:
// only those that take its layer (on layer 0) are not shown.
#include <optional>
#include <string>

#include "db/objectid.h"

class AcCmColor;
class AcDbDatabase;
class AcDbEntity;

namespace gi {

struct PictureLook {
  std::string rgb = "#ffffff";  // "#rrggbb"
  double lineWeight = 0.0;      // the pen's width in millimetres; 0 is a hairline
  // The layer whose properties the entity takes by layer.
  AcDbObjectId layer;
  // The linetype record the entity is drawn with, by layer and by block
  // resolved; null for continuous.
  AcDbObjectId linetype;
  // The entity's own linetype scale (the drawing's LTSCALE not applied).
  double linetypeScale = 1.0;
  // 1 for an opaque entity; 0.4 for one 60% transparent.
  double opacity = 1.0;
};

// A colour as the picture draws it, "#rrggbb": a true colour as it is, a
// colour index as a dark screen shows it, by layer and by block white.
std::string pictureRgb(const AcCmColor& color);

class PictureLooks {
 public:
  // Looks of the entities of `db`.
  explicit PictureLooks(const AcDbDatabase& db);

  // The look of an entity of model space (`shownBy` null), or of a block
  // shown by a reference of the look `shownBy`; none when it is not shown.
  std::optional<PictureLook> of(const AcDbEntity& entity, const PictureLook* shownBy) const;

 private:
  AcDbObjectId layerZero_, byLayer_, byBlock_;
};

}  // namespace gi
