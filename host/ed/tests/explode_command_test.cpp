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
#include <optional>
#include <string>
#include <vector>

#include "command_fixtures.h"
#include "db/arc.h"
#include "db/attribute.h"
#include "db/blockref.h"
#include "db/circle.h"
#include "db/dimension_overrides.h"
#include "db/dxffiler.h"
#include "db/ellipse.h"
#include "db/hatch.h"
#include "db/hatch_evaluation.h"
#include "db/mtext.h"
#include "db/polyline2d.h"
#include "db/proxy.h"
#include "db/reference_clip.h"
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

// A drawing read from DXF text, current while the object lives.
class CurrentDrawing {
 public:
  explicit CurrentDrawing(const std::string& text) : drawn_(acdbHostApplicationServices()->workingDatabase()) {
    std::wstring error;
    EXPECT_EQ(korvel::dxf::readDatabase(read_, text, error), Acad::eOk) << error;
    acDocManager->curDocument()->setDatabase(&read_);
    acdbHostApplicationServices()->setWorkingDatabase(&read_);
  }
  ~CurrentDrawing() {
    acDocManager->curDocument()->setDatabase(drawn_);
    acdbHostApplicationServices()->setWorkingDatabase(drawn_);
  }
  CurrentDrawing(const CurrentDrawing&) = delete;
  CurrentDrawing& operator=(const CurrentDrawing&) = delete;

 private:
  AcDbDatabase read_{false, true};
  AcDbDatabase* drawn_;
};

// A grid of 2 rows and 3 columns gives back a circle for each copy, the
// columns 10 apart along its X axis and the rows 20 apart along its Y axis,
// turned with it; one of 1,000 rows and 1,001 columns, more pieces than
// EXPLODE gives back (as a damaged file's grid may claim), stays whole and
// a line says so.
TEST_F(Explode, AGridGivesBackEveryCopy) {
  struct Case {
    int columns, rows;
    int degrees;
    const wchar_t* said;  // the line EXPLODE says, none when it explodes the grid
    AcGePoint2d centres[6];  // row by row
  };
  // Turned 30°: a column on is (8.660254, 5), a row on (-10, 17.320508).
  const Case cases[] = {
      {3, 2, 0, nullptr, {{5, 6}, {15, 6}, {25, 6}, {5, 26}, {15, 26}, {25, 26}}},
      {3, 2, 30, nullptr,
       {{5, 6}, {13.660254037844387, 11}, {22.320508075688775, 16}, {-5, 23.320508075688775},
        {3.6602540378443873, 28.320508075688775}, {12.320508075688773, 33.320508075688775}}},
      {1001, 1000, 0, L"其中 1 个块参照分解出的对象多于 1000000 个，参照保持完整。", {}}};
  // As korvelcad runs a script: a request that failed ends its run.
  const korvel::DialogConnection dialogs;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.columns);
    const CurrentDrawing drawing(
        "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nTREE\n70\n0\n10\n0\n20\n0\n30\n0\n3\nTREE\n"
        "0\nCIRCLE\n8\n0\n10\n0\n20\n0\n30\n0\n40\n1\n0\nENDBLK\n8\n0\n0\nENDSEC\n"
        "0\nSECTION\n2\nENTITIES\n0\nINSERT\n8\n0\n100\nAcDbMInsertBlock\n2\nTREE\n10\n5\n20\n6\n30\n0\n"
        "50\n" + std::to_string(c.degrees) + "\n70\n" + std::to_string(c.columns) + "\n71\n" +
        std::to_string(c.rows) + "\n44\n10\n45\n20\n0\nENDSEC\n0\nEOF\n");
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
      EXPECT_TRUE(centres[k].isEqualTo(AcGePoint3d(c.centres[k].x, c.centres[k].y, 0), AcGeTol(1e-9, 1e-9))) << k;
  }
}

// A reference of which a piece cannot take its place, scaled (2, 1, 1): a
// region with arcs; a paragraph text 4 wide, which would need its characters
// twice as wide as high, as the host neither lays out nor draws them; or a
// reference turned within it, whose axes would be askew. It stays whole, its
// block's line with it, and a line says why.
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
  auto* paragraph = new AcDbMText();
  paragraph->setWidth(4.0);
  paragraph->setTextHeight(1.0);
  paragraph->setContents(L"中心绿地北侧入口广场");
  const Case cases[] = {{"region", static_cast<AcDbEntity*>(regions[0])},
                        {"paragraph text", paragraph},
                        {"turned reference", turned}};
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

