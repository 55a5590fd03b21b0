#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "db/arc.h"
#include "db/blockref.h"
#include "db/blocktable.h"
#include "db/circle.h"
#include "db/ellipse.h"
#include "db/hatch.h"
#include "db/line.h"
#include "db/database.h"
#include "db/layer.h"
#include "db/open.h"
#include "db/point.h"
#include "db/polyline.h"
#include "db/sortents.h"
#include "db/spline.h"
#include "db/tests/drawing_test.h"
#include "db/text.h"
#include "ge/circarc3d.h"
#include "ge/ellipArc2d.h"
#include "ge/ellipArc3d.h"
#include "gi/drawing_slide.h"
#include "gi/drawing_svg.h"
#include "gi/picture.h"
#include "gi/picture_world_draw.h"
#include "gi/point_figure.h"
#include "gi/slide_view.h"
#include "gi/tests/picture_raster.h"

namespace {

// A world draw's primitives land in the picture in the colour in force.
TEST(PictureWorldDraw, RecordsPrimitivesInTheirColours) {
  gi::Picture picture;
  gi::PictureWorldDraw draw(picture);
  gi::PictureLook look;
  look.rgb = "#123456";
  draw.setLook(look);
  AcGePoint3d square[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
  draw.geometry().polyline(4, square);
  draw.subEntityTraits().setColor(1);
  draw.subEntityTraits().setFillType(kAcGiFillAlways);
  draw.geometry().polygon(4, square);
  const double bulges[] = {1.0, 0.0};
  AcGePoint3d half[] = {{0, 0, 0}, {10, 0, 0}};
  draw.subEntityTraits().setColor(256);
  draw.geometry().bulgePolyline(2, half, bulges, nullptr, nullptr, false);

  ASSERT_EQ(picture.shapes().size(), 3u);
  EXPECT_EQ(picture.shapes()[0].rgb, "#123456");
  EXPECT_EQ(picture.shapes()[1].kind, gi::PictureShape::Kind::kFill);
  EXPECT_EQ(picture.shapes()[1].rgb, "#ff0000");
  // A bulge of 1 is a half circle below the chord, through (5, -5).
  const auto& arc = picture.shapes()[2].points;
  EXPECT_EQ(picture.shapes()[2].rgb, "#123456");
  bool throughBottom = false;
  for (const AcGePoint2d& p : arc) throughBottom = throughBottom || p.isEqualTo({5, -5}, AcGeTol(1e-9, 1e-9));
  EXPECT_TRUE(throughBottom);
}

// An arc is drawn in a bounded number of pieces whatever its sweep, the
// count taken in range before it becomes an integer.
TEST(PictureWorldDraw, ArcsOfAnySweepDrawInBoundedPieces) {
  // (the sweep; whether its points are numbers, so that the picture keeps the
  // arc: a sweep of 1E+308 overflows on its way to the pieces' angles)
  const struct {
    double sweep;
    bool kept;
  } cases[] = {{NAN, false}, {INFINITY, false}, {-1e308, false}, {1e308, false}, {1e300, true}, {1e9, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sweep);
    gi::Picture picture;
    gi::PictureWorldDraw draw(picture);
    draw.geometry().circularArc(AcGePoint3d::kOrigin, 1.0, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, c.sweep);
    ASSERT_EQ(picture.shapes().size(), c.kept ? 1u : 0u);
    if (!c.kept) continue;
    EXPECT_GE(picture.shapes()[0].points.size(), 3u);
    EXPECT_LE(picture.shapes()[0].points.size(), (1u << 16) + 1);
  }
}

// Shapes whose numbers are all finite, however far apart or large, make a
// picture whose numbers are all finite: the span from -1E+308 to +1E+308,
// the box of a text 1E+308 high and a pen 1E+308 wide all pass the largest
// number. A text whose box overflows is left out; the other shapes stay. A
// text's transform writes its numbers whole however large or small, in
// exponent form where they need it.
TEST(DrawingSvg, HugeFiniteShapesDrawWithFiniteNumbers) {
  const AcGePoint3d unitLine[] = {{0, 0, 0}, {1, 1, 0}};
  const struct {
    const char* what;
    std::function<void(AcGiWorldGeometry&)> draw;
    size_t shapes;
    const char* shows = "";
  } cases[] = {
      {"lines near -1E+308 and +1E+308",
       [](AcGiWorldGeometry& g) {
         for (const double at : {-1e308, 1e308}) {
           const AcGePoint3d line[] = {{at, at, 0}, {at, at * 0.5, 0}};
           g.polyline(2, line);
         }
       },
       2},
      {"a circle 1E+308 in radius",
       [](AcGiWorldGeometry& g) { g.circle(AcGePoint3d::kOrigin, 1e308, AcGeVector3d::kZAxis); }, 1},
      {"a text 1E+308 high beside a line",
       [&](AcGiWorldGeometry& g) {
         g.text(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 1e308, 1.0, 0.0, L"道路");
         g.polyline(2, unitLine);
       },
       1},
      {"a polyline 1E+308 wide",
       [&](AcGiWorldGeometry& g) {
         const double widths[] = {1e308};
         g.bulgePolyline(2, unitLine, nullptr, widths, nullptr, false);
       },
       1},
      {"a text whose width factor is 1E+280",
       [](AcGiWorldGeometry& g) {
         g.text(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 1.0, 1e280, 0.0, L"道路");
       },
       1, R"(<text transform="matrix\([^)]*e-2[0-9]{2} )"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    gi::Picture picture;
    gi::PictureWorldDraw draw(picture);
    c.draw(draw.geometry());
    EXPECT_EQ(picture.shapes().size(), c.shapes);
    const std::string svg = picture.toSvg();
    EXPECT_FALSE(std::regex_search(svg, std::regex(R"(\b(nan|inf)\b)"))) << svg;
    EXPECT_TRUE(std::regex_search(svg, std::regex(c.shows))) << svg;
  }
}

// A ray and an unbounded line run to the edges of the picture, its margin included, and leave it the size the
// other shapes make it: the 100 by 50 units of a line, 1024 by 512 pixels and a margin of 16 each side. One that
// misses the picture draws nothing; a picture of nothing else is fitted to where they start.
TEST(DrawingSvg, RaysAndUnboundedLinesRunAcrossThePicture) {
  const AcGePoint3d diagonal[] = {{0, 0, 0}, {100, 50, 0}};
  const auto svgOf = [](const std::function<void(AcGiWorldGeometry&)>& draw) {
    gi::Picture picture;
    gi::PictureWorldDraw drawer(picture);
    draw(drawer.geometry());
    return picture.toSvg();
  };
  const std::string lineAlone = svgOf([&](AcGiWorldGeometry& g) { g.polyline(2, diagonal); });
  const struct {
    const char* what;
    AcGePoint3d start, through;
    bool xline;
    const char* shows;  // the line's points on the picture; none for one that misses it
  } cases[] = {
      {"an unbounded line up through the middle", {50, 25, 0}, {50, 26, 0}, true, "528.000,544.000 528.000,0.000"},
      {"a ray to the right from there", {50, 25, 0}, {51, 25, 0}, false, "528.000,272.000 1056.000,272.000"},
      {"a ray that points away from the picture", {150, 25, 0}, {151, 25, 0}, false, nullptr},
      {"an unbounded line straight up, seen as a point", {50, 25, 0}, {50, 25, 1}, true, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string svg = svgOf([&](AcGiWorldGeometry& g) {
      g.polyline(2, diagonal);
      c.xline ? g.xline(c.start, c.through) : g.ray(c.start, c.through);
    });
    if (!c.shows) {
      EXPECT_EQ(svg, lineAlone);
      continue;
    }
    EXPECT_EQ(svg.substr(0, svg.find("<rect")), lineAlone.substr(0, lineAlone.find("<rect")));
    EXPECT_NE(svg.find(std::string("points=\"") + c.shows + " \""), std::string::npos) << svg;
  }
  const std::string alone = svgOf([](AcGiWorldGeometry& g) { g.ray({5, 5, 0}, {4, 5, 0}); });
  EXPECT_NE(alone.find("<polyline"), std::string::npos) << alone;
}

// A block reference shows its block's entities where it places them.
TEST(DrawingSvg, BlockReferencesShowTheirBlockPlaced) {
  AcDbDatabase db;
  AcDbBlockTable* blocks = nullptr;
  ASSERT_EQ(db.getBlockTable(blocks, AcDb::kForWrite), Acad::eOk);
  auto* tile = new AcDbBlockTableRecord();
  tile->setName(L"砖");
  AcDbObjectId tileId;
  ASSERT_EQ(blocks->add(tileId, tile), Acad::eOk);
  auto* edge = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  ASSERT_EQ(tile->appendAcDbEntity(edge), Acad::eOk);
  edge->close();
  tile->close();
  blocks->close();
  AcDbObjectPointer<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  auto* ref = new AcDbBlockReference(AcGePoint3d(10, 5, 0), tileId);
  EXPECT_EQ(ref->setScaleFactors(AcGeScale3d(2, 3, 1)), Acad::eOk);
  EXPECT_EQ(ref->setRotation(1.5707963267948966), Acad::eOk);
  ASSERT_EQ(space->appendAcDbEntity(ref), Acad::eOk);
  ref->close();
  space->close();

  const gi::Picture picture = gi::drawingPicture(db);
  ASSERT_EQ(picture.shapes().size(), 1u);
  const auto& run = picture.shapes()[0].points;
  ASSERT_EQ(run.size(), 2u);
  EXPECT_TRUE(run[0].isEqualTo({10, 5}, AcGeTol(1e-9, 1e-9)));
  EXPECT_TRUE(run[1].isEqualTo({10, 7}, AcGeTol(1e-9, 1e-9)));
}

// A text as its SVG element draws it: the linear part of its transform (the
// first column along the way its characters advance, the second down across
// them) and its words, escaped.
struct SvgText {
  double a = 0, b = 0, c = 0, d = 0;
  std::string words;
};

std::vector<SvgText> svgTexts(const std::string& svg) {
  std::vector<SvgText> texts;
  const std::string number = "([-0-9.e+]+) ";
  const std::regex element("<text transform=\"matrix\\(" + number + number + number + number +
                           "[^)]*\\)\"[^>]*>(.*?)</text>");
  const std::regex tag("<[^>]*>");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), element); it != std::sregex_iterator(); ++it)
    texts.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4]),
                     std::regex_replace((*it)[5].str(), tag, "")});
  return texts;
}

