// Hatches in the drawing's picture: a solid fill with an island as one
// even-odd path, a pattern as its lines inside the loops (one shape of
// strokes, one path element), a hatch too dense left out with a line that
// says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "db/blocktable.h"
#include "db/database.h"
#include "db/hatch.h"
#include "db/open.h"
#include "ge/planar_arrangement.h"
#include "gi/drawing_svg.h"
#include "gi/picture.h"
#include "patterns/hatch_pattern_file.h"
#include "patterns/pattern_definition_lines.h"
#include "ui/output_sink.h"
#include "win/module.h"
#include "win/paths.h"

namespace {

using Stroke = std::pair<AcGePoint2d, AcGePoint2d>;

// The strokes of the picture's pattern hatches, in the order drawn.
std::vector<Stroke> strokesOf(const gi::Picture& picture) {
  std::vector<Stroke> strokes;
  for (const gi::PictureShape& shape : picture.shapes()) {
    EXPECT_EQ(shape.kind, gi::PictureShape::Kind::kStrokes);
    EXPECT_EQ(shape.points.size() % 2, 0u);
    for (size_t k = 0; k + 1 < shape.points.size(); k += 2) strokes.emplace_back(shape.points[k], shape.points[k + 1]);
  }
  return strokes;
}

AcGePoint2dArray square(double x, double y, double side) {
  return AcGePoint2dArray{{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
}

void addTo(AcDbDatabase& drawing, AcDbHatch* hatch, AcDbObjectId* made = nullptr) {
  AcDbObjectPointer<AcDbBlockTableRecord> space(drawing.modelSpaceId(), AcDb::kForWrite);
  AcDbObjectId id;
  ASSERT_EQ(space->appendAcDbEntity(id, hatch), Acad::eOk);
  hatch->close();
  if (made) *made = id;
}

// A hatch of `pattern` (LINE: lines 0.125 apart at scale 1) at `scale`,
// turned by `angle` and laid from `origin`, over `loops`, the first the
// outer one.
void addPatternHatch(AcDbDatabase& drawing, const wchar_t* pattern, const std::vector<AcGePoint2dArray>& loops,
                     double scale = 1.0, double angle = 0.0, const AcGePoint2d& origin = AcGePoint2d::kOrigin,
                     AcDbObjectId* made = nullptr) {
  auto* hatch = new AcDbHatch();
  ASSERT_EQ(hatch->setPattern(AcDbHatch::kPreDefined, pattern), Acad::eOk);
  ASSERT_EQ(hatch->setPatternScale(scale), Acad::eOk);
  ASSERT_EQ(hatch->setPatternAngle(angle), Acad::eOk);
  ASSERT_EQ(hatch->setOriginPoint(origin), Acad::eOk);
  for (size_t k = 0; k < loops.size(); ++k)
    ASSERT_EQ(hatch->appendLoop(k == 0 ? AcDbHatch::kExternal : AcDbHatch::kDefault, loops[k], AcGeDoubleArray()),
              Acad::eOk);
  addTo(drawing, hatch, made);
}

struct HatchPicture : ::testing::Test {
  AcDbDatabase db;
  void SetUp() override {
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    korvelSetInstallFolder((std::filesystem::path(KORVEL_BINARY_DIR) / "install").wstring());
  }
  void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }
  void add(AcDbHatch* hatch) { addTo(db, hatch); }
};

TEST_F(HatchPicture, SolidFillWithAnIslandIsOneEvenOddPath) {
  auto* hatch = new AcDbHatch();
  hatch->setColorIndex(1);
  ASSERT_EQ(hatch->appendLoop(AcDbHatch::kExternal, square(0, 0, 10), AcGeDoubleArray()), Acad::eOk);
  ASSERT_EQ(hatch->appendLoop(AcDbHatch::kDefault, square(4, 4, 2), AcGeDoubleArray()), Acad::eOk);
  add(hatch);
  gi::Picture picture = gi::drawingPicture(db);
  ASSERT_EQ(picture.shapes().size(), 1u);
  const gi::PictureShape& fill = picture.shapes()[0];
  EXPECT_EQ(fill.kind, gi::PictureShape::Kind::kFill);
  EXPECT_EQ(fill.rgb, "#ff0000");
  EXPECT_EQ(fill.points.size(), 4u);
  ASSERT_EQ(fill.islands.size(), 1u);
  EXPECT_EQ(fill.islands[0].size(), 4u);

  const std::string svg = picture.toSvg();
  const size_t path = svg.find("<path fill=\"#ff0000\" fill-rule=\"evenodd\"");
  ASSERT_NE(path, std::string::npos) << svg;
  const std::string element = svg.substr(path, svg.find("/>", path) - path);
  size_t outlines = 0;
  for (size_t at = element.find('M'); at != std::string::npos; at = element.find('M', at + 1)) ++outlines;
  EXPECT_EQ(outlines, 2u) << element;
  EXPECT_EQ(svg.find("<polygon"), std::string::npos);
}

TEST_F(HatchPicture, LinePatternDrawsItsLinesInsideTheLoop) {
  // LINE: horizontal lines 0.125 apart; at scale 10, 1.25 apart.
  auto* hatch = new AcDbHatch();
  ASSERT_EQ(hatch->setPattern(AcDbHatch::kPreDefined, L"LINE"), Acad::eOk);
  ASSERT_EQ(hatch->setPatternScale(10.0), Acad::eOk);
  ASSERT_EQ(hatch->appendLoop(AcDbHatch::kExternal, square(20, 0, 10), AcGeDoubleArray()), Acad::eOk);
  ASSERT_EQ(hatch->appendLoop(AcDbHatch::kDefault, square(24, 4, 2), AcGeDoubleArray()), Acad::eOk);
  add(hatch);
  gi::Picture picture = gi::drawingPicture(db);
  const std::vector<Stroke> strokes = strokesOf(picture);
  int crossingIsland = 0;
  for (const auto& [a, b] : strokes) {
    EXPECT_DOUBLE_EQ(a.y, b.y) << "horizontal";
    EXPECT_NEAR(std::remainder(a.y, 1.25), 0.0, 1e-9) << a.y;
    EXPECT_GE(std::min(a.x, b.x), 20.0 - 1e-9);
    EXPECT_LE(std::max(a.x, b.x), 30.0 + 1e-9);
    // Lines across the island stop at it: none runs through (25, y).
    if (a.y > 4 && a.y < 6) {
      ++crossingIsland;
      EXPECT_FALSE(std::min(a.x, b.x) < 25 && std::max(a.x, b.x) > 25) << a.y;
    }
  }
  EXPECT_GE(strokes.size(), 8u);
  EXPECT_EQ(crossingIsland, 2) << "the line at y = 5 in two pieces, one each side of the island";
  const std::string svg = picture.toSvg();
  const size_t path = svg.find("<path fill=\"none\"");
  ASSERT_NE(path, std::string::npos) << svg;
  EXPECT_EQ(svg.find("<path", path + 1), std::string::npos) << svg;
  EXPECT_EQ(svg.find("<polyline"), std::string::npos) << svg;
}

// A comb along x: a back `back` high, and on it `teeth` teeth `high` high,
// `pitch` / 2 wide, one to each `pitch`.
AcGePoint2dArray comb(int teeth, double back, double high, double pitch = 1.0) {
  AcGePoint2dArray loop{{0, 0}, {teeth * pitch, 0}};
  for (int k = teeth; k > 0; --k) {
    const double x = k * pitch;
    loop.append(AcGePoint2dArray{
        {x, back + high}, {x - pitch / 2, back + high}, {x - pitch / 2, back}, {x - pitch, back}});
  }
  return loop;
}

// A picture draws a pattern hatch when it draws no more than 1,000,000
// strokes, counted as it draws them, whatever the density rule says of its
// loops' extents; it leaves out one that it would not draw, and says so in a
// line naming the hatch.
TEST_F(HatchPicture, DrawsWhatTheDensityRuleAcceptsAndNothingItRefuses) {
  // LINE at scale 1: lines 0.125 apart, so 24,001 across a loop 3,000 high
  // (accepted; the top one runs along its edge and is not drawn) and
  // 1,600,001 across one 200,000 high (refused).
  const auto rectangle = [](double height, double width = 10.0) {
    return AcGePoint2dArray{{0, 0}, {width, 0}, {width, height}, {0, height}};
  };
  // The same 3,000 high loop with a bottom of 2,000 vertices zigzagging
  // below the first line: the lines times the edges are 48 million, but each
  // line still crosses the loop once.
  AcGePoint2dArray zigzag{{10, 3000}, {0, 3000}};
  for (int k = 0; k < 2000; ++k) zigzag.append(AcGePoint2d(10.0 * k / 1999, k % 2 ? -0.06 : -0.01));
  const std::wstring tooMany = L"more than 1000000 pattern strokes to draw";
  struct Case {
    const char* what;
    const wchar_t* pattern;
    double scale, angle;
    AcGePoint2dArray loop;
    size_t strokes;        // drawn; none when the picture leaves the hatch out
    std::wstring leftOut;  // why the picture leaves the hatch out
  };
  const Case cases[] = {
      {"a loop 3,000 high", L"LINE", 1.0, 0.0, rectangle(3000.0), 24000, L""},
      {"a loop 200,000 high", L"LINE", 1.0, 0.0, rectangle(200000.0), 0, tooMany},
      {"a loop 3,000 high over a long zigzag", L"LINE", 1.0, 0.0, zigzag, 24000, L""},
      // Teeth 200 high, each crossed by 1,600 lines: 700 of them cut the
      // lines into 1,120,000 strokes, though 1,609 lines cross the loop's
      // extents.
      {"a comb whose teeth cut the lines into too many strokes", L"LINE", 1.0, 0.0, comb(700, 1, 200), 0, tooMany},
      // AR-CONC at scale 5: four families of dashes 0.2 to 0.35 long, 4.8
      // to 6.5 apart along their lines, and two of dots, which draw nothing.
      // 1,001 teeth 1,000 high cut its lines into more than 1,000,000
      // pieces, the dots' lines included, most of them between two dashes.
      {"sparse dashes over a fine comb", L"AR-CONC", 5.0, 0.0, comb(1001, 10, 1000), 162861, L""},
      // 2,002 teeth 0.25 wide at a pitch of 0.5 over the same 1,001: the
      // lines of the families that draw are cut into more than 1,000,000
      // pieces themselves.
      {"sparse dashes over a comb twice as fine", L"AR-CONC", 5.0, 0.0, comb(2002, 10, 1000, 0.5), 207673, L""},
      // AR-CONC at scale 2 over a strip 1,005 long and 11 wide: HATCH counts
      // 1,297,807 dashes and dots over its extents, 752,908 of them dots,
      // and holds that to the limit; the picture draws 16,055 strokes.
      {"sparse dashes over a narrow strip", L"AR-CONC", 2.0, 0.0, rectangle(11.0, 1005.0), 16055, L""},
      // NET turned by 45 degrees: two families of lines 0.125 apart, each cut
      // by the teeth into 795,925 strokes, together more than the picture
      // draws.
      {"two families of lines over a comb", L"NET", 1.0, M_PI / 4, comb(700, 1, 200), 0, tooMany},
      // LINE at scale 0.05: 32,000 lines cut into 22,400,000 pieces by the
      // teeth, more than the picture sweeps to count the strokes.
      {"a comb whose teeth cut the lines into more pieces than are counted", L"LINE", 0.05, 0.0, comb(700, 1, 200),
       0, L"more than 16000000 pieces of pattern lines to count"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AcDbDatabase drawing;
    acdbHostApplicationServices()->setWorkingDatabase(&drawing);
    AcDbObjectId id;
    addPatternHatch(drawing, c.pattern, {c.loop}, c.scale, c.angle, AcGePoint2d::kOrigin, &id);
    KorvelCapturedOutput told;
    const KorvelOutputScope telling(told);
    EXPECT_EQ(strokesOf(gi::drawingPicture(drawing)).size(), c.strokes);
    std::vector<std::wstring> said;
    if (!c.leftOut.empty()) {
      ACHAR handle[17];
      id.handle().getIntoAsciiBuffer(handle);
      said.push_back(L"[picture] " + c.leftOut + L"; the picture leaves out hatch " + handle + L" of pattern " +
                     c.pattern);
    }
    EXPECT_EQ(told.lines(), said);
  }
}

// Each pattern line is cut where it crosses the loops' edges, by the
// even-odd rule, into stretches drawn from the line's start. A vertex on a
// line counts on the side it lies towards: a line through a vertex where the
// outline passes on crosses it once, a line through a peak not at all, and an
// edge along a line is not crossed.
TEST_F(HatchPicture, PatternLinesAreCutWhereTheyCrossTheLoops) {
  // LINE at scale 8: lines 1 apart, along y = 0, 1, 2 ...
  // A loop with edges along lines 0 and 2 and a peak on line 3.
  const AcGePoint2dArray peaked{{0, 0}, {6, 0}, {6, 2}, {4, 2}, {3, 3}, {2, 2}, {0, 2}};
  // LINE at scale 1 turned by 30 degrees and laid from (1.5, -2.5): lines
  // 0.125 apart, line 4 through the corner (0.5, -2.5). In doubles the
  // corner's distance from line 4 puts it just above the line, and its place
  // counted in spacings just below: the line still meets the edge down from
  // that corner. A triangle with that corner its leftmost, across line 4 and
  // no other, shows it as one stroke.
  const AcGeVector2d along(std::cos(M_PI / 6), std::sin(M_PI / 6));
  const AcGePoint2d corner(0.5, -2.5), far = corner + along;
  const AcGeVector2d across = along.perpVector() * 0.0625;
  struct Case {
    const char* what;
    double scale, angle;
    AcGePoint2d origin;
    std::vector<AcGePoint2dArray> loops;
    std::vector<Stroke> strokes;
  };
  const Case cases[] = {
      {"edges along lines and a peak on one",
       8.0,
       0.0,
       {0, 0},
       {peaked},
       {{{0, 0}, {6, 0}}, {{0, 1}, {6, 1}}, {{2, 2}, {4, 2}}}},
      {"a hole with an island, and a loop apart",
       8.0,
       0.0,
       {0, 0},
       {square(0, 0, 10), square(2, 2.5, 2), square(2.5, 2.8, 1), square(20, 0.5, 1)},
       {{{0, 0}, {10, 0}},
        {{0, 1}, {10, 1}},
        {{20, 1}, {21, 1}},
        {{0, 2}, {10, 2}},
        {{0, 3}, {2, 3}},
        {{2.5, 3}, {3.5, 3}},
        {{4, 3}, {10, 3}},
        {{0, 4}, {2, 4}},
        {{4, 4}, {10, 4}},
        {{0, 5}, {10, 5}},
        {{0, 6}, {10, 6}},
        {{0, 7}, {10, 7}},
        {{0, 8}, {10, 8}},
        {{0, 9}, {10, 9}}}},
      {"a line through a corner, rounded to lie beside it",
       1.0,
       M_PI / 6,
       {1.5, -2.5},
       {{corner, far - across, far + across}},
       {{corner, far}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AcDbDatabase drawing;
    acdbHostApplicationServices()->setWorkingDatabase(&drawing);
    addPatternHatch(drawing, L"LINE", c.loops, c.scale, c.angle, c.origin);
    const std::vector<Stroke> drawn = strokesOf(gi::drawingPicture(drawing));
    ASSERT_EQ(drawn.size(), c.strokes.size());
    for (size_t k = 0; k < c.strokes.size(); ++k) {
      EXPECT_TRUE(drawn[k].first.isEqualTo(c.strokes[k].first, AcGeTol(1e-9, 1e-9))) << k;
      EXPECT_TRUE(drawn[k].second.isEqualTo(c.strokes[k].second, AcGeTol(1e-9, 1e-9))) << k;
    }
  }
}

// A picture of pattern hatches is framed by their loops, not by the strokes they draw: LINE at scale 48 lays lines
// 6 apart, along y = 0, 6, ..., one of them across a loop 8 wide and 6 high, none across one 5 high. The picture is
// 1024 pixels wide and as high as the loop is on that scale, with a margin of 16.
TEST_F(HatchPicture, APatternFramesThePictureByItsLoops) {
  const struct {
    const char* what;
    double height;
    size_t strokes;
    const char* size;
  } cases[] = {
      {"one stroke", 6.0, 1, "width=\"1056.000\" height=\"800.000\""},
      {"no stroke", 5.0, 0, "width=\"1056.000\" height=\"672.000\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AcDbDatabase drawing;
    acdbHostApplicationServices()->setWorkingDatabase(&drawing);
    addPatternHatch(drawing, L"LINE", {AcGePoint2dArray{{0, 0.5}, {8, 0.5}, {8, 0.5 + c.height}, {0, 0.5 + c.height}}},
                    48.0);
    const gi::Picture picture = gi::drawingPicture(drawing);
    EXPECT_EQ(strokesOf(picture).size(), c.strokes);
    const std::string svg = picture.toSvg();
    EXPECT_NE(svg.find(c.size), std::string::npos) << svg.substr(0, 200);
  }
}

// A text box (a loop flagged kTextbox round a text) is kept clear, not filled nor crossed by the pattern, whether it
// stands where the loops around it fill (a hole) or in an island of them (where the even-odd rule would fill it
// again). The loops: a square 10 wide at the origin, an island from (2, 2.5) to (4, 4.5), and the text box 1 wide,
// in the island or beside it; LINE at scale 8 draws lines along y = 0, 1, 2 ...
TEST_F(HatchPicture, ATextBoxIsKeptClear) {
  const struct {
    const char* what;
    bool solid;
    AcGePoint2d box;  // its lower left corner
  } cases[] = {
      {"a fill, the text box in the island", true, {2.5, 2.8}},
      {"a fill, the text box beside the island", true, {6, 2.8}},
      {"a pattern, the text box in the island", false, {2.5, 2.8}},
      {"a pattern, the text box beside the island", false, {6, 2.8}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AcDbDatabase drawing;
    acdbHostApplicationServices()->setWorkingDatabase(&drawing);
    auto* hatch = new AcDbHatch();
    if (!c.solid) {
      ASSERT_EQ(hatch->setPattern(AcDbHatch::kPreDefined, L"LINE"), Acad::eOk);
      ASSERT_EQ(hatch->setPatternScale(8.0), Acad::eOk);
    }
    ASSERT_EQ(hatch->appendLoop(AcDbHatch::kExternal, square(0, 0, 10), AcGeDoubleArray()), Acad::eOk);
    ASSERT_EQ(hatch->appendLoop(AcDbHatch::kDefault, square(2, 2.5, 2), AcGeDoubleArray()), Acad::eOk);
    ASSERT_EQ(hatch->appendLoop(AcDbHatch::kTextbox, square(c.box.x, c.box.y, 1), AcGeDoubleArray()), Acad::eOk);
    addTo(drawing, hatch);
    const gi::Picture picture = gi::drawingPicture(drawing);
    ASSERT_EQ(picture.shapes().size(), 1u);
    const gi::PictureShape& shape = picture.shapes()[0];
    const AcGePoint2d middle = c.box + AcGeVector2d(0.5, 0.5);
    if (c.solid) {
      // Filled by the even-odd rule: inside an odd number of its outlines.
      bool filled = false;
      std::vector<std::vector<AcGePoint2d>> outlines{shape.points};
      outlines.insert(outlines.end(), shape.islands.begin(), shape.islands.end());
      for (const auto& outline : outlines) {
        AcGePoint2dArray vertices;
        for (const AcGePoint2d& p : outline) vertices.append(p);
        filled ^= AcGePlanar::rayCount(vertices, AcGeDoubleArray(), middle).crossings % 2 == 1;
      }
      EXPECT_FALSE(filled);
      continue;
    }
    // The line along y = 3 runs through the text box's middle; none of its strokes enters the box.
    int alongMiddle = 0;
    for (const auto& [a, b] : strokesOf(picture)) {
      if (a.y != 3.0) continue;
      ++alongMiddle;
      EXPECT_TRUE(std::max(a.x, b.x) <= c.box.x + 1e-9 || std::min(a.x, b.x) >= c.box.x + 1 - 1e-9)
          << a.x << " to " << b.x;
    }
    EXPECT_GE(alongMiddle, 2);
  }
}

// The lines of the pattern `name` as a hatch at `scale`, turned by `angle`
// and laid from `origin`, lays them.
std::vector<gi::PatternDefinitionLine> patternLines(const wchar_t* name, double scale, double angle,
                                                    const AcGePoint2d& origin) {
  gi::HatchPattern pattern;
  const std::filesystem::path install = korvelFilePath(korvelInstallFolder());
  EXPECT_EQ(gi::findHatchPattern(name, gi::hatchPatternSearchPath(install), pattern), Acad::eOk) << name;
  return gi::patternDefinitionLines(pattern, scale, angle, origin);
}

// The strokes of the pattern lines `lines` over `loops`, found the slow way:
// every line of each family from below the loops to above them met with
// every edge (an end on the line counted below it, as the picture counts
// it), the stretches from one crossing to the next inside by the even-odd
// rule, and each stretch's dashes laid in whole periods from the line's
// base point; family by family, line by line, along each line.
std::vector<Stroke> everyLineMetWithEveryEdge(const std::vector<gi::PatternDefinitionLine>& lines,
                                              const std::vector<AcGePoint2dArray>& loops) {
  std::vector<Stroke> strokes;
  for (const gi::PatternDefinitionLine& line : lines) {
    const AcGeVector2d along(std::cos(line.angle), std::sin(line.angle)), across = along.perpVector();
    const double spacing = line.offset.dotProduct(across);
    double lo = INFINITY, hi = -INFINITY, period = 0.0;
    for (const AcGePoint2dArray& loop : loops)
      for (const AcGePoint2d& p : loop) {
        lo = std::min(lo, (p - line.base).dotProduct(across) / spacing);
        hi = std::max(hi, (p - line.base).dotProduct(across) / spacing);
      }
    for (double dash : line.dashes) period += std::fabs(dash);
    for (double k = std::floor(lo) - 1; k <= std::ceil(hi) + 1; ++k) {
      const AcGePoint2d base = line.base + line.offset * k;
      std::vector<double> ts;
      for (const AcGePoint2dArray& loop : loops)
        for (int i = 0; i < loop.length(); ++i) {
          const AcGePoint2d &a = loop[i], &b = loop[(i + 1) % loop.length()];
          const double da = (a - base).dotProduct(across), db = (b - base).dotProduct(across);
          if ((da > 0.0) != (db > 0.0)) ts.push_back((a + (b - a) * (da / (da - db)) - base).dotProduct(along));
        }
      std::sort(ts.begin(), ts.end());
      const auto stroke = [&](double from, double to) { strokes.emplace_back(base + along * from, base + along * to); };
      for (size_t i = 0; i + 1 < ts.size(); i += 2) {
        if (line.dashes.empty()) {
          stroke(ts[i], ts[i + 1]);
          continue;
        }
        for (double m = std::floor(ts[i] / period); m * period < ts[i + 1]; ++m) {
          double at = m * period;
          for (double dash : line.dashes) {
            const double from = std::max(at, ts[i]), to = std::min(at + std::fabs(dash), ts[i + 1]);
            if (dash > 0.0 && to > from) stroke(from, to);
            at += std::fabs(dash);
          }
        }
      }
    }
  }
  return strokes;
}

// A loop near `near` whose vertices lie on the lines of the family `line`:
// a side between two lines, another up to between two more, and back along
// a zigzag over four lines, through vertices where it passes on, valleys,
// peaks and stretches along a line; with an island under each peak, its
// corners on the two lines below.
std::vector<AcGePoint2dArray> zigzagOnLines(const gi::PatternDefinitionLine& line, const AcGePoint2d& near) {
  const AcGeVector2d along(std::cos(line.angle), std::sin(line.angle));
  const double k =
      std::round((near - line.base).dotProduct(along.perpVector()) / line.offset.dotProduct(along.perpVector()));
  const double s0 = (near - line.base - line.offset * k).dotProduct(along);
  // The point `s` along line k + n.
  const auto on = [&](double n, double s) { return line.base + line.offset * (k + n) + along * (s0 + s); };
  const double heights[] = {0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 3, 2, 1};
  const int vertices = 130;
  const double step = 0.7;
  std::vector<AcGePoint2dArray> loops(1);
  loops[0] = AcGePoint2dArray{on(-0.4, -1), on(-0.4, vertices * step), on(3.6, vertices * step)};
  for (int i = vertices - 1; i >= 0; --i) {
    const double height = heights[i % 13], s = i * step;
    loops[0].append(on(height, s));
    if (height == 3 && heights[(i + 1) % 13] == 2) loops.push_back({on(1, s - 0.3), on(1, s + 0.3), on(2, s)});
  }
  return loops;
}

// The strokes a pattern hatch draws are those of its lines met with every
// edge of its loops, found the slow way: near the origin over edges along the
// lines, vertices on them, islands and a loop apart; and at survey
// coordinates, where a vertex placed on a line lies a rounding off it, on
// either side, and the picture's sweep meets each line with only the edges
// near it.
TEST_F(HatchPicture, PatternStrokesAreEveryLineMetWithEveryEdge) {
  const AcGePoint2dArray notched{{0, 0}, {6, 0}, {6, 3}, {4, 3}, {3, 4}, {2, 3}, {1, 3}, {0.5, 1}, {0, 3}};
  const std::vector<gi::PatternDefinitionLine> gravel = patternLines(L"GRAVEL", 1.0, M_PI / 6, AcGePoint2d::kOrigin);
  const std::vector<gi::PatternDefinitionLine> line = patternLines(L"LINE", 1.0, 0.7, AcGePoint2d::kOrigin);
  struct Case {
    const char* what;
    const wchar_t* pattern;
    double scale, angle;
    std::vector<AcGePoint2dArray> loops;
  };
  // LINE at scale 8: lines 1 apart along y = 0, 1, 2 ... BRICK at scale 10:
  // lines 2 apart along y = 0, 2, 4 ..., and dashes 2 long with gaps of 2
  // along x = 0, 2, 4 ...; the tallest and the rightmost loops reach between
  // two lines.
  const Case cases[] = {
      {"edges along the lines, a valley and a peak on them", L"LINE", 8.0, 0.0, {notched}},
      {"a hole with an island, a loop apart and a triangle",
       L"BRICK",
       10.0,
       0.0,
       {square(0, 0, 9),
        square(2, 2.5, 2),
        square(2.5, 2.8, 1),
        square(20, 0.5, 1),
        {{12, 0.3}, {16, 0.3}, {14, 9.5}}}},
      {"GRAVEL turned by 30 degrees over a zigzag on its lines near (1E+6, 1E+6)", L"GRAVEL", 1.0, M_PI / 6,
       zigzagOnLines(gravel.front(), {1e6, 1e6})},
      {"LINE turned by 0.7 radians over a zigzag on its lines near (3.5E+6, 1.2E+6)", L"LINE", 1.0, 0.7,
       zigzagOnLines(line.front(), {3.5e6, 1.2e6})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AcDbDatabase drawing;
    acdbHostApplicationServices()->setWorkingDatabase(&drawing);
    addPatternHatch(drawing, c.pattern, c.loops, c.scale, c.angle);
    const std::vector<Stroke> strokes =
        everyLineMetWithEveryEdge(patternLines(c.pattern, c.scale, c.angle, AcGePoint2d::kOrigin), c.loops);
    const std::vector<Stroke> drawn = strokesOf(gi::drawingPicture(drawing));
    ASSERT_EQ(drawn.size(), strokes.size());
    for (size_t k = 0; k < strokes.size(); ++k)
      ASSERT_TRUE(drawn[k].first.isEqualTo(strokes[k].first, AcGeTol(1e-6, 1e-6)) &&
                  drawn[k].second.isEqualTo(strokes[k].second, AcGeTol(1e-6, 1e-6)))
          << "stroke " << k;
  }
}

TEST_F(HatchPicture, PatternLinesAreLaidFromTheOriginPoint) {
  // ANSI31 at scale 10: lines at 45 degrees 1 apart; LINE at scale 10 turned
  // by 30 degrees: lines at 30 degrees 1.25 apart. Every line lies a whole
  // number of spacings from the origin point, and one runs through it.
  struct Case {
    const ACHAR* pattern;
    double angle;  // the hatch's, radians
    AcGePoint2d origin;
    double direction;  // the lines', degrees
    double spacing;
  };
  for (const Case& c : {Case{L"ANSI31", 0.0, {3, 4}, 45.0, 1.0}, Case{L"ANSI31", 0.0, {0, 0}, 45.0, 1.0},
                        Case{L"LINE", M_PI / 6, {3, 4}, 30.0, 1.25}}) {
    AcDbDatabase drawing;
    acdbHostApplicationServices()->setWorkingDatabase(&drawing);
    auto* hatch = new AcDbHatch();
    ASSERT_EQ(hatch->setPattern(AcDbHatch::kPreDefined, c.pattern), Acad::eOk);
    ASSERT_EQ(hatch->setPatternScale(10.0), Acad::eOk);
    ASSERT_EQ(hatch->setPatternAngle(c.angle), Acad::eOk);
    ASSERT_EQ(hatch->setOriginPoint(c.origin), Acad::eOk);
    ASSERT_EQ(hatch->appendLoop(AcDbHatch::kExternal, square(0, 0, 10), AcGeDoubleArray()), Acad::eOk);
    {
      AcDbObjectPointer<AcDbBlockTableRecord> space(drawing.modelSpaceId(), AcDb::kForWrite);
      AcDbObjectId id;
      ASSERT_EQ(space->appendAcDbEntity(id, hatch), Acad::eOk);
      hatch->close();
    }
    const double direction = c.direction * M_PI / 180.0;
    const AcGeVector2d across(-std::sin(direction), std::cos(direction));
    bool throughOrigin = false;
    const std::vector<Stroke> strokes = strokesOf(gi::drawingPicture(drawing));
    ASSERT_FALSE(strokes.empty()) << c.pattern;
    for (const auto& [from, to] : strokes) {
      const double d = (from - c.origin).dotProduct(across);
      EXPECT_NEAR((to - c.origin).dotProduct(across), d, 1e-9) << "along the pattern's direction";
      EXPECT_NEAR(std::remainder(d, c.spacing), 0.0, 1e-9) << c.pattern << " at " << c.origin.x << "," << c.origin.y;
      throughOrigin = throughOrigin || std::fabs(d) < 1e-9;
    }
    EXPECT_TRUE(throughOrigin) << c.pattern << " at " << c.origin.x << "," << c.origin.y;
  }
}

// A bulge of 1E+308 is no arc a loop can follow: its sweep is not a number,
// and the loop takes the fewest steps along it (converting the NaN step
// count to an integer would be undefined). The step's point is not a number
// either, so the hatch is left out of the picture, solid or patterned; a
// pattern's lines are not cut to the loop's other edges.
TEST_F(HatchPicture, ALoopWhoseBulgeIsNoArcIsLeftOut) {
  const AcGePoint2dArray triangle{{0, 0}, {10, 0}, {10, 10}};
  // Every other edge of a 40-cornered star an arc of bulge 1E+308.
  AcGePoint2dArray star;
  AcGeDoubleArray bulges;
  for (int k = 0; k < 40; ++k) {
    const double angle = 2 * AcGe::kPi * k / 40, radius = k % 2 ? 100 : 50;
    star.append(AcGePoint2d(radius * std::cos(angle), radius * std::sin(angle)));
    bulges.append(k % 2 ? 1e308 : 0.0);
  }
  const struct {
    const wchar_t* pattern;
    AcGePoint2dArray loop;
    AcGeDoubleArray bulges;
  } cases[] = {
      {nullptr, triangle, AcGeDoubleArray{0.0, 1e308, 0.0}},
      {L"ANSI31", star, bulges},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pattern ? "ANSI31" : "solid");
    AcDbDatabase drawing;
    acdbHostApplicationServices()->setWorkingDatabase(&drawing);
    auto* hatch = new AcDbHatch();
    if (c.pattern) {
      ASSERT_EQ(hatch->setPattern(AcDbHatch::kPreDefined, c.pattern), Acad::eOk);
    }
    ASSERT_EQ(hatch->appendLoop(AcDbHatch::kExternal, c.loop, c.bulges), Acad::eOk);
    addTo(drawing, hatch);
    EXPECT_TRUE(gi::drawingPicture(drawing).isEmpty());
  }
}

// A pattern whose lines would be counted from an origin point too many of
// their spacings away draws nothing: stepping from line to line there no
// longer moves on.
TEST_F(HatchPicture, APatternLaidTooFarAwayDrawsNothing) {
  struct Case {
    const char* what;
    double x;            // of the hatch's square
    AcGePoint2d origin;  // of its pattern
  };
  const Case cases[] = {
      {"a hatch 1E+17 from the origin", 1e17, {0, 0}},
      {"a pattern laid from 1E+308", 0.0, {1e308, 1e308}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AcDbDatabase drawing;
    acdbHostApplicationServices()->setWorkingDatabase(&drawing);
    auto* hatch = new AcDbHatch();
    ASSERT_EQ(hatch->setPattern(AcDbHatch::kPreDefined, L"ANSI31"), Acad::eOk);
    ASSERT_EQ(hatch->setOriginPoint(c.origin), Acad::eOk);
    ASSERT_EQ(hatch->appendLoop(AcDbHatch::kExternal, square(c.x, 0, 64), AcGeDoubleArray()), Acad::eOk);
    addTo(drawing, hatch);
    EXPECT_TRUE(gi::drawingPicture(drawing).shapes().empty());
  }
}

}  // namespace
