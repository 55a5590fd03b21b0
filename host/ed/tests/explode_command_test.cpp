// EXPLODE: an entity's pieces take its place in its block; what has no
// pieces stays and is counted; UNDO brings the entity back whole. A block
// reference gives back each piece of its block where it drew it, in a kind
// that holds that shape, once for each copy it shows; one with a piece that
// cannot take its place stays whole, a line says so, and a script's run
// ends there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "command_fixtures.h"
#include "db/arc.h"
#include "db/blockref.h"
#include "db/circle.h"
#include "db/ellipse.h"
#include "db/hatch.h"
#include "db/hatch_evaluation.h"
#include "db/polyline2d.h"
#include "db/region.h"
#include "db/spline.h"
#include "dxf/dxfreader.h"
#include "ed/dialoginput.h"
#include "gi/drawing_svg.h"
#include "gi/picture.h"
#include "patterns/hatch_pattern_file.h"
#include "patterns/pattern_definition_lines.h"
#include "session.h"
#include "win/module.h"

namespace {

using Explode = DrawingSession;

TEST_F(Explode, APolylineBecomesItsSegmentsAndALineIsRefused) {
  const AcDbObjectId pline = addPolyline({{0, 0, 0}, {10, 0, 1}, {10, 10, 0}}, false);
  const AcDbObjectId kept = addLine({0, 20, 0}, {5, 20, 0});
  script(L"EXPLODE\n5,0\n2,20\n\n");
  line().runCommandLoop();
  EXPECT_NE(output.find(L"1 个对象无法分解。"), std::wstring::npos) << output;
  EXPECT_FALSE(AcDbObjectPointer<AcDbPolyline>(pline, AcDb::kForRead));
  EXPECT_TRUE(AcDbObjectPointer<AcDbLine>(kept, AcDb::kForRead));
  // The bulged segment comes last: a half circle from (10,0) to (10,10).
  AcDbObjectPointer<AcDbArc> arc(lastEntity(), AcDb::kForRead);
  ASSERT_TRUE(arc);
  EXPECT_NEAR(arc->radius(), 5.0, 1e-12);
  EXPECT_TRUE(arc->center().isEqualTo(AcGePoint3d(10, 5, 0)));
  arc.close();
  script(L"UNDO\n1\n");
  line().runCommandLoop();
  AcDbObjectPointer<AcDbPolyline> back(pline, AcDb::kForRead);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->numVerts(), 3u);
}

// ---- Block references ----

AcDbObjectId defineBlock(const wchar_t* name, std::initializer_list<AcDbEntity*> entities) {
  AcDbBlockTable* table = nullptr;
  EXPECT_EQ(acdbHostApplicationServices()->workingDatabase()->getBlockTable(table, AcDb::kForWrite), Acad::eOk);
  auto* record = new AcDbBlockTableRecord();
  record->setName(name);
  AcDbObjectId id;
  EXPECT_EQ(table->add(id, record), Acad::eOk);
  table->close();
  for (AcDbEntity* entity : entities) {
    EXPECT_EQ(record->appendAcDbEntity(entity), Acad::eOk);
    entity->close();
  }
  record->close();
  return id;
}

AcDbObjectId insert(AcDbObjectId block, const AcGePoint3d& at, const AcGeScale3d& scale, double rotation = 0.0) {
  auto* reference = new AcDbBlockReference(at, block);
  EXPECT_EQ(reference->setScaleFactors(scale), Acad::eOk);
  EXPECT_EQ(reference->setRotation(rotation), Acad::eOk);
  return korvel::appendEntity(reference);
}

AcDbObjectIdArray modelSpace() {
  AcDbObjectPointer<AcDbBlockTableRecord> space(
      acdbHostApplicationServices()->workingDatabase()->modelSpaceId(), AcDb::kForRead);
  return space->entityIds();
}