TEST(DrawingSvg, TextsOfVisibleLayersAppearInTheLayerColour) {
  AcDbDatabase db;
  AcDbLayerTable* layers = nullptr;
  ASSERT_EQ(db.getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
  auto* hidden = new AcDbLayerTableRecord();
  hidden->setName(L"隐藏");
  hidden->setIsOff(true);
  AcDbObjectId hiddenId;
  ASSERT_EQ(layers->add(hiddenId, hidden), Acad::eOk);
  hidden->close();
  layers->close();

  AcDbObjectPointer<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  ASSERT_TRUE(space);
  auto* shown = new AcDbText(AcGePoint3d(0, 0, 0), L"道路 & 绿化", AcDbObjectId(), 5.0);
  ASSERT_EQ(space->appendAcDbEntity(shown), Acad::eOk);
  shown->close();
  auto* off = new AcDbText(AcGePoint3d(50, 50, 0), L"不可见", AcDbObjectId(), 5.0);
  off->setLayer(hiddenId);
  ASSERT_EQ(space->appendAcDbEntity(off), Acad::eOk);
  off->close();
  space.close();

  std::string svg = gi::drawingSvg(db);
  const std::vector<SvgText> texts = svgTexts(svg);
  ASSERT_EQ(texts.size(), 1u) << svg;
  EXPECT_EQ(texts[0].words, "道路 &amp; 绿化");
  EXPECT_NE(svg.find("fill=\"#ffffff\""), std::string::npos);
  EXPECT_EQ(svg.find("不可见"), std::string::npos);
}

// A text's width factor narrows its characters in the picture as it does in the drawing's text metric: "道路" at
// factor 0.5 is drawn half as wide as at factor 1 and as tall, turned with the text; "AB绿", whose characters are
// drawn in two faces, is one text. All are drawn in a monospaced face, whose advances are the metric's (a
// proportional one draws "AB" shorter than laid out).
TEST(DrawingSvg, TextsKeepTheirWidthFactor) {
  gi::Picture picture;
  gi::PictureWorldDraw draw(picture);
  draw.geometry().text(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 5.0, 1.0, 0.0, L"道路");
  draw.geometry().text(AcGePoint3d(0, 20, 0), AcGeVector3d::kZAxis, AcGeVector3d::kYAxis, 5.0, 0.5, 0.0, L"道路");
  draw.geometry().text(AcGePoint3d(0, 40, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 5.0, 1.0, 0.0, L"AB绿");
  const std::string svg = picture.toSvg();
  const std::vector<SvgText> texts = svgTexts(svg);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_NEAR(std::hypot(texts[1].a, texts[1].b) / std::hypot(texts[0].a, texts[0].b), 0.5, 1e-4);
  EXPECT_NEAR(std::hypot(texts[1].c, texts[1].d), std::hypot(texts[0].c, texts[0].d), 1e-6);
  EXPECT_NEAR(texts[0].b, 0.0, 1e-9);
  EXPECT_GT(texts[0].a, 0.0);
  EXPECT_NEAR(texts[1].a, 0.0, 1e-9);
  EXPECT_LT(texts[1].b, 0.0);  // turned a quarter counter-clockwise: up the picture, whose y points down
  EXPECT_EQ(texts[2].words, "AB绿");
  EXPECT_NE(svg.find("text{font-family:monospace;"), std::string::npos) << svg;
}

// Where a picture whose frame is the square from (-50, -50) to (50, 50), drawn 1024 pixels wide with its margin of
// 16, shows a point of its own in drawing units.
AcGePoint2d fromSquarePicture(double x, double y) {
  constexpr double kScale = 1024 / 100.0;
  return {(x - 16) / kScale - 50, 50 - (y - 16) / kScale};
}

// The lines over, under and through a text and its tracking, read back from the picture through the transform that
// draws the text, in drawing units: each line runs from where its baseline begins to the end of its places (its
// characters' advances times its tracking), at the height it stands at (a hundredth of the text's height below the
// baseline for the line under it, 1.15 of it above for the one over it, half of it for the one through it), and
// tracking widens each character's place by that factor (the letter spacing added to each advance, CJK or not).
TEST(DrawingSvg, TextLinesAndTrackingStandWhereTheMetricLaysThem) {
  struct Line {
    AcGePoint2d from, to;
  };
  const struct {
    const char* what;
    std::wstring text;
    double rotation;
    double tracking;
    bool overline, underline, strikethrough;
    std::vector<Line> lines;  // the text 10 high at the origin
    double spacing;           // drawing units that tracking adds after each character
  } rows[] = {
      {"a line through", L"AB", 0, 1, false, false, true, {{{0, 5}, {12, 5}}}, 0},
      {"lines over and under", L"AB", 0, 1, true, true, false, {{{0, 11.5}, {12, 11.5}}, {{0, -1.5}, {12, -1.5}}}, 0},
      {"a text turned a quarter, struck through", L"AB", M_PI / 2, 1, false, false, true, {{{-5, 0}, {-5, 12}}}, 0},
      {"a text tracked 2, underlined along its places", L"AB", 0, 2, false, true, false, {{{0, -1.5}, {24, -1.5}}},
       6},
      {"CJK characters tracked 1.5", L"道路", 0, 1.5, false, false, true, {{{0, 5}, {30, 5}}}, 5},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    gi::Picture picture;
    gi::PictureShape frame;
    frame.points = {{-50, -50}, {50, 50}};
    picture.add(frame);
    gi::PictureShape text;
    text.kind = gi::PictureShape::Kind::kText;
    text.points = {{0, 0}};
    text.text = row.text;
    text.height = 10;
    text.rotation = row.rotation;
    text.tracking = row.tracking;
    text.overline = row.overline;
    text.underline = row.underline;
    text.strikethrough = row.strikethrough;
    picture.add(text);
    const std::string svg = picture.toSvg();
    const std::string number = "([-0-9.e+]+)";
    std::smatch found;
    const std::regex group("<g transform=\"matrix\\(" + number + " " + number + " " + number + " " + number + " " +
                           number + " " + number + "\\)\"><text([^>]*)>.*?</text><path [^>]*d=\"([^\"]*)\"/></g>");
    ASSERT_TRUE(std::regex_search(svg, found, group)) << svg;
    double m[6];
    for (int k = 0; k < 6; ++k) m[k] = std::stod(found[k + 1]);
    const auto shown = [&](double x, double y) { return fromSquarePicture(m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5]); };
    std::vector<Line> lines;
    const std::string d = found[8];
    const std::regex segment("M" + number + "," + number + " H" + number);
    for (auto it = std::sregex_iterator(d.begin(), d.end(), segment); it != std::sregex_iterator(); ++it) {
      const double y = std::stod((*it)[2]);
      lines.push_back({shown(std::stod((*it)[1]), y), shown(std::stod((*it)[3]), y)});
    }
    ASSERT_EQ(lines.size(), row.lines.size()) << d;
    for (size_t k = 0; k < lines.size(); ++k) {
      EXPECT_TRUE(lines[k].from.isEqualTo(row.lines[k].from, AcGeTol(0.01, 0.01)))
          << lines[k].from.x << ", " << lines[k].from.y;
      EXPECT_TRUE(lines[k].to.isEqualTo(row.lines[k].to, AcGeTol(0.01, 0.01))) << lines[k].to.x << ", " << lines[k].to.y;
    }
    const std::string attributes = found[7];
    std::smatch spacing;
    const bool spaced = std::regex_search(attributes, spacing, std::regex("letter-spacing=\"" + number + "\""));
    const double added = spaced ? std::stod(spacing[1]) * std::hypot(m[0], m[1]) / (1024 / 100.0) : 0.0;
    EXPECT_NEAR(added, row.spacing, 0.01) << attributes;
  }
}

void append(AcDbObjectId owner, AcDbEntity* entity) {
  AcDbObjectPointer<AcDbBlockTableRecord> block(owner, AcDb::kForWrite);
  ASSERT_EQ(block->appendAcDbEntity(entity), Acad::eOk);
  entity->close();
}

// The box of the pixels a picture lights (green above 16 of 255), as the
// columns and rows it spans; none lit: 0 by 0.
struct Lit {
  int count = 0, left = 0, top = 0, wide = 0, high = 0;
};

Lit litPixels(const PictureRaster& raster) {
  Lit lit;
  int right = -1, bottom = -1;
  lit.left = raster.width, lit.top = raster.height;
  for (int y = 0; y < raster.height; ++y)
    for (int x = 0; x < raster.width; ++x) {
      if (raster.at(x, y) <= 16) continue;
      ++lit.count;
      lit.left = std::min(lit.left, x), right = std::max(right, x);
      lit.top = std::min(lit.top, y), bottom = std::max(bottom, y);
    }
  lit.wide = right - lit.left + 1, lit.high = bottom - lit.top + 1;
  return lit;
}

// A point entity shows as its drawing's point style says (PDMODE and PDSIZE), measured in the pixels a renderer
// draws: a dot fills the one pixel it lies in, and a figure through and round it is as wide as PDSIZE in drawing
// units, as -PDSIZE per cent of the picture's height where that is negative, and 5 per cent of it where it is 0.
// The drawing is a red square 100 wide round a white point at (50, 20), drawn 256 pixels wide: 2.56 a unit, 288
// high with the margin of 16 each side. Its slide of the square on a screen 101 pixels square (a pixel a unit) draws
// the figure's vectors as wide, sized by its own height, and a dot as a vector that does not move.
TEST(DrawingSvg, PointsShowAsTheirDrawingsPointStyleSays) {
  const struct {
    const char* what;
    int mode;
    double size;
    double wide, high;  // the pixels lit, across and up; 0 by 0 for none
    double slideWide, slideHigh;
  } cases[] = {
      {"a dot", 0, 10.0, 1, 1, 0, 0},
      {"nothing", 1, 0.0, 0, 0, 0, 0},
      {"an X 10 units wide", 3, 10.0, 25.6, 25.6, 10, 10},
      {"a tick up half of 10 units", 4, 10.0, 1, 12.8, 0, 5},
      {"a cross in a circle 10% of the picture high", 34, -10.0, 28.8, 28.8, 10.1, 10.1},
      {"a square 5% of the picture high", 64, 0.0, 14.4, 14.4, 5.05, 5.05},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AcDbDatabase db;
    const AcGePoint3d corners[] = {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}};
    for (int k = 0; k < 4; ++k) {
      auto* side = new AcDbLine(corners[k], corners[(k + 1) % 4]);
      side->setColorIndex(1);
      append(db.modelSpaceId(), side);
    }
    append(db.modelSpaceId(), new AcDbPoint(AcGePoint3d(50, 20, 0)));
    db.setHeaderVariable(L"$PDMODE", {70, Adesk::Int64{c.mode}});
    db.setHeaderVariable(L"$PDSIZE", {40, c.size});
    std::vector<gi::SlideVector> figure;
    for (const gi::SlideRecord& record : gi::drawingSlide(db, {0, 0}, {100, 100}, 101, 101).records)
      if (const auto* vector = std::get_if<gi::SlideVector>(&record); vector && vector->colour == 7)
        figure.push_back(*vector);
    if (c.mode == 1) {
      EXPECT_TRUE(figure.empty());
    } else if (c.mode == 0) {
      ASSERT_EQ(figure.size(), 1u);
      EXPECT_EQ(figure[0].from, (gi::SlidePoint{50, 20}));
      EXPECT_EQ(figure[0].to, (gi::SlidePoint{50, 20}));
    } else {
      gi::SlidePoint low{101, 101}, high{-1, -1};
      for (const gi::SlideVector& v : figure)
        for (const gi::SlidePoint& p : {v.from, v.to}) {
          low = {std::min(low.x, p.x), std::min(low.y, p.y)};
          high = {std::max(high.x, p.x), std::max(high.y, p.y)};
        }
      EXPECT_NEAR(high.x - low.x, c.slideWide, 1.0);
      EXPECT_NEAR(high.y - low.y, c.slideHigh, 1.0);
    }
    gi::PictureScale scale;
    scale.pixels = 256;
    const PictureRaster raster = rasterised(gi::drawingPicture(db, scale).toSvg());
    ASSERT_EQ(raster.width, 288);
    const Lit lit = litPixels(raster);
    if (c.wide == 0) {
      EXPECT_EQ(lit.count, 0);
      continue;
    }
    // The figure stands about the point's pixel, column 16 + 50 * 2.56 and row 16 + 80 * 2.56.
    EXPECT_NEAR(lit.left + lit.wide / 2.0, 144, c.wide / 2 + 1.5);
    EXPECT_NEAR(lit.top + lit.high / 2.0, 220.8, c.high / 2 + 1.5);
    if (c.wide == 1 && c.high == 1) {
      EXPECT_EQ(lit.count, 1);
      EXPECT_EQ(raster.at(144, 220), 255);
      continue;
    }
    EXPECT_NEAR(lit.wide, c.wide, 2.0);
    EXPECT_NEAR(lit.high, c.high, 2.0);
  }
}

