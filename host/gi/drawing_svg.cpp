#include "gi/drawing_svg.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "db/blockref.h"
#include "db/blocktable.h"
#include "db/database.h"
#include "db/hatch.h"
#include "db/layer.h"
#include "db/linetype.h"
#include "db/names.h"
#include "db/open.h"
#include "db/polyline.h"
#include "db/polyline2d.h"
#include "db/sortents.h"
#include "gi/hatch_picture.h"
#include "gi/picture_world_draw.h"
#include "gi/slide_svg.h"
#include "ui/output_sink.h"
#include "win/atomicfile.h"

namespace gi {

namespace {

std::string colourOf(const AcCmColor& color) {
  if (color.isByColor()) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", color.red(), color.green(), color.blue());
    return buf;
  }
  return slideColourRgb(color.isByACI() ? color.colorIndex() : 7);
}

// Whether a user would see the entity: visible, on a layer that is on and thawed.
bool shown(const AcDbEntity& entity, const AcDbLayerTableRecord* layer) {
  return entity.visibility() == AcDb::kVisible && (!layer || (!layer->isOff() && !layer->isFrozen()));
}

// The entity's colour, looked up on its layer when it is by layer.
std::string entityColour(const AcDbEntity& entity, const AcDbLayerTableRecord* layer) {
  AcCmColor color = entity.color();
  if (!color.isByLayer()) return colourOf(color);
  return layer ? colourOf(layer->color()) : colourOf(AcCmColor::fromIndex(7));
}

// The entity's lineweight in millimetres, looked up on its layer when it is by layer; 0 (a hairline) when neither
// gives one.
double entityLineWeight(const AcDbEntity& entity, const AcDbLayerTableRecord* layer) {
  AcDb::LineWeight weight = entity.lineWeight();
  if (weight == AcDb::kLnWtByLayer && layer) weight = layer->lineWeight();
  return weight > 0 ? static_cast<int>(weight) / 100.0 : 0.0;
}

// The dash pattern of a linetype, each length times `scale`; empty for a
// continuous line: CONTINUOUS, a linetype without dashes, a missing one, and
// a scale that is not a positive number.
std::vector<double> linetypePattern(AcDbObjectId linetype, double scale) {
  AcDbObjectPointer<AcDbLinetypeTableRecord> record(linetype);
  if (!record || acdbNamesEqual(record->name(), L"Continuous") || !(scale > 0.0)) return {};
  std::vector<double> dashes;
  for (int i = 0; i < record->numDashes(); ++i) dashes.push_back(record->dashLengthAt(i) * scale);
  return dashes;
}

// The linetype an entity draws with: its own, or its layer's when it is by
// layer (or names none). By block, outside any block, is continuous.
AcDbObjectId entityLinetype(const AcDbEntity& entity, const AcDbLayerTableRecord* layer) {
  const std::wstring& name = acdbSymbolNameRef(entity.linetypeId());
  if (name.empty() || acdbNamesEqual(name, L"ByLayer")) return layer ? layer->linetypeObjectId() : AcDbObjectId();
  if (acdbNamesEqual(name, L"ByBlock")) return AcDbObjectId();
  return entity.linetypeId();
}

// Whether a linetype's pattern starts again at each vertex of the entity: a
// polyline's, unless its linetype generation is on.
bool patternBySegment(const AcDbEntity& entity) {
  if (const AcDbPolyline* polyline = AcDbPolyline::cast(&entity)) return !polyline->hasPlinegen();
  if (const AcDb2dPolyline* polyline = AcDb2dPolyline::cast(&entity)) return !polyline->isLinetypeGenerationOn();
  return false;
}

// Model space's entities in draw order (its sort table's, when it has one), first drawn first.
AcDbObjectIdArray modelSpaceInDrawOrder(AcDbDatabase& db) {
  AcDbObjectIdArray ids;
  AcDbObjectPointer<AcDbBlockTableRecord> space(db.modelSpaceId());
  if (!space) return ids;
  AcDbSortentsTable* sortents = nullptr;
  if (space->getSortentsTable(sortents, AcDb::kForRead) == Acad::eOk && sortents) {
    const Acad::ErrorStatus status = sortents->getFullDrawOrder(ids);
    sortents->close();
    if (status == Acad::eOk) return ids;
    ids.setLogicalLength(0);
  }
  AcDbBlockTableRecordIterator* it = nullptr;
  if (space->newIterator(it) != Acad::eOk) return ids;
  for (; !it->done(); it->step()) {
    AcDbObjectId id;
    if (it->getEntityId(id) == Acad::eOk) ids.append(id);
  }
  delete it;
  return ids;
}

// What an entity the picture drew only in part is called in the line that
// says so: a block reference by its block's name, anything else by its type.
std::wstring partlyDrawn(const AcDbEntity& entity) {
  if (const AcDbBlockReference* reference = AcDbBlockReference::cast(&entity))
    return acdbSymbolName(reference->blockTableRecord());
  return entity.isA()->name();
}

// One line saying that the picture's budget of steps ran out, naming what was
// left partly drawn (each name once, the first ten).
void tellPartlyDrawn(const std::vector<std::wstring>& names) {
  if (names.empty()) return;
  constexpr size_t kNamed = 10;
  std::wstring line = L"[picture] more than " + std::to_wstring(PictureWorldDraw::kMaxSteps) +
                      L" entries of blocks to draw; the picture leaves out the rest of what these show:";
  for (size_t k = 0; k < names.size() && k < kNamed; ++k) line += (k ? L", " : L" ") + names[k];
  if (names.size() > kNamed) line += L", and " + std::to_wstring(names.size() - kNamed) + L" more";
  korvelShow(line);
}

}  // namespace

Picture drawingPicture(AcDbDatabase& db) {
  Picture picture;
  PictureWorldDraw draw(picture);
  std::vector<std::wstring> names;  // of what was left partly drawn
  const AcDbObjectIdArray ids = modelSpaceInDrawOrder(db);
  for (int i = 0; i < ids.length(); ++i) {
    AcDbObjectPointer<AcDbEntity> entity(ids[i]);
    if (!entity) continue;
    AcDbObjectPointer<AcDbLayerTableRecord> layer(entity->layerId());
    if (!shown(*entity, layer)) continue;
    const std::string colour = entityColour(*entity, layer);
    // A hatch's fill and pattern need its loops as a whole, not primitives.
    if (const AcDbHatch* hatch = AcDbHatch::cast(entity.object())) {
      addHatchToPicture(*hatch, colour, picture);
      continue;
    }
    draw.setEntityColour(colour);
    draw.setEntityLineWeight(entityLineWeight(*entity, layer));
    draw.setEntityLinetype(linetypePattern(entityLinetype(*entity, layer), db.ltscale() * entity->linetypeScale()),
                           patternBySegment(*entity));
    entity->worldDraw(&draw);
    if (!draw.takeStopped()) continue;
    const std::wstring name = partlyDrawn(*entity);
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  tellPartlyDrawn(names);
  return picture;
}

std::string drawingSvg(AcDbDatabase& db) { return drawingPicture(db).toSvg(); }

std::string writeDrawingSvg(AcDbDatabase& db, const std::string& path) {
  return korvelWriteFileAtomically(path, drawingSvg(db));
}

}  // namespace gi
