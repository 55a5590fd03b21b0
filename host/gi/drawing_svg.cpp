#include "gi/drawing_svg.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "db/attdef.h"
#include "db/block_nesting.h"
#include "db/blockref.h"
#include "db/blocktable.h"
#include "db/database.h"
#include "db/hatch.h"
#include "db/open.h"
#include "db/polyline.h"
#include "db/polyline2d.h"
#include "db/reference_clip.h"
#include "db/sortents.h"
#include "db/symtable.h"
#include "gi/hatch_picture.h"
#include "gi/picture_look.h"
#include "gi/picture_world_draw.h"
#include "ui/output_sink.h"
#include "win/atomicfile.h"

namespace gi {

namespace {

// What one picture is drawn with: its world draw, the looks of its
// entities, what its hatch patterns may still cost, and the drawing's
// linetype scale (LTSCALE).
struct PictureDrawing {
  PictureDrawing(Picture& into, const AcDbDatabase& db);
  // Its world draw draws nested entities through it (drawNested).
  PictureDrawing(const PictureDrawing&) = delete;
  PictureDrawing& operator=(const PictureDrawing&) = delete;
  Picture& picture;
  PictureWorldDraw draw;
  PictureLooks looks;
  PatternBudget patterns;
  double ltscale;
};

// Whether a linetype's pattern starts again at each vertex of the entity: a
// polyline's, unless its linetype generation is on.
bool patternBySegment(const AcDbEntity& entity) {
  if (const AcDbPolyline* polyline = AcDbPolyline::cast(&entity)) return !polyline->hasPlinegen();
  if (const AcDb2dPolyline* polyline = AcDb2dPolyline::cast(&entity)) return !polyline->isLinetypeGenerationOn();
  return false;
}

// Draws the entity in its look, placed by `xform` from where it lies: its
// linetype's pattern scaled by LTSCALE and its own linetype scale, in its
// block's coordinates.
void drawInLook(PictureDrawing& drawing, AcDbEntity& entity, const PictureLook& look, const AcGeMatrix3d& xform) {
  // A hatch's fill and pattern need its loops as a whole, not primitives.
  if (const AcDbHatch* hatch = AcDbHatch::cast(&entity))
    return addHatchToPicture(*hatch, look, drawing.draw.modelTransform() * xform, drawing.patterns, drawing.picture);
  drawing.draw.setLook(look);
  const double linetypeScale = drawing.ltscale * look.linetypeScale;
  drawing.draw.setLinetype({linetypePattern(look.linetype, linetypeScale), patternBySegment(entity), linetypeScale});
  drawing.draw.geometry().pushModelTransform(xform);
  entity.worldDraw(&drawing.draw);
  drawing.draw.geometry().popModelTransform();
}

// The clip a reference shows its block through, on the picture, for the
// block placed by `blockXform`; none for a reference not clipped.
std::optional<PictureClip> pictureClip(const AcDbBlockReference& reference, const AcGeMatrix3d& blockXform) {
  const std::optional<AcDbReferenceClip> clip = acdbReferenceClip(reference);
  if (!clip) return std::nullopt;
  PictureClip shown{{}, clip->inverted};
  for (const AcGePoint3d& p : clip->boundary) {
    const AcGePoint3d q = blockXform * p;
    shown.outline.emplace_back(q.x, q.y);
  }
  return shown;
}

// A reference shows each piece its walk meets, in the piece's block under
// the transform that places it, in the piece's own look: by layer and by
// block resolved through the references that show it, a piece of a
// reference that is not shown (on a frozen layer) left out with it; and
// through the clips of those references. The walk takes the picture's
// steps.
void drawReference(PictureDrawing& drawing, const AcDbBlockReference& reference, const PictureLook& look) {
  // The looks of the references showing the piece, the walk's first first;
  // none for one not shown. Their clips likewise, none for one not clipped,
  // shown within the clips in force (those of a reference that draws this
  // one as part of it).
  std::vector<std::optional<PictureLook>> looks{look};
  std::vector<std::optional<PictureClip>> clips;
  const std::vector<PictureClip> around = drawing.picture.clips();
  const AcGeMatrix3d placed = drawing.draw.modelTransform();
  const auto drawPiece = [&](const AcDbEntity& entity, const AcGeMatrix3d& xform, bool,
                             const korvel::ShowingReferences& shownBy) {
    looks.resize(std::max<size_t>(shownBy.kept, 1));
    for (size_t k = looks.size(); k < shownBy.references.size(); ++k)
      looks.push_back(looks.back() ? drawing.looks.of(*shownBy.references[k], &*looks.back()) : std::nullopt);
    if (!looks.back()) return;
    bool clipsChanged = false;
    for (; clips.size() > shownBy.kept; clips.pop_back()) clipsChanged |= clips.back().has_value();
    for (size_t k = clips.size(); k < shownBy.references.size(); ++k) {
      clips.push_back(pictureClip(*shownBy.references[k], placed * shownBy.blockXforms[k]));
      clipsChanged |= clips.back().has_value();
    }
    if (clipsChanged) {
      std::vector<PictureClip> inForce = around;
      for (const std::optional<PictureClip>& clip : clips)
        if (clip) inForce.push_back(*clip);
      drawing.picture.setClips(std::move(inForce));
    }
    const std::optional<PictureLook> own = drawing.looks.of(entity, &*looks.back());
    if (!own) return;
    // A definition drawn where it stands shows its tag; the reference shows its text.
    if (AcDbAttributeDefinition::cast(&entity)) {
      const std::unique_ptr<AcDbText> shown(acdbShownText(static_cast<const AcDbText&>(entity)));
      drawInLook(drawing, *shown, *own, xform);
      return;
    }
    AcDbObjectPointer<AcDbEntity> piece(entity.objectId());
    if (piece) drawInLook(drawing, *piece, *own, xform);
  };
  korvel::forEachShownPieceWhile(reference, AcGeMatrix3d::kIdentity, [&drawing] { return !drawing.draw.regenAbort(); },
                                 drawPiece);
  drawing.picture.setClips(around);
}

// An entity that another draws as part of it (the reference that shows a
// dimension's or a multileader's block), under the transform in force, in
// the look of the one that draws it, which stays its look (and its
// linetype) after.
void drawNested(PictureDrawing& drawing, AcDbEntity& entity) {
  const PictureLook look = drawing.draw.look();
  const PictureLinetype linetype = drawing.draw.linetype();
  if (const AcDbBlockReference* reference = AcDbBlockReference::cast(&entity))
    drawReference(drawing, *reference, look);
  else
    drawInLook(drawing, entity, look, AcGeMatrix3d::kIdentity);
  drawing.draw.setLook(look);
  drawing.draw.setLinetype(linetype);
}

PictureDrawing::PictureDrawing(Picture& into, const AcDbDatabase& db)
    : picture(into), draw(into), looks(db), ltscale(db.ltscale()) {
  draw.setNestedDrawing([this](AcDbEntity& entity) { drawNested(*this, entity); });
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

Picture drawingPicture(AcDbDatabase& db, PictureScale scale) {
  Picture picture(scale);
  picture.setPointStyle({db.pdmode(), db.pdsize()});
  PictureDrawing drawing(picture, db);
  std::vector<std::wstring> names;  // of what was left partly drawn
  const AcDbObjectIdArray ids = korvel::drawOrderOf(db.modelSpaceId());
  for (int i = 0; i < ids.length(); ++i) {
    AcDbObjectPointer<AcDbEntity> entity(ids[i]);
    if (!entity) continue;
    const std::optional<PictureLook> look = drawing.looks.of(*entity, nullptr);
    if (!look) continue;
    if (const AcDbBlockReference* reference = AcDbBlockReference::cast(entity.object()))
      drawReference(drawing, *reference, *look);
    else
      drawInLook(drawing, *entity, *look, AcGeMatrix3d::kIdentity);
    if (!drawing.draw.takeStopped()) continue;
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