// A block drawn in millimetres placed in a drawing in kilometres: references
// scaled alike in X and Y by 0.000001 and 0.00001, holding a text or a
// reference, explode, each piece placed at that scale.
TEST_F(Explode, ReferencesScaledSmallGiveBackTheirPieces) {
  struct Case {
    const char* name;
    double scale;
    bool text;  // a text, else a reference
  };
  const Case cases[] = {{"a text at 0.000001", 1e-6, true},
                        {"a reference at 0.00001", 1e-5, false},
                        {"a reference at 0.000001", 1e-6, false}};
  const AcDbObjectId inner = defineBlock(L"MARK", {new AcDbLine({0, 0, 0}, {1, 0, 0})});
  int made = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbEntity* piece = c.text ? static_cast<AcDbEntity*>(new AcDbText(AcGePoint3d(2000, 1000, 0), L"井", AcDbObjectId(), 2.5))
                               : new AcDbBlockReference(AcGePoint3d(2000, 1000, 0), inner);
    const std::wstring name = L"TINY" + std::to_wstring(++made);
    const AcDbObjectId reference =
        insert(defineBlock(name.c_str(), {piece}), AcGePoint3d(500, 300, 0), AcGeScale3d(c.scale, c.scale, 1),
               AcGe::kPi / 6);
    output.clear();
    script(L"EXPLODE\nL\n\n");
    line().runCommandLoop();
    EXPECT_EQ(output.find(L"无法"), std::wstring::npos) << output;
    EXPECT_FALSE(AcDbObjectPointer<AcDbBlockReference>(reference, AcDb::kForRead));
    // (2000, 1000) turned 30° and scaled: (500 + s (2000 cos 30° - 500), 300 + s (1000 + 1000 cos 30°)).
    const double cos30 = std::cos(AcGe::kPi / 6);
    const AcGePoint3d at(500 + c.scale * (2000 * cos30 - 500), 300 + c.scale * (1000 + 1000 * cos30), 0);
    if (c.text) {
      AcDbObjectPointer<AcDbText> text(lastEntity(), AcDb::kForRead);
      ASSERT_TRUE(text);
      EXPECT_TRUE(text->position().isEqualTo(at, AcGeTol(1e-12, 1e-12)));
      EXPECT_NEAR(text->height(), 2.5 * c.scale, 1e-18);
      EXPECT_NEAR(text->widthFactor(), 1.0, 1e-12);
      EXPECT_NEAR(text->rotation(), AcGe::kPi / 6, 1e-12);
      continue;
    }
    AcDbObjectPointer<AcDbBlockReference> placed(lastEntity(), AcDb::kForRead);
    ASSERT_TRUE(placed);
    EXPECT_TRUE(placed->position().isEqualTo(at, AcGeTol(1e-12, 1e-12)));
    EXPECT_NEAR(placed->scaleFactors().sx, c.scale, c.scale * 1e-12);
    EXPECT_NEAR(placed->scaleFactors().sy, c.scale, c.scale * 1e-12);
    EXPECT_NEAR(placed->rotation(), AcGe::kPi / 6, 1e-12);
  }
}

// A reference scaled (2, 1, 1): a text turned 30° in it comes back as the
// reference showed it, each stroke where the scale takes it (wider, and
// slanted as the scale skews its turned axes).
TEST_F(Explode, ATextUnderAnUnevenScaleComesBackAsTheReferenceShowedIt) {
  auto* text = new AcDbText(AcGePoint3d(3, 1, 0), L"园路", AcDbObjectId(), 2.0, AcGe::kPi / 6);
  ASSERT_EQ(text->setOblique(0.1), Acad::eOk);
  const AcDbObjectId turned = insert(defineBlock(L"LABEL", {text}), AcGePoint3d(50, 0, 0), AcGeScale3d(2, 1, 1));
  const AcGeMatrix3d xform = AcDbObjectPointer<AcDbBlockReference>(turned, AcDb::kForRead)->blockTransform();
  script(L"EXPLODE\nL\n\n");
  line().runCommandLoop();
  EXPECT_FALSE(AcDbObjectPointer<AcDbBlockReference>(turned, AcDb::kForRead));
  AcDbObjectPointer<AcDbText> placed(lastEntity(), AcDb::kForRead);
  ASSERT_TRUE(placed);
  // A character's advance along the baseline, and its upright stroke.
  const auto strokes = [](double rotation, double height, double width, double oblique) {
    const AcGeVector3d along(std::cos(rotation), std::sin(rotation), 0);
    const AcGeVector3d up(-std::sin(rotation), std::cos(rotation), 0);
    return std::pair{along * height * width, up * height + along * height * std::tan(oblique)};
  };
  const auto [advance, upright] = strokes(AcGe::kPi / 6, 2.0, 1.0, 0.1);
  const auto [advanced, stands] =
      strokes(placed->rotation(), placed->height(), placed->widthFactor(), placed->oblique());
  EXPECT_TRUE(advanced.isEqualTo(xform * advance, AcGeTol(1e-9, 1e-9)));
  EXPECT_TRUE(stands.isEqualTo(xform * upright, AcGeTol(1e-9, 1e-9)));
  EXPECT_TRUE(placed->position().isEqualTo(AcGePoint3d(56, 1, 0), AcGeTol(1e-9, 1e-9)));
}