// A closed polyline of two half circles: the circle of radius 1 about `c`.
AcDbPolyline* roundPolyline(const AcGePoint2d& c) {
  auto* round = new AcDbPolyline();
  round->addVertexAt(0, c + AcGeVector2d(1, 0), 1.0);
  round->addVertexAt(1, c + AcGeVector2d(-1, 0), 1.0);
  round->setClosed(true);
  return round;
}

// Whether every point of `curve`, at many of its parameters, lies on
// `other` once taken through `xform`.
void expectOnImage(const AcDbCurve& curve, const AcGeMatrix3d& xform, const AcDbCurve& other) {
  double from = 0.0, to = 0.0;
  ASSERT_EQ(curve.getStartParam(from), Acad::eOk);
  ASSERT_EQ(curve.getEndParam(to), Acad::eOk);
  for (int k = 0; k <= 32; ++k) {
    AcGePoint3d p, on;
    ASSERT_EQ(curve.getPointAtParam(from + (to - from) * k / 32, p), Acad::eOk);
    p.transformBy(xform);
    ASSERT_EQ(other.getClosestPointTo(p, on), Acad::eOk);
    EXPECT_LT(p.distanceTo(on), 1e-9) << k << " of " << other.isA()->name();
  }
}

// The lines a hatch's pattern draws: its own, or those laid from the
// pattern file by its scale, angle and origin.
std::vector<gi::PatternDefinitionLine> drawnLines(const AcDbHatch& hatch) {
  if (!hatch.ownPatternLines().empty()) return hatch.ownPatternLines();
  gi::HatchPattern pattern;
  EXPECT_EQ(gi::findInstalledHatchPattern(hatch.patternName(), pattern), Acad::eOk);
  return gi::patternDefinitionLines(pattern, hatch.patternScale(), hatch.patternAngle(), hatch.originPoint());
}

AcGeVector2d flat(const AcGeMatrix3d& xform, const AcGeVector2d& v) {
  const AcGeVector3d image = xform * AcGeVector3d(v.x, v.y, 0.0);
  return AcGeVector2d(image.x, image.y);
}

