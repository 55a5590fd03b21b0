#pragma once
// A module's custom objects through korvelcad runs, for the module's tests: a drawing holding them, opened
// without the modules, keeps them byte for byte as proxies; that copy, opened before the modules load, holds
// them again once the modules have, saved as they were drawn and pictured as they draw. The tests then use
// them there (pick, explode, list) with scripts of their own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "db/blocktable.h"
#include "db/database.h"
#include "db/open.h"
#include "gi/drawing_svg.h"
#include "rx/text_codec.h"
#include "testing/korvelcad_run.h"

// What an entity shows of itself: its class, grips, and the classes and extents of the pieces it explodes to.
struct EntityLooks {
  std::wstring className;
  std::vector<AcGePoint3d> grips;
  std::vector<std::wstring> pieces;
  std::vector<AcGePoint3d> pieceCorners;

  bool operator==(const EntityLooks&) const = default;
};

inline EntityLooks entityLooks(AcDbObjectId id) {
  EntityLooks looks;
  AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
  if (entity.openStatus() != Acad::eOk) return looks;
  looks.className = entity->isA()->name();
  AcGePoint3dArray grips;
  AcDbIntArray modes, geometry;
  entity->getGripPoints(grips, modes, geometry);
  looks.grips.assign(grips.begin(), grips.end());
  AcDbVoidPtrArray pieces;
  if (entity->explode(pieces) != Acad::eOk) return looks;
  for (void* p : pieces) {
    std::unique_ptr<AcDbEntity> piece(static_cast<AcDbEntity*>(p));
    looks.pieces.push_back(piece->isA()->name());
    AcDbExtents box;
    if (piece->getGeomExtents(box) != Acad::eOk) continue;
    looks.pieceCorners.push_back(box.minPoint());
    looks.pieceCorners.push_back(box.maxPoint());
  }
  return looks;
}

// The entities of a drawing file's model space, in order, read with the classes this program knows.
inline std::vector<AcDbObjectId> modelSpaceEntities(AcDbDatabase& db, const std::string& path) {
  std::vector<AcDbObjectId> ids;
  if (db.readDwgFile(korvelFromUtf8(path).c_str()) != Acad::eOk) return ids;
  AcDbObjectPointer<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForRead);
  for (const AcDbObjectId& id : space->entityIds())
    if (!id.isErased()) ids.push_back(id);
  return ids;
}

inline std::vector<std::wstring> modelSpaceClasses(const std::string& path) {
  AcDbDatabase db(false);
  std::vector<std::wstring> classes;
  for (const AcDbObjectId& id : modelSpaceEntities(db, path)) classes.push_back(id.stub()->object->isA()->name());
  return classes;
}

// Opens `drawing` (saved by this program, its picture in `picture`) without the modules and saves it as
// `kept`, then opens `kept` with them and saves it as `opened`; checks both are the drawing byte for byte and
// the second run's picture is the drawing's.
inline void expectKeptAndBroughtBack(KorvelcadSession& korvelcad, const std::string& drawing,
                                     const std::string& picture, const std::string& kept, const std::string& opened) {
  KorvelcadResult run = korvelcad.run(drawing, "", kept, {"--no-modules"});
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(readText(kept), readText(drawing));
  run = korvelcad.run(kept, "", opened);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(readText(opened), readText(drawing));
  EXPECT_EQ(readText(opened + ".svg"), readText(picture));
}

// Saves `db` as drawn.dxf of the session's folder (its model space holding one module entity that looks as
// `drawn`) and its picture; checks that korvelcad keeps and brings back the drawing and that the entity read
// back from it looks as drawn. The path of the copy kept without the modules, which holds the entity as a proxy.
inline std::string expectEntityRoundTrip(AcDbDatabase& db, KorvelcadSession& korvelcad, const EntityLooks& drawn) {
  const std::string drawing = korvelcad.file("drawn.dxf"), picture = korvelcad.file("drawn.svg");
  const std::string kept = korvelcad.file("kept.dxf"), opened = korvelcad.file("opened.dxf");
  EXPECT_EQ(db.saveAs(korvelFromUtf8(drawing).c_str(), false), Acad::eOk);
  EXPECT_EQ(gi::writeDrawingSvg(db, picture), "");
  expectKeptAndBroughtBack(korvelcad, drawing, picture, kept, opened);
  AcDbDatabase back(false);
  const std::vector<AcDbObjectId> ids = modelSpaceEntities(back, opened);
  EXPECT_EQ(ids.size(), 1u);
  if (ids.size() == 1) {
    EXPECT_EQ(entityLooks(ids[0]), drawn);
  }
  return kept;
}