// A group block holding a tree symbol with its name "树木42" as an
// attribute: EXPLODE of the group's reference, turned 90° and scaled 2,
// gives back the tree's reference with its attribute, placed.
TEST_F(Explode, AnInnerReferenceComesBackWithItsAttributes) {
  const AcDbObjectId tree = defineBlock(L"TREE", {new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1.0)});
  const AcDbObjectId group = defineBlock(L"GROUP", {new AcDbBlockReference(AcGePoint3d(10, 0, 0), tree)});
  {
    AcDbObjectPointer<AcDbBlockTableRecord> block(group, AcDb::kForRead);
    AcDbObjectPointer<AcDbBlockReference> inner(block->entityIds()[0], AcDb::kForWrite);
    ASSERT_TRUE(inner);
    auto* name = new AcDbAttribute(AcGePoint3d(11, 2, 0), L"树木42", L"NAME");
    name->setHeight(0.5);
    ASSERT_EQ(inner->appendAttribute(name), Acad::eOk);
    name->close();
  }
  const AcDbObjectId reference = insert(group, AcGePoint3d(100, 50, 0), AcGeScale3d(2, 2, 1), AcGe::kHalfPi);
  script(L"EXPLODE\nL\n\n");
  line().runCommandLoop();
  EXPECT_FALSE(AcDbObjectPointer<AcDbBlockReference>(reference, AcDb::kForRead));
  AcDbObjectPointer<AcDbBlockReference> placed(lastEntity(), AcDb::kForRead);
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->blockTableRecord(), tree);
  // (x, y) goes to (100 - 2 y, 50 + 2 x).
  EXPECT_TRUE(placed->position().isEqualTo(AcGePoint3d(100, 70, 0), AcGeTol(1e-9, 1e-9)));
  std::unique_ptr<AcDbObjectIterator> attributes(placed->attributeIterator());
  ASSERT_FALSE(attributes->done());
  AcDbObjectPointer<AcDbAttribute> name(attributes->objectId(), AcDb::kForRead);
  ASSERT_TRUE(name);
  EXPECT_STREQ(name->textStringConst(), L"树木42");
  EXPECT_STREQ(name->tagConst(), L"NAME");
  EXPECT_EQ(name->ownerId(), placed->objectId());
  EXPECT_TRUE(name->position().isEqualTo(AcGePoint3d(96, 72, 0), AcGeTol(1e-9, 1e-9)));
  EXPECT_NEAR(name->height(), 1.0, 1e-12);
  EXPECT_NEAR(name->rotation(), AcGe::kHalfPi, 1e-12);
  attributes->step();
  EXPECT_TRUE(attributes->done());
}

// The groups an entity writes to a drawing file.
class Filed {
 public:
  explicit Filed(AcDbObjectId id) : filer_(AcDbDxfFiler::Mode::kWriting, AcDb::kFileFiler, id.database()) {
    AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
    EXPECT_TRUE(entity);
    if (entity) AcDbObject::fileOut(entity.object(), filer_);
  }
  // The point or vector of the nth group of the code (0 for the first).
  AcGePoint3d point(int code, int nth = 0) const {
    for (const AcDbDxfGroup& g : filer_.groups())
      if (g.code == code && nth-- == 0) return {g.v[0], g.v[1], g.v[2]};
    ADD_FAILURE() << "no group " << code;
    return {};
  }
  double real(int code) const { return point(code).x; }
  std::wstring text(int code) const {
    for (const AcDbDxfGroup& g : filer_.groups())
      if (g.code == code) return std::wstring(filer_.textOf(g));
    return {};
  }
  bool has(int code) const {
    for (const AcDbDxfGroup& g : filer_.groups())
      if (g.code == code) return true;
    return false;
  }