// The hatch of a reference, given back: its loops' edges on the image of the
// circle of radius 1 about `c`, and its pattern's lines the images of the
// lines the block's hatch draws, the picture drawing along them.
void expectHatchImage(const AcDbHatch& source, const AcDbHatch& piece, const AcGeMatrix3d& xform,
                      const AcGePoint2d& c) {
  EXPECT_STREQ(piece.patternName(), source.patternName());
  const AcGeMatrix3d back = xform.inverse();
  for (int i = 0; i < piece.numLoops(); ++i) {
    Adesk::Int32 type = 0;
    AcGeVoidPointerArray edges;
    AcGeIntArray types;
    if (piece.getLoopAt(i, type, edges, types) != Acad::eOk) {
      // A polyline loop: its segments are arcs, circular under an even scale.
      AcGePoint2dArray vertices;
      AcGeDoubleArray bulges;
      ASSERT_EQ(piece.getLoopAt(i, type, vertices, bulges), Acad::eOk);
      for (int k = 0; k < vertices.length(); ++k)
        edges.append(new AcGeCircArc2d(vertices[k], vertices[(k + 1) % vertices.length()], bulges[k]));
    }
    ASSERT_FALSE(edges.isEmpty());
    for (void* edge : edges) {
      std::unique_ptr<AcGeCurve2d> curve(static_cast<AcGeCurve2d*>(edge));
      AcGeInterval range;
      curve->getInterval(range);
      for (int s = 0; s <= 16; ++s) {
        const AcGePoint2d p = curve->evalPoint(range.lowerBound() + range.length() * s / 16);
        const AcGePoint3d q = back * AcGePoint3d(p.x, p.y, 0.0);
        EXPECT_NEAR(AcGePoint2d(q.x, q.y).distanceTo(c), 1.0, 1e-9) << "loop " << i << " at " << s;
      }
    }
  }
  const std::vector<gi::PatternDefinitionLine> before = drawnLines(source), after = drawnLines(piece);
  ASSERT_EQ(after.size(), before.size());
  for (size_t k = 0; k < before.size(); ++k) {
    const AcGeVector2d along(std::cos(before[k].angle), std::sin(before[k].angle));
    const AcGeVector2d image = flat(xform, along);
    const AcGePoint3d base = xform * AcGePoint3d(before[k].base.x, before[k].base.y, 0.0);
    EXPECT_NEAR(std::remainder(after[k].angle - std::atan2(image.y, image.x), AcGe::kTwoPi), 0.0, 1e-12) << k;
    EXPECT_TRUE(after[k].base.isEqualTo(AcGePoint2d(base.x, base.y), AcGeTol(1e-9, 1e-9))) << k;
    EXPECT_TRUE(after[k].offset.isEqualTo(flat(xform, before[k].offset), AcGeTol(1e-9, 1e-9))) << k;
    ASSERT_EQ(after[k].dashes.size(), before[k].dashes.size());
    for (size_t d = 0; d < before[k].dashes.size(); ++d)
      EXPECT_NEAR(after[k].dashes[d], before[k].dashes[d] * image.length(), 1e-12) << k;
  }
  // The picture strokes the hatch along each of those lines.
  const gi::Picture picture = gi::drawingPicture(*acdbHostApplicationServices()->workingDatabase());
  for (const gi::PatternDefinitionLine& line : after) {
    int strokes = 0;
    for (const gi::PictureShape& shape : picture.shapes()) {
      if (shape.kind != gi::PictureShape::Kind::kStrokes) continue;
      for (size_t i = 0; i + 1 < shape.points.size(); i += 2) {
        const AcGeVector2d stroke = shape.points[i + 1] - shape.points[i];
        strokes += std::fabs(stroke.x * std::sin(line.angle) - stroke.y * std::cos(line.angle)) <= 1e-9 * stroke.length();
      }
    }
    EXPECT_GT(strokes, 2) << "along " << line.angle;
  }
}

