/*
 * Resolves an entity's colour, pen, linetype and opacity to plain values. The layer is settled
 * first, since the visibility test and the by-layer properties read it, while by-block properties
 * are copied from the look passed in. That look must already be resolved, so nested references are
 * worked from the outermost inwards.
 */
#include "gi/picture_look.h"

#include <cstdio>

#include "db/blockref.h"
#include "db/database.h"
#include "db/layer.h"
#include "db/open.h"
#include "gi/slide_svg.h"

namespace gi {

namespace {

constexpr Adesk::UInt16 kWhite = 7;

// A lineweight in millimetres; 0 (a hairline) for the default.
double millimetres(AcDb::LineWeight weight) { return weight > 0 ? static_cast<int>(weight) / 100.0 : 0.0; }

// The opacity of a transparency of its own; opaque for any other.
double opacity(const AcCmTransparency& transparency) {
  // An alpha of 51 gives 0.2; a layer's transparency that is itself by layer or by block ends here
  // as opaque.
  return transparency.isByAlpha() ? transparency.alpha() / 255.0 : 1.0;
}

}  // namespace

std::string pictureRgb(const AcCmColor& color) {
  if (color.isByColor()) {
    // The hash, six hex digits for components up to 255 and the terminator fill the eight bytes
    // exactly.
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", color.red(), color.green(), color.blue());
    return buf;
  }
  return slideColourRgb(color.isByACI() ? color.colorIndex() : kWhite);
}

PictureLooks::PictureLooks(const AcDbDatabase& db)
    : layerZero_(db.layerZero()), byLayer_(db.byLayerLinetype()), byBlock_(db.byBlockLinetype()) {}

std::optional<PictureLook> PictureLooks::of(const AcDbEntity& entity, const PictureLook* shownBy) const {
  if (entity.visibility() != AcDb::kVisible) return std::nullopt;
  PictureLook look;
  look.layer = shownBy && entity.layerId() == layerZero_ ? shownBy->layer : entity.layerId();
  // When the layer record does not open, the entity still shows, and its by-layer properties fall
  // back to white, a hairline, continuous and opaque.
  AcDbObjectPointer<AcDbLayerTableRecord> layer(look.layer);
  if (layer && (layer->isFrozen() || (layer->isOff() && !AcDbBlockReference::cast(&entity)))) return std::nullopt;

  const AcCmColor color = entity.color();
  if (color.isByLayer())
    look.rgb = pictureRgb(layer ? layer->color() : AcCmColor::fromIndex(kWhite));
  else if (color.isByBlock() && shownBy)
    look.rgb = shownBy->rgb;
  else
    look.rgb = pictureRgb(color);

  const AcDb::LineWeight weight = entity.lineWeight();
  if (weight == AcDb::kLnWtByLayer)
    look.lineWeight = layer ? millimetres(layer->lineWeight()) : 0.0;
  else if (weight == AcDb::kLnWtByBlock)
    look.lineWeight = shownBy ? shownBy->lineWeight : 0.0;
  else
    look.lineWeight = millimetres(weight);

  const AcDbObjectId linetype = entity.linetypeId();
  // A null linetype counts as by layer, not as continuous.
  if (linetype.isNull() || linetype == byLayer_)
    look.linetype = layer ? layer->linetypeObjectId() : AcDbObjectId();
  else if (linetype == byBlock_)
    look.linetype = shownBy ? shownBy->linetype : AcDbObjectId();
  else
    look.linetype = linetype;
  // Taken from the entity alone: the reference's own scale is not multiplied in.
  look.linetypeScale = entity.linetypeScale();

  const AcCmTransparency transparency = entity.transparency();
  if (transparency.isByLayer())
    look.opacity = layer ? opacity(layer->transparency()) : 1.0;
  else if (transparency.isByBlock())
    look.opacity = shownBy ? shownBy->opacity : 1.0;
  else
    look.opacity = opacity(transparency);
  return look;
}

}  // namespace gi