 private:
  mutable AcDbDxfFiler filer_;
};

// The nth (0 for the first) of the entities of a type the host keeps.
AcDbObjectId ofType(const AcDbObjectIdArray& ids, const wchar_t* dxfType, int nth = 0) {
  for (const AcDbObjectId& id : ids) {
    AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
    const auto* proxy = AcDbProxyEntity::cast(entity.object());
    if (proxy && proxy->originalDxfName() == dxfType && nth-- == 0) return id;
  }
  ADD_FAILURE() << "no " << dxfType;
  return {};
}

void expectAt(const AcGePoint3d& got, double x, double y, double z = 0.0) {
  EXPECT_TRUE(got.isEqualTo(AcGePoint3d(x, y, z), AcGeTol(1e-9, 1e-9))) << got.x << ", " << got.y << ", " << got.z;
}

// The block *D1 that draws a dimension from (0, 0) to (10, 0), its line
// at y 5 and its text "10" about (5, 6), and that dimension.
constexpr const char* kDimensionBlock =
    "0\nBLOCK\n8\n0\n2\n*D1\n70\n1\n10\n0\n20\n0\n30\n0\n3\n*D1\n"
    "0\nLINE\n8\n0\n10\n0\n20\n5\n30\n0\n11\n10\n21\n5\n31\n0\n"
    "0\nTEXT\n8\n0\n10\n4\n20\n6\n30\n0\n40\n2.5\n1\n10\n0\nENDBLK\n8\n0\n";
constexpr const char* kDimension =
    "0\nDIMENSION\n8\n0\n100\nAcDbEntity\n100\nAcDbDimension\n2\n*D1\n"
    "10\n10\n20\n5\n30\n0\n11\n5\n21\n6\n31\n0\n70\n32\n42\n10\n51\n10\n3\nStandard\n"
    "100\nAcDbAlignedDimension\n13\n0\n23\n0\n33\n0\n14\n10\n24\n0\n34\n0\n50\n0\n"
    "100\nAcDbRotatedDimension\n";

// An angle of 45° at (0, 60), drawing no block.
constexpr const char* kAngularDimension =
    "0\nDIMENSION\n8\n0\n100\nAcDbEntity\n100\nAcDbDimension\n10\n8\n20\n64\n30\n0\n11\n9\n21\n65\n31\n0\n"
    "70\n37\n42\n0.785398163397448\n3\nStandard\n100\nAcDb3PointAngularDimension\n13\n10\n23\n60\n33\n0\n"
    "14\n7.0710678118654755\n24\n67.071067811865476\n34\n0\n15\n0\n25\n60\n35\n0\n";
// A multileader from (45, 25) to its text at (50, 30), the text along X.
constexpr const char* kMultiLeader =
    "0\nMULTILEADER\n8\n0\n100\nAcDbEntity\n100\nAcDbMLeader\n300\nCONTEXT_DATA{\n40\n1\n10\n50\n20\n30\n30\n0\n"
    "41\n2.5\n140\n2.5\n145\n2\n290\n1\n304\nTEXT\n11\n0\n21\n0\n31\n1\n12\n50\n22\n30\n32\n0\n13\n1\n23\n0\n33\n0\n"
    "42\n0\n110\n0\n120\n0\n130\n0\n111\n1\n121\n0\n131\n0\n112\n0\n122\n1\n132\n0\n"
    "302\nLEADER{\n10\n48\n20\n30\n30\n0\n11\n1\n21\n0\n31\n0\n40\n2\n"
    "304\nLEADER_LINE{\n10\n45\n20\n25\n30\n0\n305\n}\n303\n}\n301\n}\n";

