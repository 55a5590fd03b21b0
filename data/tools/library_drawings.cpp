// korvel_library_drawings FOLDER SQL...: draws the block library's drawings
// and slides named in the catalogues' SQL texts ('KIND_CODE.DWG' and
// 'KIND_CODE.SLD'), each a simple symbol of its kind: tree crowns, shrubs,
// lamps, benches, cars and the like. Variant B of a kind is larger and
// carries one more detail than variant A, so the two are told apart.
// The cross-section's lamps and trees ('立面灯NN.DWG', '立面树NN.DWG') are
// elevations 0.0002 of the library's size, for the section's block scale of
// 25, with their round parts as polylines; any number but 01 carries the
// detail.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "db/blocktable.h"
#include "db/circle.h"
#include "db/database.h"
#include "db/open.h"
#include "db/polyline.h"
#include "gi/slide_view.h"
#include "rx/text_codec.h"

namespace {

constexpr double kTurn = 6.283185307179586;

struct Stroke {
  std::vector<AcGePoint2d> points;
  bool closed = false;
  int colour = 7;
};

struct Symbol {
  std::vector<Stroke> strokes;
  std::vector<std::pair<AcGePoint2d, double>> circles;  // centre, radius
  int circleColour = 3;

  void line(std::vector<AcGePoint2d> points, int colour = 7, bool closed = false) {
    strokes.push_back({std::move(points), closed, colour});
  }
  void box(double x0, double y0, double x1, double y1, int colour = 7) {
    line({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, colour, true);
  }
  void circle(double x, double y, double r) { circles.push_back({{x, y}, r}); }
  void star(double r0, double r1, int n, int colour) {
    std::vector<AcGePoint2d> points;
    for (int i = 0; i < 2 * n; ++i) {
      const double r = i % 2 ? r1 : r0, a = kTurn * i / (2 * n) + kTurn / 4;
      points.push_back({r * std::cos(a), r * std::sin(a)});
    }
    line(points, colour, true);
  }
};

// One symbol per kind, centred on the origin (plan kinds) or standing on it
// (elevation kinds); `s` is the variant's size and `more` its extra detail.
Symbol drawKind(const std::string& kind, double s, bool more) {
  Symbol y;
  if (kind == "TREE") {
    y.circle(0, 0, 1500 * s);
    for (int i = 0; i < 8; ++i) {
      const double a = kTurn * i / 8;
      y.line({{0, 0}, {1500 * s * std::cos(a), 1500 * s * std::sin(a)}}, 3);
    }
    if (more) y.circle(0, 0, 300 * s);
  } else if (kind == "FLOWERBED") {
    y.circle(0, 0, 1200 * s);
    y.star(1000 * s, 500 * s, more ? 8 : 5, 1);
  } else if (kind == "LAMP") {
    y.circle(0, 0, 300 * s);
    y.line({{-500 * s, 0}, {500 * s, 0}}, 2);
    y.line({{0, -500 * s}, {0, 500 * s}}, 2);
    if (more) y.circle(0, 0, 150 * s);
  } else if (kind == "CAR") {
    y.box(-2300 * s, -900 * s, 2300 * s, 900 * s, 5);
    y.box(-800 * s, -750 * s, 900 * s, 750 * s, 5);
    if (more) y.line({{1400 * s, -900 * s}, {1400 * s, 900 * s}}, 5);
  } else if (kind == "PERSON") {
    y.circle(0, 0, 200 * s);
    y.line({{-450 * s, -150 * s}, {450 * s, -150 * s}, {450 * s, 150 * s}, {-450 * s, 150 * s}}, 6, true);
    if (more) y.line({{0, 200 * s}, {0, 500 * s}}, 6);
  } else if (kind == "PAVILION") {
    y.box(-2000 * s, -2000 * s, 2000 * s, 2000 * s, 4);
    y.line({{-2000 * s, -2000 * s}, {2000 * s, 2000 * s}}, 4);
    y.line({{-2000 * s, 2000 * s}, {2000 * s, -2000 * s}}, 4);
    if (more) y.box(-1600 * s, -1600 * s, 1600 * s, 1600 * s, 4);
  } else if (kind == "BENCH") {
    y.box(-900 * s, -250 * s, 900 * s, 250 * s, 30);
    for (int i = 1; i < (more ? 6 : 4); ++i) {
      const double x = -900 * s + 1800 * s * i / (more ? 6 : 4);
      y.line({{x, -250 * s}, {x, 250 * s}}, 30);
    }
  } else if (kind == "COURT") {
    y.box(-3000 * s, -1500 * s, 3000 * s, 1500 * s, 3);
    y.line({{0, -1500 * s}, {0, 1500 * s}}, 7);
    y.circle(0, 0, 500 * s);
    if (more) y.box(-3000 * s, -500 * s, -2200 * s, 500 * s, 7);
  } else if (kind == "SIGN") {
    y.circle(0, 0, 800 * s);
    y.star(700 * s, 300 * s, more ? 6 : 5, 1);
  } else if (kind == "NORTH") {
    y.circle(0, 0, 1000 * s);
    y.line({{0, 1300 * s}, {400 * s, -800 * s}, {0, -400 * s}, {-400 * s, -800 * s}}, 7, true);
    if (more) y.line({{-150 * s, 1400 * s}, {-150 * s, 1800 * s}, {150 * s, 1400 * s}, {150 * s, 1800 * s}}, 7);
  } else if (kind == "SCALE") {
    const int parts = more ? 5 : 4;
    for (int i = 0; i < parts; ++i) y.box(i * 1000 * s, 0, (i + 1) * 1000 * s, 200 * s, i % 2 ? 7 : 1);
  } else if (kind == "ROSE") {
    y.star(1500 * s, 300 * s, more ? 16 : 8, 1);
    y.circle(0, 0, 200 * s);
  } else if (kind == "ARROW") {
    y.line({{-1500 * s, -300 * s}, {500 * s, -300 * s}, {500 * s, -700 * s}, {1500 * s, 0}, {500 * s, 700 * s},
            {500 * s, 300 * s}, {-1500 * s, 300 * s}},
           7, true);
    if (more) y.line({{-1500 * s, 0}, {300 * s, 0}}, 7);
  } else if (kind == "PAVING" || kind == "WALL" || kind == "STEPS") {
    const int rows = kind == "STEPS" ? (more ? 6 : 4) : (more ? 4 : 3);
    y.box(-2000 * s, -1000 * s, 2000 * s, 1000 * s, 8);
    for (int i = 1; i < rows; ++i) {
      const double v = -1000 * s + 2000 * s * i / rows;
      y.line({{-2000 * s, v}, {2000 * s, v}}, 8);
    }
    if (kind == "PAVING") y.line({{0, -1000 * s}, {0, 1000 * s}}, 8);
  } else if (kind == "POOL") {
    y.circle(0, 0, 2000 * s);
    for (int r = 0; r < (more ? 3 : 2); ++r) {
      std::vector<AcGePoint2d> wave;
      for (int i = 0; i <= 8; ++i) wave.push_back({-1200 * s + 300 * s * i, (r * 500 - 400 + (i % 2) * 150) * s});
      y.line(wave, 5);
    }
  } else if (kind == "ROCK") {
    y.line({{-1500 * s, 0}, {-900 * s, 900 * s}, {0, 1200 * s}, {1100 * s, 700 * s}, {1500 * s, 0}}, 8);
    y.line({{-1500 * s, 0}, {1500 * s, 0}}, 8);
    if (more) y.line({{-400 * s, 0}, {0, 600 * s}, {500 * s, 0}}, 8);
  } else if (kind == "PERGOLA") {
    y.box(-2500 * s, -1000 * s, 2500 * s, 1000 * s, 30);
    for (int i = 1; i < (more ? 10 : 7); ++i) {
      const double x = -2500 * s + 5000 * s * i / (more ? 10 : 7);
      y.line({{x, -1200 * s}, {x, 1200 * s}}, 30);
    }
  } else if (kind == "ELTREE") {
    y.line({{-100 * s, 0}, {-100 * s, 1500 * s}, {100 * s, 1500 * s}, {100 * s, 0}}, 30);
    y.circle(0, 3000 * s, 1500 * s);
    if (more) y.circle(0, 3000 * s, 900 * s);
  } else if (kind == "ELLAMP") {
    y.line({{0, 0}, {0, 4000 * s}, {800 * s, 4000 * s}}, 8);
    y.circle(800 * s, 3800 * s, 200 * s);
    if (more) y.line({{-300 * s, 0}, {300 * s, 0}}, 8);
  } else if (kind == "ELCAR") {
    y.line({{-2200 * s, 300 * s}, {-2200 * s, 900 * s}, {-1200 * s, 900 * s}, {-700 * s, 1500 * s},
            {900 * s, 1500 * s}, {1400 * s, 900 * s}, {2200 * s, 900 * s}, {2200 * s, 300 * s}},
           5, true);
    y.circle(-1300 * s, 300 * s, 300 * s);
    y.circle(1300 * s, 300 * s, 300 * s);
    if (more) y.line({{100 * s, 900 * s}, {100 * s, 1500 * s}}, 5);
  } else if (kind == "ELPERSON") {
    y.circle(0, 1600 * s, 150 * s);
    y.line({{0, 1450 * s}, {0, 800 * s}}, 6);
    y.line({{-300 * s, 0}, {0, 800 * s}, {300 * s, 0}}, 6);
    y.line({{-400 * s, 1200 * s}, {400 * s, 1200 * s}}, 6);
    if (more) y.line({{400 * s, 1200 * s}, {500 * s, 1500 * s}}, 6);
  } else if (kind == "PLANE") {
    y.line({{-3000 * s, 0}, {3000 * s, 0}}, 7);
    y.line({{-500 * s, -2500 * s}, {0, 0}, {-500 * s, 2500 * s}}, 7);
    y.line({{-2800 * s, -800 * s}, {-2600 * s, 0}, {-2800 * s, 800 * s}}, 7);
    if (more) y.circle(2500 * s, 0, 250 * s);
  } else if (kind == "BOAT") {
    y.line({{-2000 * s, 500 * s}, {2000 * s, 500 * s}, {1400 * s, 0}, {-1400 * s, 0}}, 4, true);
    y.line({{0, 500 * s}, {0, 2500 * s}, {1200 * s, 700 * s}}, 4);
    if (more) y.line({{0, 2500 * s}, {-1000 * s, 800 * s}}, 4);
  } else if (kind == "BUILDING") {
    // A single building for a site plan, drawn in metres: an L-shaped footprint of 24 x 18 around the
    // origin (320 square metres at variant A's size) with its entrance canopy and roof ridge.
    y.line({{-12 * s, -9 * s}, {12 * s, -9 * s}, {12 * s, 1 * s}, {-2 * s, 1 * s}, {-2 * s, 9 * s}, {-12 * s, 9 * s}}, 7,
           true);
    y.line({{-7 * s, -9 * s}, {-7 * s, 9 * s}}, 8);
    y.line({{2 * s, -9 * s}, {2 * s, -11 * s}, {6 * s, -11 * s}, {6 * s, -9 * s}}, 8);
    if (more) y.line({{-2 * s, -4 * s}, {12 * s, -4 * s}}, 8);
  } else {  // DETAIL and any other kind: a framed section with hatching lines
    y.box(-2000 * s, -1200 * s, 2000 * s, 1200 * s, 7);
    for (int i = 0; i < (more ? 8 : 5); ++i) {
      const double x = -2000 * s + 600 * s * i;
      y.line({{x, -1200 * s}, {x + 1200 * s, 0}}, 8);
    }
  }
  return y;
}

std::vector<AcGePoint2d> circlePoints(const AcGePoint2d& c, double r) {
  std::vector<AcGePoint2d> points;
  for (int i = 0; i <= 32; ++i) points.push_back({c.x + r * std::cos(kTurn * i / 32), c.y + r * std::sin(kTurn * i / 32)});
  return points;
}

std::string writeDrawing(const Symbol& symbol, const std::filesystem::path& path) {
  AcDbDatabase db(true, true);
  {
    AcDbObjectPointer<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
    if (!space) return "no model space";
    for (const Stroke& s : symbol.strokes) {
      auto* pline = new AcDbPolyline();
      for (unsigned i = 0; i < s.points.size(); ++i) pline->addVertexAt(i, s.points[i]);
      pline->setClosed(s.closed);
      pline->setColorIndex(static_cast<Adesk::UInt16>(s.colour));
      AcDbObjectId id;
      space->appendAcDbEntity(id, pline);
      pline->close();
    }
    for (const auto& [centre, radius] : symbol.circles) {
      auto* circle = new AcDbCircle(AcGePoint3d(centre.x, centre.y, 0), AcGeVector3d::kZAxis, radius);
      circle->setColorIndex(static_cast<Adesk::UInt16>(symbol.circleColour));
      AcDbObjectId id;
      space->appendAcDbEntity(id, circle);
      circle->close();
    }
  }
  if (db.saveAs(korvelFromUtf8(path.string()).c_str(), false) != Acad::eOk) return korvelToUtf8(db.lastFileError());
  return {};
}

std::string writeSlide(const Symbol& symbol, const std::filesystem::path& path) {
  std::vector<Stroke> all = symbol.strokes;
  for (const auto& [centre, radius] : symbol.circles) all.push_back({circlePoints(centre, radius), false, symbol.circleColour});
  AcGePoint2d lo(1e300, 1e300), hi(-1e300, -1e300);
  for (const Stroke& s : all)
    for (const AcGePoint2d& p : s.points) {
      lo.set(std::min(lo.x, p.x), std::min(lo.y, p.y));
      hi.set(std::max(hi.x, p.x), std::max(hi.y, p.y));
    }
  const double margin = 0.08 * std::max(hi.x - lo.x, hi.y - lo.y);
  gi::SlideView view({lo.x - margin, lo.y - margin}, {hi.x + margin, hi.y + margin}, 348, 268);
  for (const Stroke& s : all) {
    for (std::size_t i = 0; i + 1 < s.points.size(); ++i) view.addLine(s.points[i], s.points[i + 1], s.colour);
    if (s.closed && s.points.size() > 2) view.addLine(s.points.back(), s.points.front(), s.colour);
  }
  gi::SlideError error;
  if (view.slide().write(path, &error) != Acad::eOk) return error.message;
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: korvel_library_drawings FOLDER SQL...\n", stderr);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  const std::regex named("'(([A-Z]+)_[A-Z]{2}[0-9]+([AB]))\\.DWG'");
  const std::regex section("'((立面灯|立面树)([0-9]+))\\.DWG'");
  std::set<std::string> done;
  for (int i = 2; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "korvel_library_drawings: cannot read %s\n", argv[i]);
      return 1;
    }
    for (std::string line; std::getline(in, line);) {
      std::smatch m;
      std::string kind;
      double size = 1.0;
      bool more = false;
      if (std::regex_search(line, m, named)) {
        kind = m[2];
        more = m[3] == "B";
        size = more ? 1.6 : 1.0;
      } else if (std::regex_search(line, m, section)) {
        kind = m[2] == "立面灯" ? "ELLAMP" : "ELTREE";
        more = m[3] != "01";
        size = 0.0002;
      }
      if (kind.empty() || !done.insert(m[1]).second) continue;
      Symbol symbol = drawKind(kind, size, more);
      if (m[2] == "立面灯" || m[2] == "立面树") {
        // The section inserts these with separate X and Y scales, which a circle cannot follow: their round
        // parts are drawn as closed polylines that stretch with the block.
        for (const auto& [centre, radius] : symbol.circles)
          symbol.line(circlePoints(centre, radius), symbol.circleColour);
        symbol.circles.clear();
      }
      std::string why = writeDrawing(symbol, folder / (m[1].str() + ".DWG"));
      if (why.empty()) why = writeSlide(symbol, folder / (m[1].str() + ".SLD"));
      if (!why.empty()) {
        std::fprintf(stderr, "korvel_library_drawings: %s: %s\n", m[1].str().c_str(), why.c_str());
        return 1;
      }
    }
  }
  return 0;
}
