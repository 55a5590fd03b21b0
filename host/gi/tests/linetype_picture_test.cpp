// A drawing's linetypes in its picture and its slides: each line drawn in the
// dashes, gaps and dots of its linetype (its own, its layer's when by layer,
// continuous when by block outside a block), scaled by LTSCALE and by its
// own linetype scale; a polyline's pattern starts again at each vertex unless
// its linetype generation is on.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "db/blockref.h"
#include "db/blocktable.h"
#include "db/circle.h"
#include "db/database.h"
#include "db/layer.h"
#include "db/line.h"
#include "db/linetype.h"
#include "db/open.h"
#include "db/polyline.h"
#include "db/polyline2d.h"
#include "gi/dash_pattern.h"
#include "gi/drawing_slide.h"
#include "gi/drawing_svg.h"
#include "gi/picture.h"
#include "gi/picture_dashes.h"

namespace {

using Pattern = std::vector<double>;
const Pattern kDashed = {0.5, -0.25};
const Pattern kCenter = {1.25, -0.25, 0.25, -0.25};

// A drawing holding the linetypes DASHED and CENTER, and a layer 中心线 drawn in CENTER.
struct Drawing {
  AcDbDatabase db;
  AcDbObjectId dashed = addLinetype(L"DASHED", kDashed);
  AcDbObjectId center = addLinetype(L"CENTER", kCenter);
  AcDbObjectId centreLayer = addLayer(L"中心线", center);

  AcDbObjectId addLinetype(const wchar_t* name, const Pattern& dashes) {
    AcDbLinetypeTable* table = nullptr;
    EXPECT_EQ(db.getLinetypeTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbLinetypeTableRecord();
    record->setName(name);
    record->setNumDashes(static_cast<int>(dashes.size()));
    for (size_t i = 0; i < dashes.size(); ++i) record->setDashLengthAt(static_cast<int>(i), dashes[i]);
    record->setPatternLength(gi::patternLength(dashes));
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, record), Acad::eOk);
    record->close();
    table->close();
    return id;
  }