// A block holding a dimension from (0, 0) to (10, 0), its line at y 5 and
// its text "10" about (5, 6), with the block it draws; an angle of 45°; a
// leader from (20, 20) to (25, 25); a multileader; a trace from (30, 0) to
// (34, 2); a wipeout of pixels 0.1 wide from (40, 10), in a drawing whose
// dimension style leaves DIMSCALE at 0 (1 in model space). References to it
// moved to (100, 50), turned 30° and scaled 2 at (200, 0), and mirrored at
// (300, 0): EXPLODE gives each back where its reference showed it, the
// dimension drawing a copy of its block placed so, the mirrored dimension
// turned over, the scaled dimension and leader keeping their sizes in
// their own DIMSCALE (and the dimension its measurement in DIMLFAC), the
// dimension's horizontal direction turned against the reference, the angle
// keeping its measurement, the leader's annotation scaled, the multileader's
// text turned with it and both sides of the wipeout's pixels carried.
TEST_F(Explode, KeptKindsComeBackWhereTheReferenceShowedThem) {
  struct Case {
    const char* name;
    const char* placement;  // the reference's groups
    AcGePoint3d firstPoint, secondPoint, dimensionLine, text, leader, traceCorner, blockLine, wipeout, pixel;
    double normalZ, angle;
    std::optional<double> dimScale, measureScale;
    double measurement;
    // The dimension's horizontal direction (51), the multileader text's
    // rotation, the scale of the leader's annotation and a pixel's upward side.
    double horizontal, textRotation, size;
    AcGePoint3d pixelUp;
  };
  const double c = std::cos(AcGe::kPi / 6);
  const Case cases[] = {
      {"moved", "10\n100\n20\n50\n30\n0\n", {100, 50, 0}, {110, 50, 0}, {110, 55, 0}, {105, 56, 0}, {120, 70, 0},
       {134, 50, 0}, {100, 55, 0}, {140, 60, 0}, {0.1, 0, 0}, 1, 0, std::nullopt, std::nullopt, 10, 10, 0, 1,
       {0, 0.1, 0}},
      // (x, y) goes to (200 + 2 (x cos 30° - y / 2), 2 (x / 2 + y cos 30°)).
      {"turned 30° and scaled 2", "10\n200\n20\n0\n30\n0\n41\n2\n42\n2\n43\n2\n50\n30\n", {200, 0, 0},
       {200 + 20 * c, 10, 0}, {200 + 2 * (10 * c - 2.5), 2 * (5 + 5 * c), 0}, {200 + 2 * (5 * c - 3), 2 * (2.5 + 6 * c), 0},
       {200 + 2 * (20 * c - 10), 2 * (10 + 20 * c), 0}, {200 + 68 * c, 34, 0}, {195, 10 * c, 0},
       {190 + 80 * c, 40 + 20 * c, 0}, {0.2 * c, 0.1, 0}, 1, 30, 2.0, 0.5, 20, -20, AcGe::kPi / 6, 2,
       {-0.1, 0.2 * c, 0}},
      // (x, y) goes to (300 - x, y); turned over, the dimension's object
      // coordinates run along -X, so its text stands at (-295, 6) in them.
      {"mirrored", "10\n300\n20\n0\n30\n0\n41\n-1\n", {300, 0, 0}, {290, 0, 0}, {290, 5, 0}, {-295, 6, 0},
       {280, 20, 0}, {266, 0, 0}, {300, 5, 0}, {260, 10, 0}, {-0.1, 0, 0}, -1, 0, std::nullopt, std::nullopt, 10, 10, 0,
       1, {0, 0.1, 0}},
  };
  const korvel::DialogConnection dialogs;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const CurrentDrawing drawing(
        std::string("0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nDIMSTYLE\n70\n1\n0\nDIMSTYLE\n2\nStandard\n70\n0\n40\n0\n"
                    "0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nBLOCKS\n") +
        kDimensionBlock + "0\nBLOCK\n8\n0\n2\nANNO\n70\n0\n10\n0\n20\n0\n30\n0\n3\nANNO\n" + kDimension +
        kAngularDimension +
        "0\nLEADER\n8\n0\n100\nAcDbEntity\n100\nAcDbLeader\n3\nStandard\n71\n1\n72\n0\n73\n3\n40\n2.5\n41\n7\n"
        "76\n2\n10\n20\n20\n20\n30\n0\n10\n25\n20\n25\n30\n0\n" + kMultiLeader +
        "0\nTRACE\n8\n0\n10\n30\n20\n0\n30\n0\n11\n34\n21\n0\n31\n0\n12\n30\n22\n2\n32\n0\n13\n34\n23\n2\n33\n0\n"
        "0\nWIPEOUT\n8\n0\n100\nAcDbEntity\n100\nAcDbWipeout\n90\n0\n10\n40\n20\n10\n30\n0\n"
        "11\n0.1\n21\n0\n31\n0\n12\n0\n22\n0.1\n32\n0\n13\n100\n23\n100\n70\n7\n280\n1\n"
        "71\n1\n91\n2\n14\n-0.5\n24\n-0.5\n14\n99.5\n24\n99.5\n"
        "0\nENDBLK\n8\n0\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nINSERT\n8\n0\n2\nANNO\n" +
        k.placement + "0\nENDSEC\n0\nEOF\n");
    output.clear();
    script(L"EXPLODE\nALL\n\n");
    line().runCommandLoop();
    EXPECT_FALSE(line().failed()) << line().failure();
    AcDbObjectIdArray pieces;
    for (const AcDbObjectId& id : modelSpace())
      if (!id.isErased()) pieces.append(id);
    ASSERT_EQ(pieces.length(), 6);
    const AcDbObjectId dimensionId = ofType(pieces, L"DIMENSION");
    const Filed dimension(dimensionId);
    expectAt(dimension.point(13), k.firstPoint.x, k.firstPoint.y);
    expectAt(dimension.point(14), k.secondPoint.x, k.secondPoint.y);
    expectAt(dimension.point(10), k.dimensionLine.x, k.dimensionLine.y);
    expectAt(dimension.point(11), k.text.x, k.text.y);
    EXPECT_NEAR(dimension.real(50), k.angle, 1e-9);
    EXPECT_NEAR(dimension.real(42), k.measurement, 1e-9);
    EXPECT_NEAR(dimension.real(51), k.horizontal, 1e-9);
    // An angle measured keeps its measurement, whatever the scale.
    EXPECT_NEAR(Filed(ofType(pieces, L"DIMENSION", 1)).real(42), AcGe::kPi / 4, 1e-12);
    EXPECT_NEAR(dimension.has(210) ? dimension.point(210).z : 1.0, k.normalZ, 1e-12);
    {
      AcDbObjectPointer<AcDbEntity> placed(dimensionId, AcDb::kForRead);
      EXPECT_EQ(acdbDimensionOverride(*placed, 40), k.dimScale);
      EXPECT_EQ(acdbDimensionOverride(*placed, 144), k.measureScale);
    }
    // The block it draws: a copy, its line where the reference showed it.
    const std::wstring blockName = dimension.text(2);
    EXPECT_EQ(blockName.rfind(L"*D", 0), 0u) << blockName;
    EXPECT_NE(blockName, L"*D1");
    AcDbObjectPointer<AcDbBlockTableRecord> drawn(
        acdbRecordOr(AcDbObjectId(), acdbHostApplicationServices()->workingDatabase()->blockTableId(),
                     blockName.c_str()),
        AcDb::kForRead);
    ASSERT_TRUE(drawn);
    ASSERT_EQ(drawn->entityIds().length(), 2);
    AcDbObjectPointer<AcDbLine> dimensionLine(drawn->entityIds()[0], AcDb::kForRead);
    ASSERT_TRUE(dimensionLine);
    expectAt(dimensionLine->startPoint(), k.blockLine.x, k.blockLine.y);
    const AcDbObjectId leaderId = ofType(pieces, L"LEADER");
    expectAt(Filed(leaderId).point(10), k.leader.x, k.leader.y);
    EXPECT_NEAR(Filed(leaderId).real(40), 2.5 * k.size, 1e-12);
    EXPECT_NEAR(Filed(leaderId).real(41), 7 * k.size, 1e-12);
    {
      AcDbObjectPointer<AcDbEntity> placed(leaderId, AcDb::kForRead);
      EXPECT_EQ(acdbDimensionOverride(*placed, 40), k.dimScale);
    }
    EXPECT_NEAR(Filed(ofType(pieces, L"MULTILEADER")).real(42), k.textRotation, 1e-12);
    expectAt(Filed(ofType(pieces, L"TRACE")).point(11), k.traceCorner.x, k.traceCorner.y);
    const Filed wipeout(ofType(pieces, L"WIPEOUT"));
    expectAt(wipeout.point(10), k.wipeout.x, k.wipeout.y);
    expectAt(wipeout.point(11), k.pixel.x, k.pixel.y);
    expectAt(wipeout.point(12), k.pixelUp.x, k.pixelUp.y);
    expectAt(wipeout.point(14, 1), 99.5, 99.5);
  }
}

