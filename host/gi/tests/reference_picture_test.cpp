// What a block reference shows in the picture: each piece of its block where
// the reference places it, whatever its scale (even, uneven in X and Y, even
// in X and Y with another Z, mirrored), hatches among them; every copy of a
// grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "db/attribute.h"
#include "db/blockref.h"
#include "db/ellipse.h"
#include "db/hatch.h"
#include "db/layer.h"
#include "db/line.h"
#include "db/polyline.h"
#include "db/polyline2d.h"
#include "db/tests/drawing_test.h"
#include "db/blocktable.h"
#include "db/database.h"
#include "db/open.h"
#include "db/text.h"
#include "dxf/tests/nested_blocks_dxf.h"
#include "gi/drawing_svg.h"
#include "gi/picture.h"
#include "gi/picture_look.h"
#include "win/module.h"

namespace {

// A piece of the block, as the block holds it: its points lie where
// `off(q)` is 0 and span the box from `lo` to `hi`.
struct Piece {
  const char* what;
  std::function<double(const AcGePoint2d& q)> off;
  AcGePoint2d lo, hi;
};

void append(AcDbObjectId owner, AcDbEntity* entity) {
  AcDbObjectPointer<AcDbBlockTableRecord> block(owner, AcDb::kForWrite);
  ASSERT_EQ(block->appendAcDbEntity(entity), Acad::eOk);
  entity->close();
}

// A heavy polyline's half circle below (-1, 0) to (1, 0); a closed
// lightweight polyline of two bulges round (5, 0); an ellipse round (10, 0)
// 4 wide and 1 high; a line; LINE at scale 8 (lines 1 apart along y = 0,
// 1, 2 ...) over a square 2 wide and 3 high round (18, 0), and a solid fill
// of a square 2 wide round (22, 0); a text 1 high at (25, 0).
const std::vector<Piece>& pieces() {
  static const std::vector<Piece> all{
      {"heavy polyline's half circle",
       [](const AcGePoint2d& q) { return std::fabs(std::hypot(q.x, q.y) - 1) + std::max(q.y, 0.0); }, {-1, -1}, {1, 0}},
      {"round polyline", [](const AcGePoint2d& q) { return std::hypot(q.x - 5, q.y) - 1; }, {4, -1}, {6, 1}},
      {"ellipse", [](const AcGePoint2d& q) { return std::hypot((q.x - 10) / 2, q.y / 0.5) - 1; }, {8, -0.5}, {12, 0.5}},
      {"line", [](const AcGePoint2d& q) { return (q.x - 13) - (q.y + 1); }, {13, -1}, {15, 1}},
      {"pattern hatch's lines", [](const AcGePoint2d& q) { return q.y - std::round(q.y); }, {17, -1}, {19, 1}},
      {"solid hatch's square",
       [](const AcGePoint2d& q) { return std::fabs(std::fabs(q.x - 22) - 1) + std::fabs(std::fabs(q.y) - 1); },
       {21, -1}, {23, 1}},
  };
  return all;
}

void addPieces(AcDbObjectId block) {
  const AcGeDoubleArray halfBulges{1.0, 0.0};
  append(block, new AcDb2dPolyline(AcDb::k2dSimplePoly, AcGePoint3dArray{{-1, 0, 0}, {1, 0, 0}}, 0.0, false, 0.0, 0.0,
                                   &halfBulges));
  auto* round = new AcDbPolyline();
  round->addVertexAt(0, AcGePoint2d(4, 0), 1.0);
  round->addVertexAt(1, AcGePoint2d(6, 0), 1.0);
  round->setClosed(true);
  append(block, round);
  append(block, new AcDbEllipse(AcGePoint3d(10, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(2, 0, 0), 0.25));
  append(block, new AcDbLine(AcGePoint3d(13, -1, 0), AcGePoint3d(15, 1, 0)));
  auto* pattern = new AcDbHatch();
  ASSERT_EQ(pattern->setPattern(AcDbHatch::kPreDefined, L"LINE"), Acad::eOk);
  ASSERT_EQ(pattern->setPatternScale(8.0), Acad::eOk);
  ASSERT_EQ(pattern->appendLoop(AcDbHatch::kExternal, AcGePoint2dArray{{17, -1.5}, {19, -1.5}, {19, 1.5}, {17, 1.5}},
                                AcGeDoubleArray()),
            Acad::eOk);
  append(block, pattern);
  auto* solid = new AcDbHatch();
  ASSERT_EQ(solid->appendLoop(AcDbHatch::kExternal, AcGePoint2dArray{{21, -1}, {23, -1}, {23, 1}, {21, 1}},
                              AcGeDoubleArray()),
            Acad::eOk);
  append(block, solid);
  append(block, new AcDbText(AcGePoint3d(25, 0, 0), L"树", AcDbObjectId(), 1.0));
}

// Each shape drawn taken back into the block by the reference's inverse
// transform lies on its piece and spans it, a hatch's lines and fill as
// every other piece; the text stands at its point, along its direction, as
// high as the reference stretches its height and as wide as it stretches
// its direction, and a reference that mirrors it shows its mirror image.
TEST(ReferencePicture, EachPieceShowsWhereTheReferencePlacesIt) {
  struct Case {
    const char* what;
    AcGeScale3d scale;
    double rotation;
  };
  const Case cases[] = {
      {"(2, 2, 1)", {2, 2, 1}, 0.0},
      {"(2, 1, 1)", {2, 1, 1}, 0.0},
      {"(1, 3, 1)", {1, 3, 1}, 0.0},
      {"mirrored and turned by 30 degrees", {-1, 1, 1}, M_PI / 6},
      {"mirrored in X", {-1, 1, 1}, 0.0},
      {"mirrored in Y", {1, -1, 1}, 0.0},
  };
  korvelSetInstallFolder((std::filesystem::path(KORVEL_BINARY_DIR) / "install").wstring());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AcDbDatabase db;
    const AcDbObjectId block = DrawingTest::newBlock(db, L"件");
    addPieces(block);
    auto* reference = new AcDbBlockReference(AcGePoint3d(100, 50, 0), block);
    ASSERT_EQ(reference->setScaleFactors(c.scale), Acad::eOk);
    ASSERT_EQ(reference->setRotation(c.rotation), Acad::eOk);
    const AcGeMatrix3d back = reference->blockTransform().inverse();
    append(db.modelSpaceId(), reference);

    const gi::Picture picture = gi::drawingPicture(db);
    ASSERT_EQ(picture.shapes().size(), pieces().size() + 1);
    for (size_t k = 0; k < pieces().size(); ++k) {
      const Piece& piece = pieces()[k];
      SCOPED_TRACE(piece.what);
      AcGePoint2d lo(INFINITY, INFINITY), hi(-INFINITY, -INFINITY);
      for (const AcGePoint2d& p : picture.shapes()[k].points) {
        const AcGePoint3d q = back * AcGePoint3d(p.x, p.y, 0);
        EXPECT_NEAR(piece.off({q.x, q.y}), 0.0, 1e-9) << q.x << "," << q.y;
        lo.set(std::min(lo.x, q.x), std::min(lo.y, q.y));
        hi.set(std::max(hi.x, q.x), std::max(hi.y, q.y));
      }
      EXPECT_TRUE(lo.isEqualTo(piece.lo, AcGeTol(0.01, 0.01))) << lo.x << "," << lo.y;
      EXPECT_TRUE(hi.isEqualTo(piece.hi, AcGeTol(0.01, 0.01))) << hi.x << "," << hi.y;
    }
    const gi::PictureShape& text = picture.shapes().back();
    ASSERT_EQ(text.kind, gi::PictureShape::Kind::kText);
    EXPECT_TRUE((back * AcGePoint3d(text.points[0].x, text.points[0].y, 0)).isEqualTo(AcGePoint3d(25, 0, 0)));
    EXPECT_NEAR(text.height, std::fabs(c.scale.sy), 1e-12);
    EXPECT_NEAR(text.widthFactor, std::fabs(c.scale.sx / c.scale.sy), 1e-12);
    const AcGeVector3d along = back * AcGeVector3d(std::cos(text.rotation), std::sin(text.rotation), 0);
    EXPECT_TRUE(along.isCodirectionalTo(AcGeVector3d::kXAxis)) << along.x << "," << along.y;
    EXPECT_EQ(text.mirrored, c.scale.sx * c.scale.sy < 0);
  }
}

AcDbObjectId newLayer(AcDbDatabase& db, const wchar_t* name, Adesk::UInt16 colour,
                      AcDb::LineWeight weight = AcDb::kLnWtByLwDefault, bool frozen = false, bool off = false) {
  AcDbLayerTable* layers = nullptr;
  EXPECT_EQ(db.getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
  auto* layer = new AcDbLayerTableRecord();
  layer->setName(name);
  layer->setColor(AcCmColor::fromIndex(colour));
  layer->setLineWeight(weight);
  layer->setIsFrozen(frozen);
  layer->setIsOff(off);
  AcDbObjectId id;
  EXPECT_EQ(layers->add(id, layer), Acad::eOk);
  layer->close();
  layers->close();
  return id;
}

// An entity on `layer` (null: layer 0) in colour index `colour` (0 by block,
// 256 by layer) and of lineweight `weight`.
template <typename Entity>
Entity* dressed(Entity* entity, AcDbObjectId layer, Adesk::UInt16 colour, AcDb::LineWeight weight) {
  if (!layer.isNull()) entity->setLayer(layer);
  entity->setColorIndex(colour);
  entity->setLineWeight(weight);
  return entity;
}

// Pieces of INNER, shown by a reference to it in OUTER on layer 0 by block,
// shown by a reference on layer 树 (green, 0.50 mm) in magenta at 0.30 mm:
// by layer on layer 0 the green of 树, by block the magenta, by layer on
// 边 its blue, red its own red, on a frozen layer nothing; of INNER shown
// again by a reference on a layer that is off, only the piece on 边, a layer
// that is on (those on layer 0 take the layer that is off), and nothing of
// it shown by a reference on a frozen layer; the outer reference's
// attribute by block in magenta.
TEST(ReferencePicture, PiecesTakeTheirLooksThroughTheReferencesThatShowThem) {
  AcDbDatabase db;
  const AcDbObjectId tree = newLayer(db, L"树", 3, AcDb::kLnWt050), edge = newLayer(db, L"边", 5),
                     frozen = newLayer(db, L"冻", 2, AcDb::kLnWtByLwDefault, true),
                     off = newLayer(db, L"关", 4, AcDb::kLnWtByLwDefault, false, true);
  const AcDbObjectId inner = DrawingTest::newBlock(db, L"INNER"), outer = DrawingTest::newBlock(db, L"OUTER");
  const auto line = [](double y) { return new AcDbLine(AcGePoint3d(0, y, 0), AcGePoint3d(1, y, 0)); };
  append(inner, dressed(line(0), AcDbObjectId(), 256, AcDb::kLnWtByLayer));
  append(inner, dressed(line(1), AcDbObjectId(), 0, AcDb::kLnWtByBlock));
  append(inner, dressed(line(2), edge, 256, AcDb::kLnWtByLayer));
  append(inner, dressed(line(3), AcDbObjectId(), 1, AcDb::kLnWtByLayer));
  append(inner, dressed(line(4), frozen, 256, AcDb::kLnWtByLayer));
  append(outer, dressed(new AcDbBlockReference(AcGePoint3d::kOrigin, inner), AcDbObjectId(), 0, AcDb::kLnWtByBlock));
  append(outer, dressed(new AcDbBlockReference(AcGePoint3d(5, 0, 0), inner), off, 256, AcDb::kLnWtByLayer));
  append(outer, dressed(new AcDbBlockReference(AcGePoint3d(10, 0, 0), inner), frozen, 256, AcDb::kLnWtByLayer));
  AcDbObjectId shown;
  {
    AcDbObjectPointer<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
    auto* reference = dressed(new AcDbBlockReference(AcGePoint3d::kOrigin, outer), tree, 6, AcDb::kLnWt030);
    ASSERT_EQ(space->appendAcDbEntity(shown, reference), Acad::eOk);
    auto* attribute = dressed(new AcDbAttribute(AcGePoint3d(0, 6, 0), L"银杏", L"NAME"), AcDbObjectId(), 0,
                              AcDb::kLnWtByBlock);
    attribute->setHeight(1.0);
    ASSERT_EQ(reference->appendAttribute(attribute), Acad::eOk);
    attribute->close();
    reference->close();
  }
  const struct {
    const char* rgb;
    double lineWeight;
  } expected[] = {{"#00ff00", 0.5}, {"#ff00ff", 0.3}, {"#0000ff", 0.0}, {"#ff0000", 0.5},
                  {"#0000ff", 0.0}, {"#ff00ff", 0.0}};
  const gi::Picture picture = gi::drawingPicture(db);
  ASSERT_EQ(picture.shapes().size(), std::size(expected));
  for (size_t k = 0; k < std::size(expected); ++k) {
    EXPECT_EQ(picture.shapes()[k].rgb, expected[k].rgb) << k;
    EXPECT_EQ(picture.shapes()[k].lineWeight, expected[k].lineWeight) << k;
  }
  EXPECT_EQ(picture.shapes().back().text, L"银杏");
}

// An entity's linetype by layer is its layer's, on layer 0 in a block the
// showing reference's layer's; by block the reference's, and continuous
// (none) in model space; its linetype scale its own.
TEST(ReferencePicture, LinetypesResolveThroughTheReferenceThatShowsThePiece) {
  AcDbDatabase db;
  const AcDbObjectId dashed = db.linetypeIdForName(L"DASHED", true), center = db.linetypeIdForName(L"CENTER", true);
  const AcDbObjectId layer = newLayer(db, L"路", 7);
  {
    AcDbObjectPointer<AcDbLayerTableRecord> record(layer, AcDb::kForWrite);
    ASSERT_EQ(record->setLinetypeObjectId(dashed), Acad::eOk);
  }
  const gi::PictureLooks looks(db);
  AcDbBlockReference reference;
  reference.setLayer(layer);
  reference.setLinetype(center);
  AcDbLine byLayer, byBlock;
  byLayer.setLayer(db.layerZero());
  byLayer.setLinetype(db.byLayerLinetype());
  byLayer.setLinetypeScale(2.0);
  byBlock.setLayer(db.layerZero());
  byBlock.setLinetype(db.byBlockLinetype());
  const std::optional<gi::PictureLook> shownBy = looks.of(reference, nullptr);
  ASSERT_TRUE(shownBy);
  EXPECT_EQ(shownBy->linetype, center);
  EXPECT_EQ(looks.of(byLayer, &*shownBy)->linetype, dashed);
  EXPECT_EQ(looks.of(byLayer, &*shownBy)->linetypeScale, 2.0);
  EXPECT_EQ(looks.of(byBlock, &*shownBy)->linetype, center);
  EXPECT_TRUE(looks.of(byBlock, nullptr)->linetype.isNull());
}

// A solid hatch over the unit square at (x, 0) on `layer`, with group 440 `transparency` when one is given.
std::string solidSquare(double x, const char* layer = "0", const char* transparency = nullptr) {
  using nested_dxf::pairs;
  std::string text = pairs({{0, "HATCH"}, {100, "AcDbEntity"}, {8, layer}});
  if (transparency) text += pairs({{440, transparency}});
  text += pairs({{100, "AcDbHatch"}, {10, "0"}, {20, "0"}, {30, "0"}, {210, "0"}, {220, "0"}, {230, "1"},
                 {2, "SOLID"}, {70, "1"}, {71, "0"}, {91, "1"}, {92, "2"}, {72, "0"}, {73, "1"}, {93, "4"}});
  const double corners[4][2] = {{x, 0}, {x + 1, 0}, {x + 1, 1}, {x, 1}};
  for (const auto& [cx, cy] : corners) text += pairs({{10, std::to_string(cx)}, {20, std::to_string(cy)}});
  return text + pairs({{97, "0"}, {75, "0"}, {76, "1"}, {98, "0"}});
}

// A fill 60% transparent (alpha 102 of 255), a hatch's or a 2D solid's, is drawn seen through, as one group of its elements, whether the
// transparency is its own (group 440: 0x2000066), its layer's (the layer's xdata of AcCmTransparency) or, by block
// (0x1000000), the reference's that shows it; a piece of a block with one of its own keeps it.
TEST(ReferencePicture, TransparencyIsTheEntitysOwnItsLayersOrItsReferences) {
  using nested_dxf::pairs;
  const char* kSixtyPercent = "33554534";
  const std::string layers =
      pairs({{0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {2, "LAYER"}, {0, "LAYER"}, {2, "透明"}, {70, "0"},
             {62, "3"}, {6, "CONTINUOUS"}, {1001, "AcCmTransparency"}, {1071, kSixtyPercent}, {0, "ENDTAB"},
             {0, "ENDSEC"}});
  const std::string blocks = nested_dxf::block("BYBLOCK", solidSquare(0, "0", "16777216")) +
                             nested_dxf::block("OWN", solidSquare(0, "0", "33554636"));
  const std::string reference = pairs({{0, "INSERT"}, {8, "0"}, {440, kSixtyPercent}, {2, "BYBLOCK"}, {10, "4"},
                                       {20, "0"}, {30, "0"}});
  const struct {
    const char* what;
    std::string entity;
    double opacity;
  } cases[] = {
      {"opaque", solidSquare(0), 1.0},
      {"its own", solidSquare(0, "0", kSixtyPercent), 0.4},
      {"a 2D solid's own",
       pairs({{0, "SOLID"}, {8, "0"}, {440, kSixtyPercent}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "0"}, {12, "0"},
              {22, "1"}, {13, "1"}, {23, "1"}}),
       0.4},
      {"its layer's", solidSquare(0, "透明"), 0.4},
      {"by block, in a reference of its own", reference, 0.4},
      {"its own, 20% transparent, in a reference 60% transparent",
       pairs({{0, "INSERT"}, {8, "0"}, {440, kSixtyPercent}, {2, "OWN"}, {10, "6"}, {20, "0"}, {30, "0"}}), 0.8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string text = nested_dxf::drawing(blocks, c.entity);
    text.insert(0, layers);
    auto db = nested_dxf::read(text);
    const gi::Picture picture = gi::drawingPicture(*db);
    ASSERT_EQ(picture.shapes().size(), 1u);
    EXPECT_NEAR(picture.shapes()[0].opacity, c.opacity, 1e-6);
    const std::string svg = picture.toSvg();
    const size_t group = svg.find("<g opacity=");
    if (c.opacity == 1.0) {
      EXPECT_EQ(group, std::string::npos) << svg;
      continue;
    }
    ASSERT_NE(group, std::string::npos) << svg;
    char opened[64];
    std::snprintf(opened, sizeof opened, "<g opacity=\"%.3f\">\n<polygon fill=", c.opacity);
    EXPECT_EQ(svg.find(opened), group) << svg;
  }
}

// A grid of 3 columns 10 apart and 2 rows 20 apart shows its block's line
// once for each copy, where the copy lies, row by row.
TEST(ReferencePicture, AGridShowsEveryCopy) {
  using namespace nested_dxf;
  const std::string grid = pairs({{0, "INSERT"}, {8, "0"}, {2, "TILE"}, {10, "5"}, {20, "6"}, {30, "0"}, {70, "3"},
                                  {71, "2"}, {44, "10"}, {45, "20"}});
  auto db = read(drawing(block("TILE", line(0, 0, 1, 1)), grid));
  const gi::Picture picture = gi::drawingPicture(*db);
  ASSERT_EQ(picture.shapes().size(), 6u);
  for (size_t k = 0; k < 6; ++k)
    EXPECT_TRUE(picture.shapes()[k].points.front().isEqualTo({5.0 + 10 * (k % 3), 6.0 + 20 * (k / 3)})) << k;
}

// A number with all its digits, as a drawing file gives it.
std::string exactly(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

std::string points(int code, const std::vector<AcGePoint2d>& at, bool withZ = false) {
  std::string text;
  for (const AcGePoint2d& p : at)
    text += nested_dxf::pairs({{code, exactly(p.x)}, {code + 10, exactly(p.y)}}) +
            (withZ ? nested_dxf::pairs({{code + 20, "0"}}) : "");
  return text;
}

// The 12 values of group 40 a spatial filter writes a transform as: the top three rows, row by row.
std::string matrixValues(const AcGeMatrix3d& m) {
  std::string text;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 4; ++col) text += nested_dxf::pairs({{40, exactly(m(row, col))}});
  return text;
}

std::vector<AcGePoint2d> placedBy(const AcGeMatrix3d& m, const std::vector<AcGePoint2d>& at) {
  std::vector<AcGePoint2d> placed;
  for (const AcGePoint2d& p : at) {
    const AcGePoint3d q = m * AcGePoint3d(p.x, p.y, 0);
    placed.emplace_back(q.x, q.y);
  }
  return placed;
}

double distanceToOutline(const std::vector<AcGePoint2d>& outline, const AcGePoint2d& p) {
  double nearest = INFINITY;
  for (size_t i = 0; i < outline.size(); ++i) {
    const AcGePoint2d &a = outline[i], &b = outline[(i + 1) % outline.size()];
    const double t = std::clamp((p - a).dotProduct(b - a) / (b - a).dotProduct(b - a), 0.0, 1.0);
    nearest = std::min(nearest, p.distanceTo(a + (b - a) * t));
  }
  return nearest;
}

bool inside(const std::vector<AcGePoint2d>& outline, const AcGePoint2d& p) {
  bool in = false;
  for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++)
    if ((outline[i].y > p.y) != (outline[j].y > p.y) &&
        p.x < outline[j].x + (p.y - outline[j].y) * (outline[i].x - outline[j].x) / (outline[i].y - outline[j].y))
      in = !in;
  return in;
}

// A block SITE, referenced at (100, 50) at scale 2 turned by 30 degrees, clipped as CAD programs clip it (XCLIP): a
// spatial filter under ACAD_FILTER / SPATIAL of the reference's extension dictionary holds a boundary in the world
// where the reference stood when it was clipped, the inverse of the reference's transform then (after which the
// reference may have moved), and the transform from the world to the boundary's coordinates (the identity). SITE
// holds a line along y = 2 from x -5 to 15, a circle round (2, 2), a solid hatch over the square from (-5, -5) to
// (15, 15), a hatch of LINE over a square from (-20, -20) to (30, 30), points at (1, 5) and (9, 9), an unbounded
// line along y = 7, and texts inside the triangle (0, 0), (10, 0), (0, 10) (one upside down, whose box hangs below
// its baseline inside it, where it would cross the long side standing up), across its long side and far outside
// it. The picture draws nothing the clip hides, texts kept whole or not at all, the unbounded line as the stroke
// the clip shows of it or, outside an inverted clip, as the two rays from the clip's sides away from it to the
// picture's edges; it is framed by what it draws. A line of model space drawn after the reference, from (97, 52)
// to (105, 57) across the clip's sides, is drawn whole: the clip shows the reference's block only.
TEST(ReferencePicture, AClippedReferenceShowsWhatItsClipShows) {
  using nested_dxf::pairs;
  korvelSetInstallFolder((std::filesystem::path(KORVEL_BINARY_DIR) / "install").wstring());
  const std::vector<AcGePoint2d> triangle{{0, 0}, {10, 0}, {0, 10}}, rectangle{{0, 0}, {6, 0}, {6, 4}, {0, 4}};
  const std::vector<AcGePoint2d> square{{-5, -5}, {15, -5}, {15, 15}, {-5, 15}};
  const std::vector<AcGePoint2d> wide{{-20, -20}, {30, -20}, {30, 30}, {-20, 30}};
  // The square less the triangle, through a cut along from a corner: how an inverted clip's filter holds the
  // outline it shows.
  const std::vector<AcGePoint2d> keyhole{{-5, -5}, {15, -5}, {15, 15}, {-5, 15}, {-5, -5},
                                         {0, 0},   {0, 10},  {10, 0},  {0, 0}};
  const AcGeMatrix3d placing = AcGeMatrix3d::translation(AcGeVector3d(100, 50, 0)) *
                               AcGeMatrix3d::rotation(M_PI / 6, AcGeVector3d::kZAxis) * AcGeMatrix3d::scaling(2);
  struct Case {
    const char* what;
    std::vector<AcGePoint2d> boundary;  // in the world where the reference stood when clipped
    AcGeMatrix3d clippedAt;             // the reference's transform then
    bool clipping;                      // on
    std::vector<AcGePoint2d> hidden;    // of an inverted clip, with the boundary it was inverted with
    std::vector<AcGePoint2d> comparedWith;
    std::vector<AcGePoint2d> shows;     // where the block is shown, in its coordinates; empty: everywhere
    bool inverted;
    std::vector<std::wstring> texts;
    double lineDrawn;                   // how much of the line, in the block's units
    std::vector<gi::PictureShape::Kind> unbounded;  // what the unbounded line is drawn as
  };
  using Kind = gi::PictureShape::Kind;
  const Case cases[] = {
      {"a triangle, clipped where the reference stands", placedBy(placing, triangle), placing, true, {}, {},
       triangle, false, {L"树", L"倒"}, 8, {Kind::kStroke}},
      {"a triangle, clipped before the reference was moved, turned and scaled", triangle, AcGeMatrix3d::kIdentity, true,
       {}, {}, triangle, false, {L"树", L"倒"}, 8, {Kind::kStroke}},
      {"a rectangle given by two corners", {{0, 0}, {6, 4}}, AcGeMatrix3d::kIdentity, true, {}, {}, rectangle, false,
       {L"树"}, 6, {}},
      {"an inverted triangle", keyhole, AcGeMatrix3d::kIdentity, true, triangle, keyhole, triangle, true, {L"外"}, 12,
       {Kind::kRay, Kind::kRay}},
      {"an inverted clip whose boundary another program changed since", {{0, 0}, {6, 4}}, AcGeMatrix3d::kIdentity, true,
       triangle, keyhole, rectangle, false, {L"树"}, 6, {}},
      {"a clip turned off", triangle, AcGeMatrix3d::kIdentity, false, {}, {}, {}, false,
       {L"树", L"倒", L"ABCDEF", L"外"}, 20, {Kind::kXline}},
  };
  const auto text = [&](double x, double y, double height, const char* words) {
    return pairs({{0, "TEXT"}, {8, "0"}, {10, exactly(x)}, {20, exactly(y)}, {30, "0"}, {40, exactly(height)},
                  {1, words}});
  };
  const std::string site = nested_dxf::block(
      "SITE",
      nested_dxf::line(-5, 2, 15, 2) +
          pairs({{0, "CIRCLE"}, {8, "0"}, {10, "2"}, {20, "2"}, {30, "0"}, {40, "1"}}) +
          pairs({{0, "HATCH"}, {100, "AcDbEntity"}, {8, "0"}, {100, "AcDbHatch"}, {10, "0"}, {20, "0"}, {30, "0"},
                 {210, "0"}, {220, "0"}, {230, "1"}, {2, "SOLID"}, {70, "1"}, {71, "0"}, {91, "1"}, {92, "2"},
                 {72, "0"}, {73, "1"}, {93, "4"}}) +
          points(10, square) + pairs({{97, "0"}, {75, "0"}, {76, "1"}, {98, "0"}}) +
          pairs({{0, "HATCH"}, {100, "AcDbEntity"}, {8, "0"}, {100, "AcDbHatch"}, {10, "0"}, {20, "0"}, {30, "0"},
                 {210, "0"}, {220, "0"}, {230, "1"}, {2, "LINE"}, {70, "0"}, {71, "0"}, {91, "1"}, {92, "2"},
                 {72, "0"}, {73, "1"}, {93, "4"}}) +
          points(10, wide) +
          pairs({{97, "0"}, {75, "0"}, {76, "1"}, {52, "0"}, {41, "8"}, {77, "0"}, {78, "0"}, {98, "0"}}) +
          pairs({{0, "POINT"}, {8, "0"}, {10, "1"}, {20, "5"}, {30, "0"}}) +
          pairs({{0, "POINT"}, {8, "0"}, {10, "9"}, {20, "9"}, {30, "0"}}) +
          pairs({{0, "XLINE"}, {8, "0"}, {100, "AcDbEntity"}, {100, "AcDbXline"}, {10, "0"}, {20, "7"}, {30, "0"},
                 {11, "1"}, {21, "0"}, {31, "0"}}) +
          text(1, 1, 0.5, "树") +
          text(3, 5.8, 1, "倒") + pairs({{71, "4"}}) + text(7, 1, 1, "ABCDEF") + text(20, 20, 1, "外"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const bool roundTrip = !c.hidden.empty();
    const std::string reference =
        pairs({{0, "INSERT"}, {5, "20"}, {102, "{ACAD_XDICTIONARY"}, {360, "21"}, {102, "}"}, {8, "0"}, {2, "SITE"},
               {10, "100"}, {20, "50"}, {30, "0"}, {41, "2"}, {42, "2"}, {43, "2"}, {50, "30"}});
    std::string objects =
        pairs({{0, "SECTION"}, {2, "OBJECTS"}, {0, "DICTIONARY"}, {5, "21"}, {330, "20"}, {100, "AcDbDictionary"},
               {3, "ACAD_FILTER"}, {360, "22"}, {0, "DICTIONARY"}, {5, "22"}, {330, "21"}, {100, "AcDbDictionary"},
               {3, "SPATIAL"}, {360, "23"}, {0, "SPATIAL_FILTER"}, {5, "23"}, {330, "22"}}) +
        (roundTrip ? pairs({{102, "{ACAD_XDICTIONARY"}, {360, "24"}, {102, "}"}}) : "") +
        pairs({{100, "AcDbFilter"}, {100, "AcDbSpatialFilter"}, {70, std::to_string(c.boundary.size())}}) +
        points(10, c.boundary) +
        pairs({{210, "0"}, {220, "0"}, {230, "1"}, {11, "0"}, {21, "0"}, {31, "0"}, {71, c.clipping ? "1" : "0"},
               {72, "0"}, {73, "0"}}) +
        matrixValues(c.clippedAt.inverse()) + matrixValues(AcGeMatrix3d::kIdentity);
    if (roundTrip)
      objects += pairs({{0, "DICTIONARY"}, {5, "24"}, {330, "23"}, {100, "AcDbDictionary"}, {3, "ACAD_XREC_ROUNDTRIP"},
                        {350, "25"}, {0, "XRECORD"}, {5, "25"}, {330, "24"}, {100, "AcDbXrecord"}, {280, "1"},
                        {102, "ACAD_INVERTEDCLIP_ROUNDTRIP"}}) +
                 points(10, c.hidden, true) + pairs({{102, "ACAD_INVERTEDCLIP_ROUNDTRIP_COMPARE"}}) +
                 points(10, c.comparedWith, true);
    objects += pairs({{0, "ENDSEC"}});
    const std::vector<AcGePoint2d> modelLine{{97, 52}, {105, 57}};
    std::string drawing = nested_dxf::drawing(site, reference + nested_dxf::line(97, 52, 105, 57));
    drawing.insert(drawing.size() - pairs({{0, "EOF"}}).size(), objects);
    auto db = nested_dxf::read(drawing);

    const gi::Picture picture = gi::drawingPicture(*db);
    const AcGeMatrix3d back = placing.inverse();
    std::vector<std::wstring> texts;
    double lineDrawn = 0.0;
    std::vector<Kind> unbounded;
    bool modelLineWhole = false;
    // In the triangle and the rectangle, and out of both: each filled where the clip shows it.
    const AcGePoint2d filledIn(3, 3), filledOut(12, 12);
    bool filled[2] = {false, false};
    for (const gi::PictureShape& shape : picture.shapes()) {
      if (shape.kind == gi::PictureShape::Kind::kText) texts.push_back(shape.text);
      if (shape.kind == Kind::kStroke && shape.points == modelLine) {
        modelLineWhole = true;
        continue;
      }
      std::vector<AcGePoint2d> drawn = placedBy(back, shape.points);
      const auto alongSeven = [](const AcGePoint2d& p) { return std::fabs(p.y - 7) < 1e-9; };
      if (shape.kind == Kind::kRay || shape.kind == Kind::kXline ||
          (shape.kind == Kind::kStroke && std::all_of(drawn.begin(), drawn.end(), alongSeven)))
        unbounded.push_back(shape.kind);
      if (shape.kind == gi::PictureShape::Kind::kFill) {
        filled[0] = inside(drawn, filledIn);
        filled[1] = inside(drawn, filledOut);
      }
      for (const auto& island : shape.islands) {
        const std::vector<AcGePoint2d> more = placedBy(back, island);
        if (inside(more, filledIn)) filled[0] = !filled[0];
        if (inside(more, filledOut)) filled[1] = !filled[1];
        drawn.insert(drawn.end(), more.begin(), more.end());
      }
      for (const AcGePoint2d& p : drawn) {
        if (c.shows.empty() || distanceToOutline(c.shows, p) <= 1e-9) continue;
        EXPECT_NE(inside(c.shows, p), c.inverted) << p.x << "," << p.y;
      }
      const auto alongTheLine = [](const AcGePoint2d& p) { return std::fabs(p.y - 2) < 1e-9; };
      if (shape.kind == gi::PictureShape::Kind::kStroke && drawn.size() == 2 &&
          std::all_of(drawn.begin(), drawn.end(), alongTheLine))
        lineDrawn += drawn[0].distanceTo(drawn[1]);
    }
    EXPECT_EQ(texts, c.texts);
    EXPECT_NEAR(lineDrawn, c.lineDrawn, 1e-9);
    EXPECT_EQ(unbounded, c.unbounded);
    EXPECT_TRUE(modelLineWhole);
    EXPECT_EQ(filled[0], c.shows.empty() || !c.inverted);
    EXPECT_EQ(filled[1], c.shows.empty() || c.inverted);
    if (c.shows.empty() || c.inverted) continue;
    // The solid hatch fills what the clip shows, and the pattern hatch covers it: the picture is framed by its box,
    // 1024 pixels on its longer side and a margin of 16.
    AcGeExtents2d frame;
    for (const AcGePoint2d& p : placedBy(placing, c.shows)) frame.addPoint(p);
    const AcGeVector2d span = frame.maxPoint() - frame.minPoint();
    const double scale = 1024 / std::max(span.x, span.y);
    char size[64];
    std::snprintf(size, sizeof size, "width=\"%.3f\" height=\"%.3f\"", span.x * scale + 32, span.y * scale + 32);
    EXPECT_NE(picture.toSvg().find(size), std::string::npos) << size;
  }
}

}  // namespace