  AcDbObjectId addLayer(const wchar_t* name, AcDbObjectId linetype) {
    AcDbLayerTable* layers = nullptr;
    EXPECT_EQ(db.getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
    auto* layer = new AcDbLayerTableRecord();
    layer->setName(name);
    layer->setLinetypeObjectId(linetype);
    AcDbObjectId id;
    EXPECT_EQ(layers->add(id, layer), Acad::eOk);
    layer->close();
    layers->close();
    return id;
  }

  void append(AcDbEntity* entity, AcDbObjectId owner = AcDbObjectId()) {
    AcDbObjectPointer<AcDbBlockTableRecord> space(owner.isNull() ? db.modelSpaceId() : owner, AcDb::kForWrite);
    ASSERT_EQ(space->appendAcDbEntity(entity), Acad::eOk);
    entity->close();
  }

  AcDbObjectId addBlock(const wchar_t* name) {
    AcDbBlockTable* blocks = nullptr;
    EXPECT_EQ(db.getBlockTable(blocks, AcDb::kForWrite), Acad::eOk);
    auto* block = new AcDbBlockTableRecord();
    block->setName(name);
    AcDbObjectId id;
    EXPECT_EQ(blocks->add(id, block), Acad::eOk);
    block->close();
    blocks->close();
    return id;
  }
};

AcDbPolyline* squareOutline(bool plinegen) {
  auto* outline = new AcDbPolyline();
  const AcGePoint2d corners[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  for (unsigned int i = 0; i < 4; ++i) outline->addVertexAt(i, corners[i]);
  outline->setPlinegen(plinegen);
  return outline;
}

AcDb2dPolyline* heavyCorner(bool plinegen) {
  AcGePoint3dArray corners;
  for (const AcGePoint3d& p : {AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), AcGePoint3d(10, 10, 0)}) corners.append(p);
  auto* outline = new AcDb2dPolyline(AcDb::k2dSimplePoly, corners);
  outline->setLinetypeGeneration(plinegen);
  return outline;
}

Pattern scaled(const Pattern& pattern, double factor) {
  Pattern out;
  for (double length : pattern) out.push_back(length * factor);
  return out;
}

// Along a stroke drawn in its dashes: the length of its first gap, of the dash after it, of the next gap, ... (gaps
// as the straight distance across them).
std::vector<double> marksAfterTheFirstDash(const gi::PictureShape& stroke) {
  const gi::PictureDashes dashes({stroke}, 1e3);
  const auto pieces = dashes.pieces(stroke);
  std::vector<double> marks;
  for (size_t i = 1; i < pieces.size(); ++i) {
    marks.push_back(pieces[i - 1].back().distanceTo(pieces[i].front()));
    marks.push_back(gi::runLength(pieces[i]));
  }
  return marks;
}

TEST(LinetypePicture, LinesAreDrawnInTheirLinetypesDashes) {
  const struct {
    const char* what;
    std::function<void(Drawing&)> draw;
    std::vector<Pattern> strokes;  // each stroke's pattern, in drawing units
    std::vector<double> marks;     // the first stroke's first marks after its first dash
  } cases[] = {
      {"a DASHED line at LTSCALE 2 and a scale of its own of 1.5",
       [](Drawing& d) {
         d.db.setLtscale(2.0);
         auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(20, 0, 0));
         line->setLinetype(d.dashed);
         line->setLinetypeScale(1.5);
         d.append(line);
       },
       {scaled(kDashed, 3.0)},
       {0.75, 1.5, 0.75, 1.5}},
      {"a circle on a CENTER layer at LTSCALE 2",
       [](Drawing& d) {
         d.db.setLtscale(2.0);
         auto* circle = new AcDbCircle(AcGePoint3d(5, 5, 0), AcGeVector3d::kZAxis, 30.0);
         circle->setLayer(d.centreLayer);
         d.append(circle);
       },
       {scaled(kCenter, 2.0)},
       {0.5, 0.5, 0.5, 2.5, 0.5, 0.5}},
      {"a polyline whose linetype generation is off: the pattern starts again at each vertex",
       [](Drawing& d) {
         AcDbPolyline* outline = squareOutline(false);
         outline->setLinetype(d.dashed);
         d.append(outline);
       },
       {kDashed, kDashed, kDashed},
       {0.25, 0.5, 0.25}},
      {"a polyline whose linetype generation is on: one pattern through its vertices",
       [](Drawing& d) {
         AcDbPolyline* outline = squareOutline(true);
         outline->setLinetype(d.dashed);
         d.append(outline);
       },
       {kDashed},
       {0.25, 0.5, 0.25}},
      {"a heavy polyline whose linetype generation is off",
       [](Drawing& d) {
         AcDb2dPolyline* outline = heavyCorner(false);
         outline->setLinetype(d.center);
         d.append(outline);
       },
       {kCenter, kCenter},
       {0.25, 0.25, 0.25, 1.25}},
      {"a heavy polyline whose linetype generation is on",
       [](Drawing& d) {
         AcDb2dPolyline* outline = heavyCorner(true);
         outline->setLinetype(d.center);
         d.append(outline);
       },
       {kCenter},
       {0.25, 0.25, 0.25, 1.25}},
      {"a line by block outside any block: continuous",
       [](Drawing& d) {
         auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(20, 0, 0));
         line->setLinetype(d.db.byBlockLinetype());
         line->setLayer(d.centreLayer);
         d.append(line);
       },
       {Pattern{}},
       {}},
      {"in a DASHED reference: a line by block, one of CENTER, one by layer on layer 0",
       [](Drawing& d) {
         const AcDbObjectId block = d.addBlock(L"边界");
         for (const AcDbObjectId linetype : {d.db.byBlockLinetype(), d.center, d.db.byLayerLinetype()}) {
           auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(20, 0, 0));
           line->setLinetype(linetype);
           d.append(line, block);
         }
         auto* reference = new AcDbBlockReference(AcGePoint3d(0, 0, 0), block);
         reference->setLinetype(d.dashed);
         d.append(reference);
       },
       {kDashed, kCenter, {}},
       {0.25, 0.5, 0.25}},
      {"in a reference scaled 2 on the CENTER layer: a line by block, the pattern scaled with the block",
       [](Drawing& d) {
         const AcDbObjectId block = d.addBlock(L"中线");
         auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(20, 0, 0));
         line->setLinetype(d.db.byBlockLinetype());
         d.append(line, block);
         auto* reference = new AcDbBlockReference(AcGePoint3d(0, 0, 0), block);
         EXPECT_EQ(reference->setScaleFactors(AcGeScale3d(2, 2, 1)), Acad::eOk);
         reference->setLayer(d.centreLayer);
         d.append(reference);
       },
       {scaled(kCenter, 2.0)},
       {0.5, 0.5, 0.5, 2.5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Drawing drawing;
    c.draw(drawing);
    const gi::Picture picture = gi::drawingPicture(drawing.db);
    std::vector<Pattern> strokes;
    for (const gi::PictureShape& s : picture.shapes()) strokes.push_back(s.dashes);
    EXPECT_EQ(strokes.size(), c.strokes.size());
    for (size_t i = 0; i < strokes.size() && i < c.strokes.size(); ++i) {
      EXPECT_EQ(strokes[i].size(), c.strokes[i].size()) << i;
      for (size_t k = 0; k < strokes[i].size() && k < c.strokes[i].size(); ++k)
        EXPECT_NEAR(strokes[i][k], c.strokes[i][k], 1e-12) << i << " " << k;
    }
    if (picture.isEmpty()) continue;
    const std::vector<double> marks = marksAfterTheFirstDash(picture.shapes().front());
    EXPECT_GE(marks.size(), c.marks.size());
    for (size_t k = 0; k < c.marks.size() && k < marks.size(); ++k) EXPECT_NEAR(marks[k], c.marks[k], 5e-3) << k;
  }
}