// A dimension in model space turned 90° where it stands takes the same
// transform as EXPLODE's copies: its points turn, and it draws a copy of
// its block turned, in the drawing at once.
TEST_F(Explode, ADimensionTurnedWhereItStandsDrawsItsBlockTurned) {
  const CurrentDrawing drawing(std::string("0\nSECTION\n2\nBLOCKS\n") + kDimensionBlock +
                               "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n" + kDimension + "0\nENDSEC\n0\nEOF\n");
  const AcDbObjectId dimension = ofType(modelSpace(), L"DIMENSION");
  {
    AcDbObjectPointer<AcDbEntity> turned(dimension, AcDb::kForWrite);
    ASSERT_TRUE(turned);
    ASSERT_EQ(turned->transformBy(AcGeMatrix3d::rotation(AcGe::kHalfPi, AcGeVector3d::kZAxis)), Acad::eOk);
  }
  const Filed placed(dimension);
  expectAt(placed.point(14), 0, 10);
  expectAt(placed.point(10), -5, 10);
  EXPECT_NEAR(placed.real(50), 90, 1e-9);
  AcDbObjectPointer<AcDbBlockTableRecord> drawn(
      acdbRecordOr(AcDbObjectId(), acdbHostApplicationServices()->workingDatabase()->blockTableId(),
                   placed.text(2).c_str()),
      AcDb::kForRead);
  ASSERT_TRUE(drawn);
  EXPECT_NE(placed.text(2), L"*D1");
  AcDbObjectPointer<AcDbLine> dimensionLine(drawn->entityIds()[0], AcDb::kForRead);
  ASSERT_TRUE(dimensionLine);
  expectAt(dimensionLine->startPoint(), -5, 0);
  expectAt(dimensionLine->endPoint(), -5, 10);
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

// A block SIGN holding a line along its X axis, a constant definition "园"
// at (0, 1), an invisible constant one and one of NAME, referenced at
// (100, 50) turned 90° at scale 2 with its attribute NAME 樱花: EXPLODE
// gives back the line, the text the constant definition shows where the
// reference showed it, and the attribute's text; neither the invisible
// definition nor the definition of the attribute comes back.
TEST_F(Explode, AConstantDefinitionComesBackAsTheTextItShows) {
  const CurrentDrawing drawing(
      "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nSIGN\n70\n2\n10\n0\n20\n0\n30\n0\n3\nSIGN\n"
      "0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n4\n21\n0\n31\n0\n"
      "0\nATTDEF\n8\n0\n100\nAcDbEntity\n100\nAcDbText\n10\n0\n20\n1\n30\n0\n40\n1\n1\n园\n"
      "100\nAcDbAttributeDefinition\n3\n类\n2\nKIND\n70\n2\n"
      "0\nATTDEF\n8\n0\n100\nAcDbEntity\n100\nAcDbText\n10\n0\n20\n2\n30\n0\n40\n1\n1\n暗\n"
      "100\nAcDbAttributeDefinition\n3\n暗\n2\nHIDDEN\n70\n3\n"
      "0\nATTDEF\n8\n0\n100\nAcDbEntity\n100\nAcDbText\n10\n0\n20\n3\n30\n0\n40\n1\n1\n?\n"
      "100\nAcDbAttributeDefinition\n3\n名\n2\nNAME\n70\n0\n0\nENDBLK\n8\n0\n0\nENDSEC\n"
      "0\nSECTION\n2\nENTITIES\n0\nINSERT\n8\n0\n66\n1\n2\nSIGN\n10\n100\n20\n50\n30\n0\n41\n2\n42\n2\n43\n2\n50\n90\n"
      "0\nATTRIB\n8\n0\n100\nAcDbEntity\n100\nAcDbText\n10\n94\n20\n50\n30\n0\n40\n2\n1\n樱花\n50\n90\n"
      "100\nAcDbAttribute\n2\nNAME\n70\n0\n0\nSEQEND\n8\n0\n0\nENDSEC\n0\nEOF\n");
  script(L"EXPLODE\nALL\n\n");
  line().runCommandLoop();
  EXPECT_FALSE(line().failed()) << line().failure();
  std::vector<std::wstring> kinds, texts;
  for (const AcDbObjectId& id : modelSpace()) {
    AcDbObjectPointer<AcDbEntity> piece(id, AcDb::kForRead);
    if (!piece) continue;
    kinds.push_back(piece->isA()->name());
    const auto* text = AcDbText::cast(piece.object());
    if (!text) continue;
    texts.push_back(text->textStringConst());
    // (x, y) goes to (100 - 2 y, 50 + 2 x).
    if (texts.back() != L"园") continue;
    expectAt(text->position(), 98, 50);
    EXPECT_NEAR(text->height(), 2, 1e-12);
    EXPECT_NEAR(text->rotation(), AcGe::kHalfPi, 1e-12);
  }
  EXPECT_EQ(kinds, (std::vector<std::wstring>{L"AcDbLine", L"AcDbText", L"AcDbText"}));
  EXPECT_EQ(texts, (std::vector<std::wstring>{L"园", L"樱花"}));
}

// A block INNER holding a line from (0, 0) to (10, 0), referenced in model
// space and in a block OUTER, each reference clipped to the rectangle (0, -1)
// to (5, 1) of INNER's coordinates; OUTER referenced at (200, 0). EXPLODE of
// both takes the clipped one apart no more (what its clip hides would show):
// it stays whole, a line says so, and a script's run ends there; the other
// gives back its clipped reference, moved to (200, 0), with its clip.
TEST_F(Explode, AClippedReferenceStaysWholeAndAClippedPieceKeepsItsClip) {
  const auto clipped = [](const char* handle, const char* dictionary, const char* filters, const char* filter) {
    const std::string identity = "40\n1\n40\n0\n40\n0\n40\n0\n40\n0\n40\n1\n40\n0\n40\n0\n40\n0\n40\n0\n40\n1\n40\n0\n";
    return std::string("0\nDICTIONARY\n5\n") + dictionary + "\n330\n" + handle +
           "\n100\nAcDbDictionary\n3\nACAD_FILTER\n360\n" + filters + "\n0\nDICTIONARY\n5\n" + filters + "\n330\n" +
           dictionary + "\n100\nAcDbDictionary\n3\nSPATIAL\n360\n" + filter + "\n0\nSPATIAL_FILTER\n5\n" + filter +
           "\n330\n" + filters +
           "\n100\nAcDbFilter\n100\nAcDbSpatialFilter\n70\n2\n10\n0\n20\n-1\n10\n5\n20\n1\n"
           "210\n0\n220\n0\n230\n1\n11\n0\n21\n0\n31\n0\n71\n1\n72\n0\n73\n0\n" +
           identity + identity;
  };
  const CurrentDrawing drawing(
      "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nINNER\n70\n0\n10\n0\n20\n0\n30\n0\n3\nINNER\n"
      "0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n10\n21\n0\n31\n0\n0\nENDBLK\n8\n0\n"
      "0\nBLOCK\n8\n0\n2\nOUTER\n70\n0\n10\n0\n20\n0\n30\n0\n3\nOUTER\n"
      "0\nINSERT\n5\nA0\n102\n{ACAD_XDICTIONARY\n360\nA1\n102\n}\n8\n0\n2\nINNER\n10\n0\n20\n0\n30\n0\n"
      "0\nENDBLK\n8\n0\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
      "0\nINSERT\n5\nB0\n102\n{ACAD_XDICTIONARY\n360\nB1\n102\n}\n8\n0\n2\nINNER\n10\n100\n20\n0\n30\n0\n"
      "0\nINSERT\n5\nC0\n8\n0\n2\nOUTER\n10\n200\n20\n0\n30\n0\n0\nENDSEC\n0\nSECTION\n2\nOBJECTS\n" +
      clipped("A0", "A1", "A2", "A3") + clipped("B0", "B1", "B2", "B3") + "0\nENDSEC\n0\nEOF\n");
  const korvel::DialogConnection dialogs;
  script(L"EXPLODE\nALL\n\n");
  line().runCommandLoop();
  const std::wstring said = L"其中 1 个块参照有剪裁，分解会显出剪裁所隐藏的对象，参照保持完整。";
  EXPECT_NE(output.find(said), std::wstring::npos) << output;
  // A script's run ends there.
  EXPECT_EQ(line().failure(), said);
  std::vector<AcGePoint3d> references;
  for (const AcDbObjectId& id : modelSpace()) {
    AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForRead);
    if (!reference) continue;
    references.push_back(reference->position());
    const std::optional<AcDbReferenceClip> clip = acdbReferenceClip(*reference);
    ASSERT_TRUE(clip) << reference->position().x;
    ASSERT_EQ(clip->boundary.size(), 4u);
    expectAt(clip->boundary[0], 0, -1);
    expectAt(clip->boundary[2], 5, 1);
  }
  ASSERT_EQ(references.size(), 2u);
  expectAt(references[0], 100, 0);
  expectAt(references[1], 200, 0);
}

}  // namespace