// A reference at (100, 50) to a block of a round bulged polyline, an arc,
// an elliptic arc slanted to the scale's axes, a line and a patterned hatch
// over a round loop, scaled as other programs write a reference scaled 2
// (Z left at 1), and unevenly and turned: EXPLODE gives back each piece
// where the reference drew it, in a kind that holds its shape: at (2, 2, 1)
// a polyline with its arcs and an arc, at (2, 1, 1) a closed spline and an
// elliptic arc.
TEST_F(Explode, AReferenceGivesBackEachPieceWhereItDrewIt) {
  korvelSetInstallFolder((std::filesystem::path(KORVEL_BINARY_DIR) / "install").wstring());
  struct Case {
    const char* name;
    AcGeScale3d scale;
    double rotation;
    const wchar_t* kinds[5];  // of the pieces, in the block's order
  };
  const Case cases[] = {
      {"scaled 2, Z left at 1",
       AcGeScale3d(2, 2, 1),
       0.0,
       {L"AcDbPolyline", L"AcDbArc", L"AcDbEllipse", L"AcDbLine", L"AcDbHatch"}},
      {"scaled (2, 1, 1) and turned",
       AcGeScale3d(2, 1, 1),
       AcGe::kPi / 6,
       {L"AcDbSpline", L"AcDbEllipse", L"AcDbEllipse", L"AcDbLine", L"AcDbHatch"}},
  };
  int made = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* ellipse = new AcDbEllipse(AcGePoint3d(5, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(1.2, 1.6, 0), 0.5);
    ASSERT_EQ(ellipse->setStartParam(0.3), Acad::eOk);
    ASSERT_EQ(ellipse->setEndParam(4.0), Acad::eOk);
    auto* hatch = new AcDbHatch();
    ASSERT_EQ(hatch->setPattern(AcDbHatch::kPreDefined, L"DOLMIT"), Acad::eOk);
    ASSERT_EQ(hatch->setPatternScale(0.5), Acad::eOk);
    AcGeDoubleArray bulges;
    bulges.append(1.0);
    bulges.append(1.0);
    ASSERT_EQ(hatch->appendLoop(AcDbHatch::kExternal, AcGePoint2dArray{{11, 0}, {9, 0}}, bulges), Acad::eOk);
    const std::wstring name = L"PIECES" + std::to_wstring(++made);
    const AcDbObjectId block = defineBlock(name.c_str(), {roundPolyline(AcGePoint2d(0, 0)),
                                                          new AcDbArc(AcGePoint3d(0, -5, 0), 1.0, 0.5, 2.5), ellipse,
                                                          new AcDbLine({0, 5, 0}, {4, 7, 0}), hatch});
    const AcDbObjectId reference = insert(block, AcGePoint3d(100, 50, 0), c.scale, c.rotation);
    const AcGeMatrix3d xform = AcDbObjectPointer<AcDbBlockReference>(reference, AcDb::kForRead)->blockTransform();
    const int before = modelSpace().length();
    script(L"EXPLODE\nL\n\n");
    line().runCommandLoop();
    EXPECT_EQ(output.find(L"无法分解"), std::wstring::npos) << output;
    EXPECT_FALSE(AcDbObjectPointer<AcDbBlockReference>(reference, AcDb::kForRead));
    const AcDbObjectIdArray after = modelSpace();
    AcDbObjectPointer<AcDbBlockTableRecord> definition(block, AcDb::kForRead);
    const AcDbObjectIdArray& sources = definition->entityIds();
    ASSERT_EQ(after.length(), before + sources.length());
    for (int k = 0; k < sources.length(); ++k) {
      AcDbObjectPointer<AcDbEntity> source(sources[k], AcDb::kForRead);
      AcDbObjectPointer<AcDbEntity> piece(after[before + k], AcDb::kForRead);
      ASSERT_TRUE(source && piece);
      SCOPED_TRACE(source->isA()->name());
      EXPECT_STREQ(piece->isA()->name(), c.kinds[k]);
      if (auto* hatched = AcDbHatch::cast(source.object())) {
        ASSERT_TRUE(AcDbHatch::cast(piece.object()));
        expectHatchImage(*hatched, *AcDbHatch::cast(piece.object()), xform, AcGePoint2d(10, 0));
        continue;
      }
      const auto* from = AcDbCurve::cast(source.object());
      const auto* to = AcDbCurve::cast(piece.object());
      ASSERT_TRUE(from && to);
      EXPECT_EQ(to->isClosed(), from->isClosed());
      expectOnImage(*from, xform, *to);
      expectOnImage(*to, xform.inverse(), *from);
    }
  }
}

// A heavy polyline's arc under a reference scaled (1, 3, 1): the half circle
// below (-1, 0)-(1, 0) comes back as the half ellipse it shows, three deep.
TEST_F(Explode, AHeavyPolylineScaledAcrossItsArcReachesWhereTheReferenceDrewIt) {
  AcGeDoubleArray bulges;
  bulges.append(1.0);
  bulges.append(0.0);
  auto* arch = new AcDb2dPolyline(AcDb::k2dSimplePoly, AcGePoint3dArray{{-1, 0, 0}, {1, 0, 0}}, 0.0, false, 0.0,
                                  0.0, &bulges);
  const AcDbObjectId reference = insert(defineBlock(L"ARCH", {arch}), AcGePoint3d(0, 0, 0), AcGeScale3d(1, 3, 1));
  script(L"EXPLODE\nALL\n\n");
  line().runCommandLoop();
  EXPECT_FALSE(AcDbObjectPointer<AcDbBlockReference>(reference, AcDb::kForRead));
  AcDbObjectPointer<AcDbCurve> piece(lastEntity(), AcDb::kForRead);
  ASSERT_TRUE(piece);
  AcDbExtents extents;
  ASSERT_EQ(piece->getGeomExtents(extents), Acad::eOk);
  EXPECT_NEAR(extents.minPoint().y, -3.0, 1e-9);
  EXPECT_NEAR(extents.minPoint().x, -1.0, 1e-9);
  EXPECT_NEAR(extents.maxPoint().x, 1.0, 1e-9);
  AcGePoint3d bottom;
  ASSERT_EQ(piece->getClosestPointTo(AcGePoint3d(0, -10, 0), bottom), Acad::eOk);
  EXPECT_TRUE(bottom.isEqualTo(AcGePoint3d(0, -3, 0), AcGeTol(1e-9, 1e-9)));
}