// A DASHED line 10.3 long: its picture draws its seven dashes as one path, the ends 1.15 long, and its slide draws
// them as seven vectors; a picture of it too small for its pattern draws it whole.
TEST(LinetypePicture, PicturesAndSlidesDrawTheDashes) {
  Drawing d;
  d.db.setLtscale(2.0);
  auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10.3, 0, 0));
  line->setLinetype(d.dashed);
  d.append(line);

  // 1030 pixels over the line's 10.3 units, from 16 pixels in: the first dash ends 115 pixels along it.
  gi::PictureScale scale;
  scale.pixels = 1030.0;
  const std::string svg = gi::drawingPicture(d.db, scale).toSvg();
  std::smatch path;
  ASSERT_TRUE(std::regex_search(svg, path, std::regex("<path [^>]*stroke-linecap=\"round\" d=\"([^\"]*)\"")));
  const std::string steps = path[1];
  EXPECT_EQ(std::regex_replace(steps, std::regex("[^M]"), ""), "MMMMMMM");
  EXPECT_EQ(steps.substr(0, 32), "M16.000,16.000 L131.000,16.000 M");
  EXPECT_EQ(svg.find("<polyline"), std::string::npos) << svg;
  scale.pixels = 6.0;
  EXPECT_NE(gi::drawingPicture(d.db, scale).toSvg().find("<polyline"), std::string::npos);

  const gi::Slide slide = gi::drawingSlide(d.db, {0, -1}, {10.3, 1}, 1031, 201);
  EXPECT_EQ(slide.records.size(), 7u);
}

// A linetype's dots are drawn at least a pixel wide, as wide as the pen where it is wider (a round cap as wide as
// the pen draws each), and its dashes the pen's width: a line 10 long in DASHDOT (0.5, -0.25, 0, -0.25), drawn 1024
// pixels wide.
TEST(LinetypePicture, DotsAreAtLeastAPixelWide) {
  const struct {
    const char* what;
    AcDb::LineWeight weight;
    const char* dashes;
    const char* dots;
  } cases[] = {
      {"a hairline", AcDb::kLnWtByLwDefault, "0.250", "1.000"},
      {"a pen 2.11 pixels wide", AcDb::kLnWt211, "2.110", "2.110"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Drawing d;
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    line->setLinetype(d.addLinetype(L"DASHDOT", {0.5, -0.25, 0, -0.25}));
    line->setLineWeight(c.weight);
    d.append(line);
    const std::string svg = gi::drawingPicture(d.db).toSvg();
    const std::regex element("<path [^>]*stroke-width=\"([^\"]*)\"[^>]*d=\"([^\"]*)\"");
    std::vector<std::string> dashes, dots;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), element); it != std::sregex_iterator(); ++it)
      ((*it)[2].str().find("l0,0") == std::string::npos ? dashes : dots).push_back((*it)[1]);
    EXPECT_EQ(dashes, std::vector<std::string>{c.dashes});
    EXPECT_EQ(dots, std::vector<std::string>{c.dots});
  }
}

}  // namespace