// A point's circle or square far larger than the view it is shown in, or lying wholly round that view, shows nothing
// there and is left out (a circle of a PDSIZE of 1E+308 was drawn in 65,536 chords for each point); one that crosses
// the view is drawn, and so is the cross through the point.
TEST(DrawingSvg, PointFiguresThatMissTheirViewAreLeftOut) {
  gi::PictureShape point;
  point.kind = gi::PictureShape::Kind::kPoint;
  point.points = {{0, 0}, {1, 0}, {0, 1}};
  const struct {
    const char* what;
    int mode;
    double size;
    korvel::Box2d frame;
    size_t strokes;
  } cases[] = {
      {"a circle within the view", 32, 5.0, {-10, -10, 10, 10}, 1},
      {"a circle 1E+308 across", 32, 1e308, {-10, -10, 10, 10}, 0},
      {"a square and a circle 1E+6 across", 96, 1e6, {-10, -10, 10, 10}, 0},
      {"a cross and a circle 1E+6 across", 34, 1e6, {-10, -10, 10, 10}, 2},
      {"a circle crossing a view away from the point", 32, 200.0, {95, -5, 105, 5}, 1},
      {"a circle round a view away from the point", 32, 200.0, {0, 0, 10, 10}, 0},
      {"a circle beside a view away from the point", 32, 20.0, {95, -5, 105, 5}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(gi::pointFigure(point, {c.mode, c.size}, 20.0, 0.01, c.frame).strokes.size(), c.strokes);
  }
}

// The runs of a picture's strokes.
std::vector<std::vector<AcGePoint2d>> strokeRuns(const gi::Picture& picture) {
  std::vector<std::vector<AcGePoint2d>> runs;
  for (const gi::PictureShape& shape : picture.shapes())
    if (shape.kind == gi::PictureShape::Kind::kStroke) runs.push_back(shape.points);
  return runs;
}

// A curve whose picture and slide are measured: made in a drawing, and the curve it draws, placed.
struct CurveRow {
  const char* what;
  std::function<void(AcDbDatabase&)> make;
  std::function<std::unique_ptr<AcGeCurve3d>()> curve;
};

// The five points a spline of the rows is fitted through.
const AcGePoint3dArray kFitted{{-50, 0, 0}, {-20, 40, 0}, {0, -10, 0}, {30, 30, 0}, {50, -20, 0}};

std::vector<CurveRow> curveRows() {
  // The entity made anew for each drawing.
  const auto modelSpace = [](std::function<AcDbEntity*()> entity) {
    return [entity](AcDbDatabase& db) { append(db.modelSpaceId(), entity()); };
  };
  return {
      {"a circle across the picture",
       modelSpace([] { return new AcDbCircle(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 50); }),
       [] { return std::make_unique<AcGeCircArc3d>(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 50); }},
      {"an arc", modelSpace([] { return new AcDbArc(AcGePoint3d::kOrigin, 50, 0.2, 5.0); }),
       [] {
         return std::make_unique<AcGeCircArc3d>(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 50,
                                                0.2, 5.0);
       }},
      {"an ellipse",
       modelSpace([] { return new AcDbEllipse(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, {50, 0, 0}, 0.3); }),
       [] {
         return std::make_unique<AcGeEllipArc3d>(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, 50,
                                                 15);
       }},
      {"a polyline's half circle",
       [](AcDbDatabase& db) {
         auto* half = new AcDbPolyline();
         half->addVertexAt(0, AcGePoint2d(-50, 0), 1.0);
         half->addVertexAt(1, AcGePoint2d(50, 0));
         append(db.modelSpaceId(), half);
       },
       [] {
         return std::make_unique<AcGeCircArc3d>(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, AcGeVector3d(-1, 0, 0),
                                                50, 0.0, M_PI);
       }},
      {"a spline through five points", modelSpace([] { return new AcDbSpline(kFitted); }),
       [] { return AcDbSpline(kFitted).geCurve(); }},
      {"an ellipse bounding a hatch whose pattern is not installed, drawn as its loop",
       [](AcDbDatabase& db) {
         auto* hatch = new AcDbHatch();
         ASSERT_EQ(hatch->setPattern(AcDbHatch::kPreDefined, L"NOT-INSTALLED"), Acad::eOk);
         const AcGeEllipArc2d ellipse(AcGePoint2d::kOrigin, AcGeVector2d::kXAxis, AcGeVector2d::kYAxis, 50, 15);
         AcGeVoidPointerArray edges;
         edges.append(const_cast<AcGeEllipArc2d*>(&ellipse));
         ASSERT_EQ(hatch->appendLoop(AcDbHatch::kExternal, edges, AcGeIntArray{AcDbHatch::kEllArc}), Acad::eOk);
         append(db.modelSpaceId(), hatch);
       },
       [] {
         return std::make_unique<AcGeEllipArc3d>(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, 50,
                                                 15);
       }},
      {"a circle of a block shown at 2 by 1",
       [](AcDbDatabase& db) {
         const AcDbObjectId block = DrawingTest::newBlock(db, L"圆");
         append(block, new AcDbCircle(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 25));
         auto* reference = new AcDbBlockReference(AcGePoint3d::kOrigin, block);
         ASSERT_EQ(reference->setScaleFactors(AcGeScale3d(2, 1, 1)), Acad::eOk);
         append(db.modelSpaceId(), reference);
       },
       [] {
         return std::make_unique<AcGeEllipArc3d>(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, 50,
                                                 25);
       }},
  };
}

// How far a chord strays from the curve at most, found at 16 steps along it.
double chordStray(const AcGeCurve3d& curve, const AcGePoint2d& a, const AcGePoint2d& b) {
  double most = 0.0;
  for (int k = 0; k <= 16; ++k) {
    const AcGePoint2d p = a + (b - a) * (k / 16.0);
    most = std::max(most, curve.distanceTo(AcGePoint3d(p.x, p.y, 0)));
  }
  return most;
}

// A curve drawn alone is drawn in chords that stray at most half a pixel from it on its picture, 1024 pixels on
// its longer side, where 32 chords of a circle strayed 2.4 pixels; and on a slide of a window of a fiftieth of its
// width, at that slide's scale, where each vector, its ends rounded to whole pixels, strays at most half a pixel
// and the rounding of its ends (0.71 pixels) from it.
TEST(DrawingSvg, CurvesAreDrawnInChordsWithinHalfAPixel) {
  for (const CurveRow& row : curveRows()) {
    SCOPED_TRACE(row.what);
    AcDbDatabase db;
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    row.make(db);
    const std::unique_ptr<AcGeCurve3d> curve = row.curve();
    const gi::Picture picture = gi::drawingPicture(db);
    const auto runs = strokeRuns(picture);
    ASSERT_EQ(runs.size(), 1u);
    AcGeExtents2d box;
    for (const AcGePoint2d& p : runs[0]) box.addPoint(p);
    const AcGeVector2d span = box.maxPoint() - box.minPoint();
    const double scale = 1024 / std::max(span.x, span.y);
    double stray = 0.0;
    for (size_t k = 1; k < runs[0].size(); ++k) stray = std::max(stray, chordStray(*curve, runs[0][k - 1], runs[0][k]));
    EXPECT_LE(stray * scale, gi::kChordPixels) << runs[0].size() << " points";

    // A window a fiftieth as wide round a point of the curve.
    const AcGePoint2d on = runs[0][runs[0].size() / 2], from = on - span / 100, to = on + span / 100;
    const gi::SlideView view(from, to, 1024, 768);
    const gi::Slide slide = gi::drawingSlide(db, from, to, 1024, 768);
    const auto unplaced = [&](const gi::SlidePoint& pixel) {
      const double ppu = view.pixelsPerUnit();
      return AcGePoint2d((from.x + to.x) / 2 + (pixel.x - 1023 / 2.0) / ppu, (from.y + to.y) / 2 + (pixel.y - 767 / 2.0) / ppu);
    };
    double slideStray = 0.0;
    size_t vectors = 0;
    for (const gi::SlideRecord& record : slide.records) {
      const auto* vector = std::get_if<gi::SlideVector>(&record);
      if (!vector) continue;
      ++vectors;
      slideStray = std::max(slideStray, chordStray(*curve, unplaced(vector->from), unplaced(vector->to)));
    }
    EXPECT_GT(vectors, 0u);
    EXPECT_LE(slideStray * view.pixelsPerUnit(), gi::kChordPixels + std::sqrt(0.5));
  }
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

// An arc of a great bulge reaches far beyond the vertices of its polyline or its hatch's loop: it is drawn in as
// many chords as the picture, fitted to the arc, asks (about 70 for a circle 1,024 pixels across), where the
// vertices alone framing it asked for 65,536 (and a polyline of thousands of such arcs for billions).
TEST(DrawingSvg, ArcsOfGreatBulgesAreDrawnInChordsForTheirPicture) {
  // A bulge of 1E+6 on a chord of 1 unit: all of a circle 500,000 units across but a 1 unit gap.
  constexpr double kBulge = 1e6;
  const struct {
    const char* what;
    std::function<void(AcDbDatabase&)> make;
  } cases[] = {
      {"a polyline's arc",
       [](AcDbDatabase& db) {
         auto* polyline = new AcDbPolyline();
         polyline->addVertexAt(0, AcGePoint2d(0, 0), kBulge);
         polyline->addVertexAt(1, AcGePoint2d(1, 0));
         append(db.modelSpaceId(), polyline);
       }},
      {"a polyline's arc widening",
       [](AcDbDatabase& db) {
         auto* polyline = new AcDbPolyline();
         polyline->addVertexAt(0, AcGePoint2d(0, 0), kBulge, 0.0, 1000.0);
         polyline->addVertexAt(1, AcGePoint2d(1, 0));
         append(db.modelSpaceId(), polyline);
       }},
      {"an arc of a hatch's loop",
       [](AcDbDatabase& db) {
         auto* hatch = new AcDbHatch();
         ASSERT_EQ(hatch->setPattern(AcDbHatch::kPreDefined, L"NOT-INSTALLED"), Acad::eOk);
         ASSERT_EQ(hatch->appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline,
                                     AcGePoint2dArray{{0, 0}, {1, 0}}, AcGeDoubleArray{kBulge, 0.0}),
                   Acad::eOk);
         append(db.modelSpaceId(), hatch);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AcDbDatabase db;
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    c.make(db);
    size_t points = 0;
    const gi::Picture picture = gi::drawingPicture(db);
    for (const gi::PictureShape& shape : picture.shapes()) points += shape.points.size();
    EXPECT_GT(points, 32u);
    EXPECT_LT(points, 1000u);
  }
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

// A circle across the picture is round in the pixels a renderer draws: the radius of its ink, read in each of 180
// sectors from its centre, varies by less than a pixel (32 chords drew a polygon whose sides' middles stood 2.4
// pixels inside its corners).
TEST(DrawingSvg, ACircleAcrossThePictureIsRoundInItsPixels) {
  AcDbDatabase db;
  append(db.modelSpaceId(), new AcDbCircle(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 50));
  const PictureRaster raster = rasterised(gi::drawingSvg(db));
  ASSERT_EQ(raster.width, 1056);
  constexpr int kSectors = 180;
  std::vector<double> weight(kSectors, 0.0), radius(kSectors, 0.0);
  for (int y = 0; y < raster.height; ++y)
    for (int x = 0; x < raster.width; ++x) {
      // Pixel (x, y) covers x to x + 1 and y to y + 1; the centre stands at 528, 528.
      const double dx = x + 0.5 - 528, dy = y + 0.5 - 528, ink = raster.at(x, y);
      if (ink == 0) continue;
      const int sector = std::min(kSectors - 1, static_cast<int>((std::atan2(dy, dx) + M_PI) / (2 * M_PI) * kSectors));
      weight[sector] += ink;
      radius[sector] += ink * std::hypot(dx, dy);
    }
  double least = INFINITY, most = 0.0;
  for (int k = 0; k < kSectors; ++k) {
    ASSERT_GT(weight[k], 0.0) << k;
    least = std::min(least, radius[k] / weight[k]);
    most = std::max(most, radius[k] / weight[k]);
  }
  EXPECT_NEAR(most, 512, 1.0);
  EXPECT_LT(most - least, 1.0);
}

// The picture follows the draw order: an entity sent to the bottom is drawn first, under the others.
TEST(DrawingSvg, EntitiesAreDrawnInDrawOrder) {
  AcDbDatabase db;
  AcDbObjectPointer<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  ASSERT_TRUE(space);
  AcDbObjectId firstId, lastId;
  auto* first = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  first->setColorIndex(1);
  ASSERT_EQ(space->appendAcDbEntity(firstId, first), Acad::eOk);
  first->close();
  auto* last = new AcDbLine(AcGePoint3d(0, 5, 0), AcGePoint3d(10, 5, 0));
  last->setColorIndex(3);
  ASSERT_EQ(space->appendAcDbEntity(lastId, last), Acad::eOk);
  last->close();
  space.close();
  const std::string before = gi::drawingSvg(db);
  EXPECT_LT(before.find("#ff0000"), before.find("#00ff00")) << before;

  ASSERT_EQ(space.open(db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  AcDbSortentsTable* sortents = nullptr;
  ASSERT_EQ(space->getSortentsTable(sortents, AcDb::kForWrite, true), Acad::eOk);
  AcDbObjectIdArray bottom;
  bottom.append(lastId);
  ASSERT_EQ(sortents->moveToBottom(bottom), Acad::eOk);
  sortents->close();
  space.close();
  const std::string after = gi::drawingSvg(db);
  EXPECT_LT(after.find("#00ff00"), after.find("#ff0000")) << after;
}

// The stroke widths of the picture's polylines, in the order drawn.
std::vector<std::string> strokeWidths(const std::string& svg) {
  std::vector<std::string> widths;
  const std::string key = "<polyline fill=\"none\" stroke=\"#ffffff\" stroke-width=\"";
  for (size_t at = svg.find(key); at != std::string::npos; at = svg.find(key, at + 1)) {
    const size_t from = at + key.size();
    widths.push_back(svg.substr(from, svg.find('"', from) - from));
  }
  return widths;
}

// A line is drawn a pen's width on the picture, not a width in drawing units, so that the same site drawn in metres
// and in millimetres shows the same strokes beside its texts: a line without a lineweight a hairline, a lineweight
// (its own, or its layer's) that many hairlines per 0.25 mm; a polyline's own width stays a width in drawing units.
TEST(DrawingSvg, LinesAreAPensWidthWhateverTheDrawingsUnit) {
  for (const double unit : {1.0, 1000.0}) {
    SCOPED_TRACE(unit);
    AcDbDatabase db;
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(db.getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
    auto* heavy = new AcDbLayerTableRecord();
    heavy->setName(L"粗线");
    heavy->setLineWeight(AcDb::kLnWt100);
    AcDbObjectId heavyId;
    ASSERT_EQ(layers->add(heavyId, heavy), Acad::eOk);
    heavy->close();
    layers->close();
    AcDbObjectPointer<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
    ASSERT_TRUE(space);
    const auto append = [&](AcDbEntity* entity) {
      ASSERT_EQ(space->appendAcDbEntity(entity), Acad::eOk);
      entity->close();
    };
    append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100 * unit, 0, 0)));
    auto* weighted = new AcDbLine(AcGePoint3d(0, 10 * unit, 0), AcGePoint3d(100 * unit, 10 * unit, 0));
    weighted->setLineWeight(AcDb::kLnWt050);
    append(weighted);
    auto* byLayer = new AcDbLine(AcGePoint3d(0, 20 * unit, 0), AcGePoint3d(100 * unit, 20 * unit, 0));
    byLayer->setLayer(heavyId);
    append(byLayer);
    auto* wide = new AcDbPolyline();
    wide->addVertexAt(0, AcGePoint2d(0, 30 * unit));
    wide->addVertexAt(1, AcGePoint2d(100 * unit, 30 * unit));
    wide->setConstantWidth(2 * unit);
    append(wide);
    append(new AcDbText(AcGePoint3d(0, 40 * unit, 0), L"地块", AcDbObjectId(), 1.4 * unit));
    space.close();

    // 1024 pixels over the 100 units the site is wide: the polyline's 2 units are 20.48 pixels.
    const std::vector<std::string> expected = {"0.250", "0.500", "1.000", "20.480"};
    EXPECT_EQ(strokeWidths(gi::drawingSvg(db)), expected);
  }
}

}  // namespace