// A grid of 2 rows and 3 columns gives back a circle for each copy; one of
// 1,000 rows and 1,001 columns, more pieces than EXPLODE gives back (as a
// damaged file's grid may claim), stays whole and a line says so.
TEST_F(Explode, AGridGivesBackEveryCopy) {
  struct Case {
    int columns, rows;
    const wchar_t* said;  // the line EXPLODE says, none when it explodes the grid
  };
  const Case cases[] = {{3, 2, nullptr}, {1001, 1000, L"其中 1 个块参照分解出的对象多于 1000000 个，参照保持完整。"}};
  // As korvelcad runs a script: a request that failed ends its run.
  const korvel::DialogConnection dialogs;
  AcDbDatabase* drawn = acdbHostApplicationServices()->workingDatabase();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.columns);
    AcDbDatabase read(false, true);
    std::wstring error;
    ASSERT_EQ(korvel::dxf::readDatabase(
                  read,
                  "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nTREE\n70\n0\n10\n0\n20\n0\n30\n0\n3\nTREE\n"
                  "0\nCIRCLE\n8\n0\n10\n0\n20\n0\n30\n0\n40\n1\n0\nENDBLK\n8\n0\n0\nENDSEC\n"
                  "0\nSECTION\n2\nENTITIES\n0\nINSERT\n8\n0\n100\nAcDbMInsertBlock\n2\nTREE\n10\n5\n20\n6\n30\n0\n"
                  "70\n" + std::to_string(c.columns) + "\n71\n" + std::to_string(c.rows) +
                  "\n44\n10\n45\n20\n0\nENDSEC\n0\nEOF\n",
                  error),
              Acad::eOk);
    acDocManager->curDocument()->setDatabase(&read);
    acdbHostApplicationServices()->setWorkingDatabase(&read);
    output.clear();
    script(L"EXPLODE\nALL\n\n");
    line().runCommandLoop();
    std::vector<AcGePoint3d> centres;
    int grids = 0;
    for (const AcDbObjectId& id : modelSpace()) {
      AcDbObjectPointer<AcDbCircle> circle(id, AcDb::kForRead);
      if (circle) centres.push_back(circle->center());
      grids += AcDbObjectPointer<AcDbBlockReference>(id, AcDb::kForRead).openStatus() == Acad::eOk;
    }
    acDocManager->curDocument()->setDatabase(drawn);
    acdbHostApplicationServices()->setWorkingDatabase(drawn);
    if (c.said) {
      EXPECT_NE(output.find(c.said), std::wstring::npos) << output;
      EXPECT_EQ(line().failure(), c.said);
      EXPECT_TRUE(centres.empty());
      EXPECT_EQ(grids, 1);
      continue;
    }
    EXPECT_FALSE(line().failed()) << line().failure();
    ASSERT_EQ(centres.size(), 6u);
    for (int k = 0; k < 6; ++k)
      EXPECT_TRUE(centres[k].isEqualTo(AcGePoint3d(5 + 10 * (k % 3), 6 + 20 * (k / 3), 0))) << k;
  }
}

// A reference of which a piece cannot take its place, scaled (2, 1, 1): a
// region with arcs, or a reference turned within it, whose axes would be
// askew. It stays whole, its block's line with it, and a line says why.
TEST_F(Explode, AReferenceWithAPieceThatCannotTakeItsPlaceStaysWhole) {
  AcDbVoidPtrArray curves, regions;
  std::unique_ptr<AcDbCircle> circle(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1.0));
  curves.append(circle.get());
  ASSERT_EQ(AcDbRegion::createFromCurves(curves, regions), Acad::eOk);
  ASSERT_EQ(regions.length(), 1);
  const AcDbObjectId inner = defineBlock(L"INNER", {new AcDbLine({0, 0, 0}, {1, 0, 0})});
  auto* turned = new AcDbBlockReference(AcGePoint3d(3, 0, 0), inner);
  EXPECT_EQ(turned->setRotation(AcGe::kPi / 6), Acad::eOk);
  struct Case {
    const char* name;
    AcDbEntity* piece;
  };
  const Case cases[] = {{"region", static_cast<AcDbEntity*>(regions[0])}, {"turned reference", turned}};
  const korvel::DialogConnection dialogs;
  int made = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::wstring name = L"KEPT" + std::to_wstring(++made);
    const AcDbObjectId reference =
        insert(defineBlock(name.c_str(), {new AcDbLine({0, 0, 0}, {1, 1, 0}), c.piece}), AcGePoint3d(10, 0, 0),
               AcGeScale3d(2, 1, 1));
    const AcDbObjectIdArray before = modelSpace();
    output.clear();
    script(L"EXPLODE\nL\n\n");
    line().runCommandLoop();
    EXPECT_NE(output.find(L"1 个对象无法分解。"), std::wstring::npos) << output;
    EXPECT_NE(output.find(L"其中 1 个块参照中有对象无法放到参照所示之处，参照保持完整。"), std::wstring::npos)
        << output;
    // A script's run ends there.
    EXPECT_EQ(line().failure(), L"其中 1 个块参照中有对象无法放到参照所示之处，参照保持完整。");
    EXPECT_TRUE(AcDbObjectPointer<AcDbBlockReference>(reference, AcDb::kForRead));
    EXPECT_EQ(modelSpace(), before);
  }
}

// A reference on a locked layer is left out of EXPLODE's selection, as what
// lies there is out of every selection that changes what it takes, and a
// line says how many were; the reference beside it is exploded.
TEST_F(Explode, AReferenceOnALockedLayerIsLeftAsItIs) {
  const AcDbObjectId tree = defineBlock(L"TREE", {new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1.0)});
  const AcDbObjectId locked = insert(tree, AcGePoint3d(0, 0, 0), AcGeScale3d(1, 1, 1));
  const AcDbObjectId beside = insert(tree, AcGePoint3d(10, 0, 0), AcGeScale3d(1, 1, 1));
  putOnLockedLayer({locked}, L"古树");
  script(L"EXPLODE\nALL\n\n");
  line().runCommandLoop();
  EXPECT_NE(output.find(L"找到 2 个，总计 1 个\n1 个在锁定的图层上。"), std::wstring::npos) << output;
  EXPECT_FALSE(line().failed()) << line().failure();
  EXPECT_TRUE(AcDbObjectPointer<AcDbBlockReference>(locked, AcDb::kForRead));
  EXPECT_FALSE(AcDbObjectPointer<AcDbBlockReference>(beside, AcDb::kForRead));
  // The one circle given back is that of the reference beside it.
  std::vector<AcGePoint3d> centres;
  for (const AcDbObjectId& id : modelSpace())
    if (AcDbObjectPointer<AcDbCircle> circle(id, AcDb::kForRead); circle) centres.push_back(circle->center());
  ASSERT_EQ(centres.size(), 1u);
  EXPECT_TRUE(centres[0].isEqualTo(AcGePoint3d(10, 0, 0)));
}

}  // namespace
