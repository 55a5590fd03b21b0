// What each kind of entity draws in the picture, where it places it: read
// from a drawing file, in model space and in a block "KIND" referenced at
// (100, 50) at scale 1 and at scale 2, each picture holds the same shapes in
// the same order, placed as the reference places them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "db/extents.h"
#include "dxf/tests/nested_blocks_dxf.h"
#include "ge/extents2d.h"
#include "gi/drawing_svg.h"
#include "gi/picture.h"

namespace {

using nested_dxf::block;
using nested_dxf::pairs;
using Kind = gi::PictureShape::Kind;

// A shape the picture must hold, in the block's coordinates: a stroke or a
// fill through its points; a text (its words, where its baseline begins,
// its height, its direction, its width factor, whether it is a mirror
// image, its slant, its tracking and the lines over, under and through it);
// a ray or an unbounded
// line from points[0] through points[1]; in its colour, where one is given;
// a stroke as wide as a polyline's own width (0: a pen's).
struct Shape {
  Kind kind;
  std::vector<AcGePoint2d> points;
  std::wstring text = {};
  double height = 0.0;
  std::string rgb = {};
  double width = 0.0;
  bool curve = false;  // a stroke fitted through the points, drawn in more points than they are
  double rotation = 0.0;
  double widthFactor = 1.0;
  bool mirrored = false;
  double oblique = 0.0;
  bool overline = false;
  bool underline = false;
  bool strikethrough = false;
  double tracking = 1.0;
  bool background = false;  // a fill in the picture's background colour
  std::vector<double> dashes = {};  // of a stroke in a linetype, at scale 1
};

struct Row {
  const char* what;
  std::string entity;      // the entity's groups, from its 0 group
  std::string blocks;      // the blocks it draws, besides KIND
  std::string tables;      // the TABLES section's tables, when it needs its blocks' records
  std::vector<Shape> shapes;
  std::string objects = {};  // the OBJECTS section's objects, when it needs its styles or the drawing's settings
};

std::string drawingOf(const Row& row, const std::string& entities) {
  std::string text;
  if (!row.tables.empty()) text += pairs({{0, "SECTION"}, {2, "TABLES"}}) + row.tables + pairs({{0, "ENDSEC"}});
  text += pairs({{0, "SECTION"}, {2, "BLOCKS"}}) + row.blocks + block("KIND", row.entity) + pairs({{0, "ENDSEC"}});
  text += pairs({{0, "SECTION"}, {2, "ENTITIES"}}) + entities + pairs({{0, "ENDSEC"}});
  if (!row.objects.empty()) text += pairs({{0, "SECTION"}, {2, "OBJECTS"}}) + row.objects + pairs({{0, "ENDSEC"}});
  return text + pairs({{0, "EOF"}});
}

std::string line(double x0, double y0, double x1, double y1) { return nested_dxf::line(x0, y0, x1, y1); }

std::string mtext(const char* contents, double x, double y, double height, int attachment, double width = 0.0,
                  const char* spacing = "1") {
  return pairs({{0, "MTEXT"}, {8, "0"}, {100, "AcDbEntity"}, {100, "AcDbMText"}, {10, std::to_string(x)},
                {20, std::to_string(y)}, {30, "0"}, {40, std::to_string(height)}, {41, std::to_string(width)},
                {71, std::to_string(attachment)}, {1, contents}, {44, spacing}});
}

// The groups that lay a paragraph text in columns, after its own, as files of release 2018 on give them: of the type
// given (1 static, 2 dynamic), `count` columns `width` wide and 1 apart, each `height` high (static) or as high as
// `heights` say (dynamic).
std::string columns(int type, int count, double width, double height, std::initializer_list<double> heights = {}) {
  const std::string w = std::to_string(width), h = std::to_string(height);
  std::string groups = pairs({{46, h}, {101, "Embedded Object"}, {70, "1"}, {10, "1"}, {20, "0"}, {30, "0"}, {11, "0"},
                              {21, "0"}, {31, "0"}, {40, w}, {41, h}, {42, std::to_string(count * (width + 1) - 1)},
                              {43, h}, {71, std::to_string(type)}, {72, std::to_string(count)}, {44, w}, {45, "1"},
                              {73, "0"}, {74, "0"}});
  for (double each : heights) groups += pairs({{46, std::to_string(each)}});
  return groups;
}

// A text of one line at the origin, 2.5 high, as its file writes it, and the words it shows there.
Row textRow(const char* what, const char* written, const wchar_t* shown) {
  return {what,
          pairs({{0, "TEXT"}, {8, "0"}, {100, "AcDbEntity"}, {100, "AcDbText"}, {10, "0"}, {20, "0"}, {30, "0"},
                 {40, "2.5"}, {1, written}}),
          "",
          "",
          {{Kind::kText, {{0, 0}}, shown, 2.5}}};
}

// A TEXT of the given groups after its words and height: group 10 (its
// position) at (500, -300) unless they give it, as writers leave it anywhere
// when the text is laid by its alignment point (11).
std::string text(const char* words, double height, std::initializer_list<std::pair<int, std::string>> groups) {
  std::string out = pairs({{0, "TEXT"}, {8, "0"}, {100, "AcDbEntity"}, {100, "AcDbText"},
                           {40, std::to_string(height)}, {1, words}});
  if (std::none_of(groups.begin(), groups.end(), [](const auto& g) { return g.first == 10; }))
    out += pairs({{10, "500"}, {20, "-300"}, {30, "0"}});
  for (const auto& group : groups) out += pairs({group});
  return out;
}

// What a dimension's block *D1 holds, and what it draws: its line, an arrowhead (a solid) and its text "20"
// centred at the foot on (10, 1).
const std::string kDimensionBlock =
    block("*D1", line(0, 0, 20, 0) +
                     pairs({{0, "SOLID"}, {8, "0"}, {10, "0"}, {20, "0"}, {11, "2.5"}, {21, "0.4"}, {12, "2.5"},
                            {22, "-0.4"}, {13, "2.5"}, {23, "-0.4"}}) +
                     mtext("20", 10, 1, 2.5, 8));
const std::vector<Shape> kDimensionShapes = {
    {Kind::kStroke, {{0, 0}, {20, 0}}},
    {Kind::kFill, {{0, 0}, {2.5, 0.4}, {2.5, -0.4}}},
    {Kind::kText, {{8.5, 1}}, L"20", 2.5},
};

// A dimension's block whose pieces have colours of their own: a red line, a green solid hatch, and an arrowhead and
// a text by block, in the blue of the dimension that draws them.
const std::string kColouredDimensionBlock =
    block("*D2",
          pairs({{0, "LINE"}, {8, "0"}, {62, "1"}, {10, "0"}, {20, "0"}, {11, "20"}, {21, "0"}}) +
              pairs({{0, "SOLID"}, {8, "0"}, {62, "0"}, {10, "0"}, {20, "0"}, {11, "2.5"}, {21, "0.4"}, {12, "2.5"},
                     {22, "-0.4"}, {13, "2.5"}, {23, "-0.4"}}) +
              pairs({{0, "MTEXT"}, {8, "0"}, {62, "0"}, {10, "10"}, {20, "1"}, {40, "2.5"}, {71, "8"}, {1, "20"}}) +
              pairs({{0, "HATCH"}, {100, "AcDbEntity"}, {8, "0"}, {62, "3"}, {100, "AcDbHatch"}, {10, "0"}, {20, "0"},
                     {30, "0"}, {210, "0"}, {220, "0"}, {230, "1"}, {2, "SOLID"}, {70, "1"}, {71, "0"}, {91, "1"},
                     {92, "2"}, {72, "0"}, {73, "1"}, {93, "3"}, {10, "5"}, {20, "2"}, {10, "7"}, {20, "2"},
                     {10, "6"}, {20, "3"}, {97, "0"}, {75, "0"}, {76, "1"}, {98, "0"}}));

// A dimension of the kind that group 70 gives, under the subclass markers of that kind.
std::string dimension(const char* type, int kind, std::initializer_list<const char*> markers) {
  std::string text = pairs({{0, type}, {8, "0"}, {100, "AcDbEntity"}, {100, "AcDbDimension"}, {2, "*D1"},
                            {10, "20"}, {20, "0"}, {30, "0"}, {11, "10"}, {21, "1"}, {31, "0"},
                            {70, std::to_string(32 + kind)}, {3, "Standard"}});
  for (const char* marker : markers) text += pairs({{100, marker}, {13, "0"}, {23, "0"}, {33, "0"}});
  return text;
}

Row dimensionRow(const char* what, std::string entity) { return {what, std::move(entity), kDimensionBlock, "", kDimensionShapes}; }

// A leader's arrowhead 2.5 long at the origin, pointing down (1, 1).
const Shape kLeaderArrow = {Kind::kFill, {{0, 0}, {1.47314, 2.06240}, {2.06240, 1.47314}}};

std::string leader(const std::string& more = "") {
  return pairs({{0, "LEADER"}, {8, "0"}, {100, "AcDbEntity"}, {100, "AcDbLeader"}, {3, "Standard"}}) + more +
         pairs({{72, "0"}, {76, "3"}, {10, "0"}, {20, "0"}, {30, "0"}, {10, "10"}, {20, "10"}, {30, "0"}, {10, "20"},
                {20, "10"}, {30, "0"}});
}

// A leader whose xdata sets the dimension variable of group `code` to `value`.
std::string leaderOverriding(const char* code, const char* value) {
  return leader() + pairs({{1001, "ACAD"}, {1000, "DSTYLE"}, {1002, "{"}, {1070, code}, {1040, value}, {1002, "}"}});
}

// What a leader draws whose arrowhead is 5 long.
const std::vector<Shape> kLeaderOfArrow5 = {{Kind::kStroke, {{0, 0}, {10, 10}, {20, 10}}},
                                            {Kind::kFill, {{0, 0}, {2.94628, 4.12479}, {4.12479, 2.94628}}}};

// How a multileader leads to its content, where it differs from the one of the rows that do not say.
struct Leading {
  std::string doglegLength = "2.5";  // the leader's own; the multileader's is 2.5
  std::string arrowSize = "2.5";     // the context's; the multileader's is 2.5
  std::vector<AcGePoint2d> vertices = {{0, 0}};  // of its leader line, before the leader's last point (10, 5)
  const char* lineType = "1";                    // 1 straight, 2 a spline
  std::string settings = {};                     // further groups of the multileader's settings
};

// A multileader whose one leader line runs from the origin to (10, 5), with a dogleg 2.5 long to its right, its
// arrowhead 2.5 long, holding the given content groups (unless `leading` says otherwise).
std::string multiLeader(const std::string& content, int contentType, const Leading& leading = {}) {
  std::string leaderLine = pairs({{304, "LEADER_LINE{"}});
  for (const AcGePoint2d& p : leading.vertices)
    leaderLine += pairs({{10, std::to_string(p.x)}, {20, std::to_string(p.y)}, {30, "0"}});
  return pairs({{0, "MULTILEADER"}, {8, "0"}, {100, "AcDbEntity"}, {100, "AcDbMLeader"}, {270, "2"},
                {300, "CONTEXT_DATA{"}, {40, "1"}, {10, "0"}, {20, "0"}, {30, "0"}, {41, "2"},
                {140, leading.arrowSize}, {145, "0.5"}}) +
         content +
         pairs({{110, "0"}, {120, "0"}, {130, "0"}, {111, "1"}, {121, "0"}, {131, "0"}, {112, "0"}, {122, "1"},
                {132, "0"}, {297, "0"}, {302, "LEADER{"}, {290, "1"}, {291, "1"}, {10, "10"}, {20, "5"}, {30, "0"},
                {11, "1"}, {21, "0"}, {31, "0"}, {90, "0"}, {40, leading.doglegLength}}) +
         leaderLine +
         pairs({{91, "0"}, {305, "}"}, {271, "0"}, {303, "}"}, {301, "}"}, {170, leading.lineType}, {290, "1"},
                {291, "1"}, {41, "2.5"}, {42, "2.5"}, {172, std::to_string(contentType)}}) +
         leading.settings;
}

// A multileader's text content: its words at (13, 6), attached at their top left, 2 high, the width and line
// spacing factor given.
std::string multiLeaderText(const char* words, const char* width = "0", const char* spacing = "1") {
  return pairs({{290, "1"}, {304, words}, {11, "0"}, {21, "0"}, {31, "1"}, {12, "13"}, {22, "6"}, {32, "0"},
                {13, "1"}, {23, "0"}, {33, "0"}, {42, "0"}, {43, width}, {44, "0"}, {45, spacing}, {170, "1"},
                {171, "1"}, {172, "1"}, {296, "0"}});
}

// A multileader of neither text nor block.
const std::string kNoContent = pairs({{290, "0"}, {296, "0"}});

// The block TREE, a line from (-1, 0) to (1, 0), and its record, for a multileader of a block to show.
const std::string kTreeBlock = pairs({{0, "BLOCK"}, {330, "1F"}, {2, "TREE"}, {70, "0"}, {10, "0"}, {20, "0"},
                                      {30, "0"}}) +
                               line(-1, 0, 1, 0) + pairs({{0, "ENDBLK"}});
const std::string kTreeRecord =
    pairs({{0, "TABLE"}, {2, "BLOCK_RECORD"}, {70, "1"}, {0, "BLOCK_RECORD"}, {5, "1F"},
           {100, "AcDbSymbolTableRecord"}, {100, "AcDbBlockTableRecord"}, {2, "TREE"}, {0, "ENDTAB"}});

// The multileader's TREE at (20, 5), scaled 2 and turned by the given angle.
std::string multiLeaderBlock(const char* rotation) {
  return pairs({{290, "0"}, {296, "1"}, {341, "1F"}, {14, "0"}, {24, "0"}, {34, "1"}, {15, "20"}, {25, "5"},
                {35, "0"}, {16, "2"}, {26, "2"}, {36, "1"}, {46, rotation}});
}

const std::vector<Shape> kMultiLeaderLines = {
    {Kind::kStroke, {{0, 0}, {10, 5}}},
    {Kind::kFill, {{0, 0}, {2.04973, 1.49071}, {2.42241, 0.74535}}},
    {Kind::kStroke, {{10, 5}, {12.5, 5}}},
};

std::vector<Shape> withLines(std::vector<Shape> content) {
  std::vector<Shape> shapes = kMultiLeaderLines;
  shapes.insert(shapes.end(), content.begin(), content.end());
  return shapes;
}

// A heavy polyline with the given groups (its flags, its default widths) through vertices that give no widths of
// their own but the first, which gives `firstVertex`'s groups.
std::string heavyPolyline(const std::string& groups, std::initializer_list<AcGePoint2d> vertices,
                          const std::string& firstVertex = "") {
  std::string text = pairs({{0, "POLYLINE"}, {8, "0"}, {100, "AcDbEntity"}, {100, "AcDb2dPolyline"}, {66, "1"},
                            {10, "0"}, {20, "0"}, {30, "0"}}) +
                     groups;
  for (const AcGePoint2d& p : vertices)
    text += pairs({{0, "VERTEX"}, {8, "0"}, {100, "AcDbEntity"}, {100, "AcDbVertex"}, {100, "AcDb2dVertex"},
                   {10, std::to_string(p.x)}, {20, std::to_string(p.y)}, {30, "0"}}) +
            (&p == vertices.begin() ? firstVertex : "");
  return text + pairs({{0, "SEQEND"}, {8, "0"}});
}

const std::string kNormalDown = pairs({{210, "0"}, {220, "0"}, {230, "-1"}});

// A wipeout whose image, a pixel 10 wide and 5 high, stands at the origin, its clip boundary given in its pixel's
// coordinates, y counted down from the top, and the drawing's settings of it (its named-object dictionary).
std::string wipeout(std::initializer_list<AcGePoint2d> boundary) {
  std::string text = pairs({{0, "WIPEOUT"}, {8, "0"}, {100, "AcDbEntity"}, {100, "AcDbWipeout"}, {90, "0"}, {10, "0"},
                            {20, "0"}, {30, "0"}, {11, "10"}, {21, "0"}, {31, "0"}, {12, "0"}, {22, "5"}, {32, "0"},
                            {13, "1"}, {23, "1"}, {70, "7"}, {280, "1"}, {71, boundary.size() == 2 ? "1" : "2"},
                            {91, std::to_string(boundary.size())}});
  for (const AcGePoint2d& p : boundary) text += pairs({{14, std::to_string(p.x)}, {24, std::to_string(p.y)}});
  return text;
}
std::string wipeoutFrames(const char* shown) {
  return pairs({{0, "DICTIONARY"}, {5, "C"}, {330, "0"}, {100, "AcDbDictionary"}, {3, "ACAD_WIPEOUT_VARS"},
                {350, "80"}, {0, "WIPEOUTVARIABLES"}, {5, "80"}, {330, "C"}, {100, "AcDbWipeoutVariables"},
                {70, shown}});
}

// A multiline style MLS of two elements, offset 1 in red and -1 in blue, the first in the given linetype, of the
// given flags and fill colour, in the drawing's ACAD_MLINESTYLE dictionary.
std::string mlineStyle(const char* flags, const char* fill = "256", const char* linetype = "BYLAYER") {
  return pairs({{0, "DICTIONARY"}, {5, "C"}, {330, "0"}, {100, "AcDbDictionary"}, {3, "ACAD_MLINESTYLE"}, {350, "D"},
                {0, "DICTIONARY"}, {5, "D"}, {330, "C"}, {100, "AcDbDictionary"}, {3, "MLS"}, {350, "E"},
                {0, "MLINESTYLE"}, {5, "E"}, {330, "D"}, {100, "AcDbMlineStyle"}, {2, "MLS"}, {70, flags}, {3, ""},
                {62, fill}, {51, "90"}, {52, "90"}, {71, "2"}, {49, "1"}, {62, "1"}, {6, linetype}, {49, "-1"},
                {62, "5"}, {6, "BYLAYER"}});
}

// The linetype DASHED: dashes 0.5 long, gaps 0.25.
const std::string kDashedLinetype =
    pairs({{0, "TABLE"}, {2, "LTYPE"}, {70, "1"}, {0, "LTYPE"}, {100, "AcDbSymbolTableRecord"},
           {100, "AcDbLinetypeTableRecord"}, {2, "DASHED"}, {70, "0"}, {3, ""}, {72, "65"}, {73, "2"}, {40, "0.75"},
           {49, "0.5"}, {74, "0"}, {49, "-0.25"}, {74, "0"}, {0, "ENDTAB"}});

// A multiline of style MLS through (0, 0), (20, 0) and (20, 10), square across at its ends and halfway round its
// bend, its elements 1 away on either side; `gap` the further parameters of its second element along its first
// segment (where a gap in it starts and ends).
std::string mline(std::initializer_list<const char*> gap = {}) {
  const auto vertex = [](const char* x, const char* y, const char* dx, const char* dy, const char* mx, const char* my,
                         const char* offset, std::initializer_list<const char*> more = {}) {
    std::string text = pairs({{11, x}, {21, y}, {31, "0"}, {12, dx}, {22, dy}, {32, "0"}, {13, mx}, {23, my},
                              {33, "0"}, {74, "2"}, {41, offset}, {41, "0"}, {75, "0"},
                              {74, std::to_string(2 + more.size())}, {41, "-" + std::string(offset)}, {41, "0"}});
    for (const char* value : more) text += pairs({{41, value}});
    return text + pairs({{75, "0"}});
  };
  return pairs({{0, "MLINE"}, {8, "0"}, {100, "AcDbEntity"}, {100, "AcDbMline"}, {2, "MLS"}, {340, "E"}, {40, "1"},
                {70, "1"}, {71, "1"}, {72, "3"}, {73, "2"}, {10, "0"}, {20, "0"}, {30, "0"}, {210, "0"}, {220, "0"},
                {230, "1"}}) +
         vertex("0", "0", "1", "0", "0", "1", "1", gap) +
         vertex("20", "0", "0", "1", "-0.70710678118654757", "0.70710678118654757", "1.4142135623730951") +
         vertex("20", "10", "0", "1", "-1", "0", "1");
}

// A mesh POLYLINE of the given flags and size groups, its VERTEX records each of the given flags, those of a face
// naming its corners (groups 71 to 74).
struct MeshVertex {
  AcGePoint2d at;
  std::initializer_list<int> corners = {};
  int colour = 256;
};
std::string mesh(const std::string& head, int vertexFlags, std::initializer_list<MeshVertex> vertices) {
  std::string text = pairs({{0, "POLYLINE"}, {8, "0"}, {100, "AcDbEntity"}, {66, "1"}, {10, "0"}, {20, "0"},
                            {30, "0"}}) +
                     head;
  for (const MeshVertex& v : vertices) {
    const bool face = v.corners.size() > 0;
    text += pairs({{0, "VERTEX"}, {8, "0"}, {62, std::to_string(v.colour)}, {10, std::to_string(v.at.x)},
                   {20, std::to_string(v.at.y)}, {30, "0"}, {70, face ? "128" : std::to_string(vertexFlags)}});
    int code = 71;
    for (int corner : v.corners) text += pairs({{code++, std::to_string(corner)}});
  }
  return text + pairs({{0, "SEQEND"}, {8, "0"}});
}

std::vector<Row> rows() {
  return {
      {"a paragraph text broken at its width, its codes not drawn",
       mtext("{\\fArial|b1;Plant} trees here\\P\\C1;广场", 10, 20, 2, 1, 10),
       "",
       "",
       {{Kind::kText, {{10, 18}}, L"Plant", 2},
        {Kind::kText, {{10, 14.66667}}, L"trees", 2},
        {Kind::kText, {{10, 11.33333}}, L"here", 2},
        {Kind::kText, {{10, 8}}, L"广场", 2}}},
      {"a paragraph text attached at its middle centre", mtext("AB\\P道路", 0, 0, 2, 5), "", "",
       {{Kind::kText, {{-1.2, 0.66667}}, L"AB", 2}, {Kind::kText, {{-2, -2.66667}}, L"道路", 2}}},
      // Characters 0.6 wide (CJK ones 1) and lines 2.5 apart: at the width of 4, a stack apart from the letter
      // before it, a dimension's \X breaking the line, words joined by \~ kept on one line wider than the width,
      // and CJK characters broken where the width ends; at 5.4, a line exactly that wide kept whole.
      {"paragraph texts broken at their widths, their lines spaced 1.5 times",
       mtext("A\\S1#2;\\XABC\\~DEF 甲乙丙丁戊", 0, 0, 1, 1, 4, "1.5") +
           mtext("ABCD EFGH IJ", 10, 0, 1, 1, 5.4, "1.5"),
       "",
       "",
       {{Kind::kText, {{0, -1}}, L"A 1/2", 1},
        {Kind::kText, {{0, -3.5}}, L"ABC DEF", 1},
        {Kind::kText, {{0, -6}}, L"甲乙丙丁", 1},
        {Kind::kText, {{0, -8.5}}, L"戊", 1},
        {Kind::kText, {{10, -1}}, L"ABCD EFGH", 1},
        {Kind::kText, {{10, -3.5}}, L"IJ", 1}}},
      {"a paragraph text's control codes, stacks and a code left unclosed",
       mtext("%%c70 1\\S1#2;\\P75\\S0^ -0.05;\\P\\S1/2 inch\\PSecond", 0, 0, 2, 1), "", "",
       {{Kind::kText, {{0, -2}}, L"\u230070 1 1/2", 2},
        {Kind::kText, {{0, -5.33333}}, L"75 0 -0.05", 2},
        {Kind::kText, {{0, -8.66667}}, L"1/2 inch", 2},
        {Kind::kText, {{0, -12}}, L"Second", 2}}},
      {"a paragraph text's inline colour from where it is given", mtext("AB\\C1;CD", 0, 0, 2, 1), "", "",
       {{Kind::kText, {{0, -2}}, L"AB", 2, "#ffffff"}, {Kind::kText, {{2.4, -2}}, L"CD", 2, "#ff0000"}}},
      {"a paragraph text's inline height three times its own, its line as tall", mtext("A\\H3x;B", 0, 0, 2, 1), "",
       "", {{Kind::kText, {{0, -6}}, L"A", 2}, {Kind::kText, {{1.2, -6}}, L"B", 6}}},
      {"a headline's height and colour kept over its paragraph, the next line its own pitch below it",
       mtext("{\\H1.4x;\\C1;Title}\\PBody", 0, 0, 2, 1), "", "",
       {{Kind::kText, {{0, -2.8}}, L"Title", 2.8, "#ff0000"}, {Kind::kText, {{0, -6.13333}}, L"Body", 2, "#ffffff"}}},
      {"a paragraph text's inline width factors", mtext("\\W2;AB\\W0.5;CD", 0, 0, 2, 1), "", "",
       {{.kind = Kind::kText, .points = {{0, -2}}, .text = L"AB", .height = 2, .widthFactor = 2},
        {.kind = Kind::kText, .points = {{4.8, -2}}, .text = L"CD", .height = 2, .widthFactor = 0.5}}},
      {"a paragraph text's lines under, over and through its words, and a slant and a tracking that widens its places",
       mtext("\\LUn\\l\\ODer\\o\\KLine\\k\\Q15;\\T2;Slant", 0, 0, 2, 1), "", "",
       {{.kind = Kind::kText, .points = {{0, -2}}, .text = L"Un", .height = 2, .underline = true},
        {.kind = Kind::kText, .points = {{2.4, -2}}, .text = L"Der", .height = 2, .overline = true},
        {.kind = Kind::kText, .points = {{6, -2}}, .text = L"Line", .height = 2, .strikethrough = true},
        {.kind = Kind::kText, .points = {{10.8, -2}}, .text = L"Slant", .height = 2, .oblique = M_PI / 12,
         .tracking = 2}}},
      {"a colour without its \";\": the words after it show, in it and after its group",
       mtext("Lorem {\\C1invidunt} sed", 0, 0, 2, 1), "", "",
       {{Kind::kText, {{0, -2}}, L"Lorem ", 2, "#ffffff"}, {Kind::kText, {{7.2, -2}}, L"invidunt", 2, "#ff0000"},
        {Kind::kText, {{16.8, -2}}, L" sed", 2, "#ffffff"}}},
      // Lines 2 high and 3.33 apart, in columns 3 wide and 1 apart: a line whose foot passes the column's height
      // of 5 and the line after a column break begin the next column; the last column takes what is left.
      {"a paragraph text in three static columns, with a column break",
       mtext("AB CD\\NEF GH IJ", 0, 0, 2, 1, 3) + columns(1, 3, 3, 5), "", "",
       {{Kind::kText, {{0, -2}}, L"AB", 2},
        {Kind::kText, {{4, -2}}, L"CD", 2},
        {Kind::kText, {{8, -2}}, L"EF", 2},
        {Kind::kText, {{8, -5.33333}}, L"GH", 2},
        {Kind::kText, {{8, -8.66667}}, L"IJ", 2}}},
      {"a paragraph text in dynamic columns of their own heights, the last of no limit",
       mtext("AB CD EF", 0, 0, 2, 1, 3) + columns(2, 2, 3, 0, {2, 0}), "", "",
       {{Kind::kText, {{0, -2}}, L"AB", 2}, {Kind::kText, {{4, -2}}, L"CD", 2},
        {Kind::kText, {{4, -5.33333}}, L"EF", 2}}},
      {"a paragraph text centred on its columns, each line centred in its column",
       mtext("AB\\NCDEF", 0, 0, 2, 2, 5) + columns(1, 2, 5, 10), "", "",
       {{Kind::kText, {{-4.2, -2}}, L"AB", 2}, {Kind::kText, {{0.6, -2}}, L"CDEF", 2}}},
      {"a paragraph text's background fill in its true colour, its box the margin larger all round",
       mtext("AB", 0, 0, 2, 1) + pairs({{90, "1"}, {63, "3"}, {421, "16744448"}, {45, "1.5"}}), "", "",
       {{Kind::kFill, {{-1, 1}, {-1, -3}, {3.4, -3}, {3.4, 1}}, {}, 0.0, "#ff8000"},
        {Kind::kText, {{0, -2}}, L"AB", 2, "#ffffff"}}},
      {"a paragraph text's background fill in the window's colour, across the text's width",
       mtext("AB", 0, 0, 2, 2, 10) + pairs({{90, "3"}, {63, "3"}, {45, "1"}}), "", "",
       {{.kind = Kind::kFill, .points = {{-5, 0}, {-5, -2}, {5, -2}, {5, 0}}, .background = true},
        {Kind::kText, {{-1.2, -2}}, L"AB", 2, "#ffffff"}}},
      {"a background fill in each column, a text of static columns in its xdata",
       mtext("AB\\NCD", 0, 0, 2, 1, 9) + pairs({{90, "1"}, {63, "1"}, {45, "1"}, {1001, "ACAD"},
                                                 {1000, "ACAD_MTEXT_COLUMN_INFO_BEGIN"}, {1070, "75"}, {1070, "1"},
                                                 {1070, "76"}, {1070, "2"}, {1070, "48"}, {1040, "3"},
                                                 {1070, "49"}, {1040, "1"}, {1000, "ACAD_MTEXT_COLUMN_INFO_END"},
                                                 {1000, "ACAD_MTEXT_DEFINED_HEIGHT_BEGIN"}, {1070, "46"},
                                                 {1040, "5"}, {1000, "ACAD_MTEXT_DEFINED_HEIGHT_END"}}),
       "", "",
       {{Kind::kFill, {{0, 0}, {0, -2}, {3, -2}, {3, 0}}, {}, 0.0, "#ff0000"},
        {Kind::kFill, {{4, 0}, {4, -2}, {7, -2}, {7, 0}}, {}, 0.0, "#ff0000"},
        {Kind::kText, {{0, -2}}, L"AB", 2},
        {Kind::kText, {{4, -2}}, L"CD", 2}}},
      textRow("a text's diameter sign", "%%c70", L"\u230070"),
      textRow("a text's degree sign", "45%%d", L"45\u00B0"),
      textRow("a text's plus-minus sign", "31.83%%p0.1", L"31.83\u00B10.1"),
      textRow("a text's per cent sign", "35.00%%%", L"35.00%"),
      textRow("a text's characters by number", "%%1292.0000 90%%127 %%065", L"\u23002.0000 90\u00B0 A"),
      {"a text's switches of lines under and over it, each stretch drawn with the lines switched on along it",
       text("%%u道路%%u %%O宽度", 2.5, {{10, "0"}, {20, "0"}}), "", "",
       {{.kind = Kind::kText, .points = {{0, 0}}, .text = L"道路", .height = 2.5, .underline = true},
        {Kind::kText, {{5, 0}}, L" ", 2.5},
        {.kind = Kind::kText, .points = {{6.5, 0}}, .text = L"宽度", .height = 2.5, .overline = true}}},
      {"a text slanted 30 degrees by its own oblique angle", text("!", 2, {{10, "0"}, {20, "0"}, {51, "30"}}), "",
       "", {{.kind = Kind::kText, .points = {{0, 0}}, .text = L"!", .height = 2, .oblique = M_PI / 6}}},
      {"a text giving no oblique angle, slanted 20 degrees as its style is",
       text("!", 2, {{10, "0"}, {20, "0"}, {7, "SLANT"}}), "",
       pairs({{0, "TABLE"}, {2, "STYLE"}, {70, "1"}, {0, "STYLE"}, {100, "AcDbSymbolTableRecord"},
              {100, "AcDbTextStyleTableRecord"}, {2, "SLANT"}, {70, "0"}, {40, "0"}, {41, "1"}, {50, "20"},
              {71, "0"}, {42, "2.5"}, {3, "txt"}, {0, "ENDTAB"}}),
       {{.kind = Kind::kText, .points = {{0, 0}}, .text = L"!", .height = 2, .oblique = M_PI / 9}}},
      {"a paragraph text of extrusion -Z without a direction, reading along +X upside down from its top left",
       mtext("AB", 10, 20, 2, 1) + kNormalDown, "", "",
       {{.kind = Kind::kText, .points = {{10, 22}}, .text = L"AB", .height = 2, .mirrored = true}}},
      {"a paragraph text of extrusion -Z turned 30 degrees about its normal by its rotation",
       mtext("AB", 10, 20, 2, 7) + pairs({{50, "30"}}) + kNormalDown, "", "",
       {{.kind = Kind::kText, .points = {{10, 20}}, .text = L"AB", .height = 2, .rotation = -M_PI / 6,
         .mirrored = true}}},
      {"a text centred on its middle by its alignment point",
       text("MC", 2, {{72, "1"}, {11, "15"}, {21, "15"}, {31, "0"}, {100, "AcDbText"}, {73, "2"}}), "", "",
       {{Kind::kText, {{13.8, 14}}, L"MC", 2}}},
      {"a text aligned right by its alignment point", text("RIGHT", 2, {{72, "2"}, {11, "100"}, {21, "15"}}), "",
       "", {{Kind::kText, {{94, 15}}, L"RIGHT", 2}}},
      {"a text aligned between its two points, as tall as their distance makes it",
       text("ALIGNED", 2, {{10, "-40"}, {20, "-45"}, {72, "3"}, {11, "0"}, {21, "-25"}}), "", "",
       {{.kind = Kind::kText, .points = {{-40, -45}}, .text = L"ALIGNED", .height = 10.64794,
         .rotation = std::atan2(20, 40)}}},
      {"a text fitted between its two points at its height",
       text("FIT", 2, {{10, "20"}, {20, "-45"}, {72, "5"}, {11, "80"}, {21, "-45"}}), "", "",
       {{.kind = Kind::kText, .points = {{20, -45}}, .text = L"FIT", .height = 2, .widthFactor = 60 / 3.6}}},
      {"a text centred on its middle (72 = 4) by its alignment point",
       text("MID", 2, {{72, "4"}, {11, "0"}, {21, "0"}}), "", "", {{Kind::kText, {{-1.8, -1}}, L"MID", 2}}},
      {"a text backwards, a mirror image read from right to left",
       text("BACK", 2, {{10, "0"}, {20, "0"}, {71, "2"}}), "", "",
       {{.kind = Kind::kText, .points = {{0, 0}}, .text = L"BACK", .height = 2, .rotation = M_PI, .mirrored = true}}},
      {"a text upside down, a mirror image below its baseline",
       text("UPSIDE", 2, {{10, "0"}, {20, "0"}, {71, "4"}}), "", "",
       {{.kind = Kind::kText, .points = {{0, 0}}, .text = L"UPSIDE", .height = 2, .mirrored = true}}},
      {"a text backwards and upside down, turned half round about its alignment point",
       text("BU", 2, {{72, "1"}, {11, "0"}, {21, "0"}, {71, "6"}}), "", "",
       {{.kind = Kind::kText, .points = {{1.2, 0}}, .text = L"BU", .height = 2, .rotation = M_PI}}},
      {"a text of extrusion -Z, at the world point of its OCS point and a mirror image seen from above",
       text("NEGZ", 2, {{10, "-20"}, {20, "30"}, {210, "0"}, {220, "0"}, {230, "-1"}}), "", "",
       {{.kind = Kind::kText, .points = {{20, 30}}, .text = L"NEGZ", .height = 2, .rotation = M_PI, .mirrored = true}}},
      dimensionRow("a rotated dimension", dimension("DIMENSION", 0, {"AcDbAlignedDimension", "AcDbRotatedDimension"})),
      dimensionRow("an aligned dimension", dimension("DIMENSION", 1, {"AcDbAlignedDimension"})),
      dimensionRow("an angular dimension", dimension("DIMENSION", 2, {"AcDb2LineAngularDimension"})),
      dimensionRow("a diameter dimension", dimension("DIMENSION", 3, {"AcDbDiametricDimension"})),
      dimensionRow("a radius dimension", dimension("DIMENSION", 4, {"AcDbRadialDimension"})),
      dimensionRow("a three-point angular dimension", dimension("DIMENSION", 5, {"AcDb3PointAngularDimension"})),
      dimensionRow("an ordinate dimension", dimension("DIMENSION", 6, {"AcDbOrdinateDimension"})),
      dimensionRow("an arc length dimension", dimension("ARC_DIMENSION", 5, {"AcDbArcDimension"})),
      dimensionRow("a dimension of a file without subclass markers",
                   pairs({{0, "DIMENSION"}, {8, "0"}, {2, "*D1"}, {10, "20"}, {20, "0"}, {11, "10"}, {21, "1"},
                          {70, "1"}, {13, "0"}, {23, "0"}, {14, "20"}, {24, "0"}})),
      {"a dimension whose block's pieces have their own colours and a hatch",
       pairs({{0, "DIMENSION"}, {8, "0"}, {62, "5"}, {2, "*D2"}, {70, "1"}, {10, "20"}, {20, "0"}}),
       kColouredDimensionBlock,
       "",
       {{Kind::kStroke, {{0, 0}, {20, 0}}, {}, 0.0, "#ff0000"},
        {Kind::kFill, {{0, 0}, {2.5, 0.4}, {2.5, -0.4}}, {}, 0.0, "#0000ff"},
        {Kind::kText, {{8.5, 1}}, L"20", 2.5, "#0000ff"},
        {Kind::kFill, {{5, 2}, {7, 2}, {6, 3}}, {}, 0.0, "#00ff00"}}},
      {"a solid",
       pairs({{0, "SOLID"}, {8, "0"}, {100, "AcDbEntity"}, {100, "AcDbTrace"}, {10, "0"}, {20, "0"}, {11, "10"},
              {21, "0"}, {12, "0"}, {22, "5"}, {13, "10"}, {23, "5"}}),
       "",
       "",
       {{Kind::kFill, {{0, 0}, {10, 0}, {10, 5}, {0, 5}}}}},
      {"a 2D solid of extrusion -Z, its corners in its object coordinates",
       pairs({{0, "SOLID"}, {8, "0"}, {100, "AcDbEntity"}, {100, "AcDbTrace"}, {10, "-10"}, {20, "0"}, {11, "-20"},
              {21, "0"}, {12, "-10"}, {22, "5"}, {13, "-20"}, {23, "5"}}) +
           kNormalDown,
       "",
       "",
       {{Kind::kFill, {{10, 0}, {20, 0}, {20, 5}, {10, 5}}}}},
      {"a trace of extrusion -Z",
       pairs({{0, "TRACE"}, {8, "0"}, {100, "AcDbEntity"}, {100, "AcDbTrace"}, {10, "0"}, {20, "0"}, {11, "-10"},
              {21, "0"}, {12, "0"}, {22, "1"}, {13, "-10"}, {23, "1"}}) +
           kNormalDown,
       "",
       "",
       {{Kind::kFill, {{0, 0}, {10, 0}, {10, 1}, {0, 1}}}}},
      {"a heavy polyline of default width 2, its vertices giving none",
       heavyPolyline(pairs({{70, "0"}, {40, "2"}, {41, "2"}}), {{0, 0}, {20, 0}, {20, 10}}),
       "",
       "",
       {{Kind::kStroke, {{0, 0}, {20, 0}, {20, 10}}, {}, 0.0, {}, 2}}},
      {"a heavy polyline's vertex tapering from 0 wide to 2 by its own groups 40 and 41",
       heavyPolyline(pairs({{70, "0"}}), {{0, 0}, {20, 0}}, pairs({{40, "0"}, {41, "2"}})),
       "",
       "",
       {{Kind::kFill, {{0, 0}, {20, 1}, {20, -1}, {0, 0}}}}},
      {"a closed heavy polyline, its closing side drawn",
       heavyPolyline(pairs({{70, "1"}}), {{0, 0}, {20, 0}, {20, 10}}),
       "",
       "",
       {{Kind::kStroke, {{0, 0}, {20, 0}, {20, 10}, {0, 0}}}}},
      {"a lightweight polyline 2 wide of extrusion -Z",
       pairs({{0, "LWPOLYLINE"}, {8, "0"}, {100, "AcDbEntity"}, {100, "AcDbPolyline"}, {90, "3"}, {70, "0"},
              {43, "2"}, {10, "-30"}, {20, "0"}, {10, "-50"}, {20, "0"}, {10, "-50"}, {20, "10"}}) +
           kNormalDown,
       "",
       "",
       {{Kind::kStroke, {{30, 0}, {50, 0}, {50, 10}}, {}, 0.0, {}, 2}}},
      {"a polyline segment tapering from 0 wide to 5, drawn as the outline it covers",
       pairs({{0, "LWPOLYLINE"}, {8, "0"}, {100, "AcDbEntity"}, {100, "AcDbPolyline"}, {90, "2"}, {70, "0"},
              {10, "0"}, {20, "20"}, {40, "0"}, {41, "5"}, {10, "20"}, {20, "20"}}),
       "",
       "",
       {{Kind::kFill, {{0, 20}, {20, 22.5}, {20, 17.5}, {0, 20}}}}},
      {"a solid hatch of extrusion -Z",
       pairs({{0, "HATCH"}, {100, "AcDbEntity"}, {8, "0"}, {100, "AcDbHatch"}, {10, "0"}, {20, "0"}, {30, "4"},
              {210, "0"}, {220, "0"}, {230, "-1"}, {2, "SOLID"}, {70, "1"}, {71, "0"}, {91, "1"}, {92, "2"},
              {72, "0"}, {73, "1"}, {93, "3"}, {10, "-5"}, {20, "2"}, {10, "-7"}, {20, "2"}, {10, "-6"}, {20, "3"},
              {97, "0"}, {75, "0"}, {76, "1"}, {98, "0"}}),
       "",
       "",
       {{Kind::kFill, {{5, 2}, {7, 2}, {6, 3}}}}},
      {"a reference of extrusion -Z, its insertion point in its object coordinates",
       nested_dxf::insert("MARK", -20, 30) + kNormalDown,
       block("MARK", line(0, 0, 5, 0)),
       "",
       {{Kind::kStroke, {{20, 30}, {15, 30}}}}},
      {"a dimension of extrusion -Z whose block stands at its group 12",
       pairs({{0, "DIMENSION"}, {8, "0"}, {100, "AcDbEntity"}, {100, "AcDbDimension"}, {2, "*D1"}, {10, "25"},
              {20, "0"}, {30, "0"}, {11, "15"}, {21, "1"}, {31, "0"}, {12, "-5"}, {22, "0"}, {32, "0"}, {70, "33"}}) +
           kNormalDown,
       kDimensionBlock,
       "",
       {{Kind::kStroke, {{5, 0}, {25, 0}}},
        {Kind::kFill, {{5, 0}, {7.5, 0.4}, {7.5, -0.4}}},
        {Kind::kText, {{13.5, 1}}, L"20", 2.5}}},
      {"a trace", pairs({{0, "TRACE"}, {8, "0"}, {100, "AcDbEntity"}, {100, "AcDbTrace"}, {10, "0"}, {20, "0"},
                         {11, "10"}, {21, "0"}, {12, "0"}, {22, "1"}, {13, "10"}, {23, "1"}}),
       "",
       "",
       {{Kind::kFill, {{0, 0}, {10, 0}, {10, 1}, {0, 1}}}}},
      {"a trace of a file without subclass markers",
       pairs({{0, "TRACE"}, {8, "0"}, {10, "0"}, {20, "0"}, {11, "10"}, {21, "0"}, {12, "0"}, {22, "1"}, {13, "10"},
              {23, "1"}}),
       "",
       "",
       {{Kind::kFill, {{0, 0}, {10, 0}, {10, 1}, {0, 1}}}}},
      {"a 3D face with its second edge invisible",
       pairs({{0, "3DFACE"}, {8, "0"}, {100, "AcDbEntity"}, {100, "AcDbFace"}, {10, "0"}, {20, "0"}, {30, "0"},
              {11, "10"}, {21, "0"}, {31, "0"}, {12, "10"}, {22, "10"}, {32, "0"}, {13, "0"}, {23, "10"},
              {33, "0"}, {70, "2"}}),
       "",
       "",
       {{Kind::kStroke, {{0, 0}, {10, 0}}}, {Kind::kStroke, {{10, 10}, {0, 10}, {0, 0}}}}},
      {"a wipeout, its clip boundary counted down from its image's top, hiding what lies under it, framed",
       wipeout({{-0.5, 0.5}, {0.5, 0.5}, {0.5, 0.3}, {-0.5, 0.5}}),
       "",
       "",
       {{.kind = Kind::kFill, .points = {{0, 0}, {10, 0}, {10, 1}}, .background = true},
        {Kind::kStroke, {{0, 0}, {10, 0}, {10, 1}, {0, 0}}}}},
      {"a wipeout given by two corners, unframed where the drawing's WIPEOUTFRAME is 0",
       wipeout({{-0.5, -0.5}, {0.5, 0.5}}),
       "",
       "",
       {{.kind = Kind::kFill, .points = {{0, 5}, {10, 5}, {10, 0}, {0, 0}}, .background = true}},
       wipeoutFrames("0")},
      {"a multiline's two elements at their offsets and in their colours",
       mline(),
       "",
       "",
       {{Kind::kStroke, {{0, 1}, {19, 1}, {19, 10}}, {}, 0.0, "#ff0000"},
        {Kind::kStroke, {{0, -1}, {21, -1}, {21, 10}}, {}, 0.0, "#0000ff"}},
       mlineStyle("0")},
      {"a multiline's element in the linetype its style names, the other in the multiline's own",
       mline(),
       "",
       kDashedLinetype,
       {{.kind = Kind::kStroke, .points = {{0, 1}, {19, 1}, {19, 10}}, .rgb = "#ff0000", .dashes = {0.5, -0.25}},
        {Kind::kStroke, {{0, -1}, {21, -1}, {21, 10}}, {}, 0.0, "#0000ff"}},
       mlineStyle("0", "256", "DASHED")},
      {"a multiline filled in green, its joint shown, its start closed square and its end round, an element broken",
       mline({"5", "8"}),
       "",
       "",
       {{Kind::kFill, {{0, 1}, {19, 1}, {21, -1}, {0, -1}}, {}, 0.0, "#00ff00"},
        {Kind::kFill, {{19, 1}, {19, 10}, {21, 10}, {21, -1}}, {}, 0.0, "#00ff00"},
        {Kind::kStroke, {{0, 1}, {19, 1}, {19, 10}}, {}, 0.0, "#ff0000"},
        {Kind::kStroke, {{0, -1}, {5, -1}}, {}, 0.0, "#0000ff"},
        {Kind::kStroke, {{8, -1}, {21, -1}, {21, 10}}, {}, 0.0, "#0000ff"},
        {Kind::kStroke, {{19, 1}, {21, -1}}, {}, 0.0, "#ffffff"},
        {Kind::kStroke, {{0, 1}, {0, -1}}, {}, 0.0, "#ffffff"},
        {Kind::kStroke, {{19, 10}, {20, 11}}, {}, 0.0, "#ff0000", 0.0, true},
        {Kind::kStroke, {{20, 11}, {21, 10}}, {}, 0.0, "#0000ff", 0.0, true}},
       mlineStyle("1043", "3")},
      {"a polyface mesh's visible edges in their faces' colours, the edge both its faces hide left out",
       mesh(pairs({{100, "AcDbPolyFaceMesh"}, {70, "64"}, {71, "4"}, {72, "2"}}), 192,
            {{{0, 0}}, {{10, 0}}, {{10, 10}}, {{0, 10}}, {{0, 0}, {1, 2, -3}}, {{0, 0}, {-1, 3, 4}, 1}}),
       "",
       "",
       {{Kind::kStroke, {{0, 0}, {10, 0}, {10, 10}}, {}, 0.0, "#ffffff"},
        {Kind::kStroke, {{10, 10}, {0, 10}, {0, 0}}, {}, 0.0, "#ff0000"}}},
      {"a polygon mesh's rows, closed, and columns",
       mesh(pairs({{100, "AcDbPolygonMesh"}, {70, "48"}, {71, "2"}, {72, "3"}}), 64,
            {{{0, 0}}, {{10, 0}}, {{5, 10}}, {{0, 20}}, {{10, 20}}, {{5, 30}}}),
       "",
       "",
       {{Kind::kStroke, {{0, 0}, {10, 0}, {5, 10}, {0, 0}}},
        {Kind::kStroke, {{0, 20}, {10, 20}, {5, 30}, {0, 20}}},
        {Kind::kStroke, {{0, 0}, {0, 20}}},
        {Kind::kStroke, {{10, 0}, {10, 20}}},
        {Kind::kStroke, {{5, 10}, {5, 30}}}}},
      {"a leader", leader(), "", "", {{Kind::kStroke, {{0, 0}, {10, 10}, {20, 10}}}, kLeaderArrow}},
      {"a leader without its arrowhead", leader(pairs({{71, "0"}})), "", "",
       {{Kind::kStroke, {{0, 0}, {10, 10}, {20, 10}}}}},
      {"a leader whose arrow size its xdata sets to 5", leaderOverriding("41", "5"), "", "", kLeaderOfArrow5},
      {"a leader whose scale its xdata sets to 2", leaderOverriding("40", "2"), "", "", kLeaderOfArrow5},
      {"a spline leader, its arrowhead along the curve where it leaves its first vertex",
       pairs({{0, "LEADER"}, {8, "0"}, {100, "AcDbEntity"}, {100, "AcDbLeader"}, {3, "Standard"}, {72, "1"},
              {76, "3"}, {10, "0"}, {20, "0"}, {30, "0"}, {10, "10"}, {20, "10"}, {30, "0"}, {10, "20"}, {20, "0"},
              {30, "0"}}),
       "",
       "",
       // A natural spline through three points spaced alike leaves the first along (2, 3), not along (1, 1).
       {{Kind::kStroke, {{0, 0}, {10, 10}, {20, 0}}, {}, 0.0, {}, 0.0, true},
        {Kind::kFill, {{0, 0}, {1.04006, 2.31126}, {1.73344, 1.84900}}}}},
      {"a multileader of text", multiLeader(multiLeaderText("种植池"), 2), "", "",
       withLines({{Kind::kText, {{13, 4}}, L"种植池", 2}})},
      {"a multileader of a block", multiLeader(multiLeaderBlock("0"), 1), kTreeBlock, kTreeRecord,
       withLines({{Kind::kStroke, {{18, 5}, {22, 5}}}})},
      {"a multileader of a block turned a quarter", multiLeader(multiLeaderBlock("1.5707963267948966"), 1),
       kTreeBlock, kTreeRecord, withLines({{Kind::kStroke, {{20, 3}, {20, 7}}}})},
      {"a multileader whose leader's own dogleg is 4 long, the multileader's 2.5",
       multiLeader(kNoContent, 0, {.doglegLength = "4"}), "", "",
       {kMultiLeaderLines[0], kMultiLeaderLines[1], {Kind::kStroke, {{10, 5}, {14, 5}}}}},
      {"a multileader whose context's arrowhead is 4 long, the multileader's 2.5",
       multiLeader(kNoContent, 0, {.arrowSize = "4"}), "", "",
       {kMultiLeaderLines[0], {Kind::kFill, {{0, 0}, {3.27957, 2.38513}, {3.87585, 1.19257}}}, kMultiLeaderLines[2]}},
      {"a multileader whose leader is a spline through its points",
       multiLeader(kNoContent, 0, {.vertices = {{0, 5}, {5, 10}}, .lineType = "2"}), "", "",
       // A natural spline through three points spaced alike leaves the first along (2, 3).
       {{Kind::kStroke, {{0, 5}, {5, 10}, {10, 5}}, {}, 0.0, {}, 0.0, true},
        {Kind::kFill, {{0, 5}, {1.04006, 7.31126}, {1.73344, 6.84900}}},
        kMultiLeaderLines[2]}},
      {"a multileader whose text's lines are spaced 2 times",
       multiLeader(multiLeaderText("A\\PB", "0", "2"), 2), "", "",
       withLines({{Kind::kText, {{13, 4}}, L"A", 2}, {Kind::kText, {{13, -2.66667}}, L"B", 2}})},
      {"a multileader whose text is broken at its width of 4", multiLeader(multiLeaderText("AB CD", "4"), 2), "",
       "", withLines({{Kind::kText, {{13, 4}}, L"AB", 2}, {Kind::kText, {{13, 0.66667}}, L"CD", 2}})},
      {"a multileader whose text is framed the landing gap of 0.5 away",
       multiLeader(multiLeaderText("%%c20"), 2, {.settings = pairs({{292, "1"}})}), "", "",
       withLines({{Kind::kText, {{13, 4}}, L"\u230020", 2},
                  {Kind::kStroke, {{12.5, 3.5}, {17.1, 3.5}, {17.1, 6.5}, {12.5, 6.5}, {12.5, 3.5}}}})},
      {"an unbounded line", pairs({{0, "XLINE"}, {8, "0"}, {100, "AcDbEntity"}, {100, "AcDbXline"}, {10, "5"},
                                   {20, "5"}, {30, "0"}, {11, "0.6"}, {21, "0.8"}, {31, "0"}}),
       "",
       "",
       {{Kind::kXline, {{5, 5}, {5.6, 5.8}}}}},
      {"a ray", pairs({{0, "RAY"}, {8, "0"}, {100, "AcDbEntity"}, {100, "AcDbRay"}, {10, "5"}, {20, "5"},
                       {30, "0"}, {11, "-1"}, {21, "0"}, {31, "0"}}),
       "",
       "",
       {{Kind::kRay, {{5, 5}, {4, 5}}}}},
  };
}

// Where a reference at (100, 50) of the given scale places a point of its block (scale 0: model space, unplaced).
AcGePoint2d placed(const AcGePoint2d& p, double scale) {
  return scale == 0.0 ? p : AcGePoint2d(100 + scale * p.x, 50 + scale * p.y);
}

constexpr double kTolerance = 1e-4;

void expectShape(const gi::PictureShape& drawn, const Shape& shape, double scale) {
  const double size = scale == 0.0 ? 1.0 : scale;
  ASSERT_EQ(drawn.kind, shape.kind);
  EXPECT_EQ(drawn.background, shape.background);
  if (!shape.rgb.empty()) {
    EXPECT_EQ(drawn.rgb, shape.rgb);
  }
  if (shape.kind == Kind::kText) {
    EXPECT_EQ(drawn.text, shape.text);
    EXPECT_NEAR(drawn.height, shape.height * size, kTolerance);
    EXPECT_NEAR(std::remainder(drawn.rotation - shape.rotation, 2 * M_PI), 0.0, kTolerance);
    EXPECT_NEAR(drawn.widthFactor, shape.widthFactor, kTolerance);
    EXPECT_EQ(drawn.mirrored, shape.mirrored);
    EXPECT_NEAR(drawn.oblique, shape.oblique, kTolerance);
    EXPECT_EQ(drawn.overline, shape.overline);
    EXPECT_EQ(drawn.underline, shape.underline);
    EXPECT_EQ(drawn.strikethrough, shape.strikethrough);
    EXPECT_NEAR(drawn.tracking, shape.tracking, kTolerance);
  }
  if (shape.kind == Kind::kStroke) {
    EXPECT_NEAR(drawn.width, shape.width * size, kTolerance);
    ASSERT_EQ(drawn.dashes.size(), shape.dashes.size());
    for (size_t k = 0; k < shape.dashes.size(); ++k) EXPECT_NEAR(drawn.dashes[k], shape.dashes[k] * size, kTolerance);
  }
  if (shape.curve) {
    ASSERT_GT(drawn.points.size(), shape.points.size());
    EXPECT_TRUE(drawn.points.front().isEqualTo(placed(shape.points.front(), scale), AcGeTol(kTolerance, kTolerance)));
    EXPECT_TRUE(drawn.points.back().isEqualTo(placed(shape.points.back(), scale), AcGeTol(kTolerance, kTolerance)));
    return;
  }
  if (shape.kind == Kind::kRay || shape.kind == Kind::kXline) {
    ASSERT_EQ(drawn.points.size(), 2u);
    EXPECT_TRUE(drawn.points[0].isEqualTo(placed(shape.points[0], scale), AcGeTol(kTolerance, kTolerance)));
    const AcGeVector2d way = (shape.points[1] - shape.points[0]).normal();
    EXPECT_TRUE((drawn.points[1] - drawn.points[0]).normal().isEqualTo(way, AcGeTol(kTolerance, kTolerance)));
    return;
  }
  ASSERT_EQ(drawn.points.size(), shape.points.size());
  for (size_t k = 0; k < shape.points.size(); ++k) {
    const AcGePoint2d want = placed(shape.points[k], scale);
    EXPECT_TRUE(drawn.points[k].isEqualTo(want, AcGeTol(kTolerance, kTolerance)))
        << "point " << k << ": (" << drawn.points[k].x << ", " << drawn.points[k].y << ") where (" << want.x << ", "
        << want.y << ") was due";
  }
}

void expectPicture(const Row& row, double scale) {
  const std::string entities = scale == 0.0 ? row.entity : nested_dxf::insert("KIND", 100, 50, scale);
  auto db = nested_dxf::read(drawingOf(row, entities));
  const gi::Picture picture = gi::drawingPicture(*db);
  ASSERT_EQ(picture.shapes().size(), row.shapes.size());
  for (size_t k = 0; k < row.shapes.size(); ++k) {
    SCOPED_TRACE("shape " + std::to_string(k));
    expectShape(picture.shapes()[k], row.shapes[k], scale);
  }
}

TEST(KindsPicture, EachKindDrawsItsShapesWhereItsEntityPlacesThem) {
  for (const Row& row : rows()) {
    for (const int scale : {0, 1, 2}) {
      SCOPED_TRACE(std::string(row.what) +
                   (scale == 0 ? " in model space" : " in a reference at scale " + std::to_string(scale)));
      expectPicture(row, scale);
    }
  }
}

// The kinds kept as other programs' drawings hold them are bounded by what they draw, as ZOOM's extents take them:
// a wipeout by its frame, a multiline by its elements and its round end, a mesh by its vertices.
TEST(KindsPicture, KeptKindsMeasureTheBoxOfWhatTheyDraw) {
  const Row kept[] = {
      {"a wipeout", wipeout({{-0.5, 0.5}, {0.5, 0.5}, {0.5, 0.3}}), "", "", {}},
      {"a multiline", mline(), "", "", {}, mlineStyle("1024")},
      {"a polyface mesh",
       mesh(pairs({{70, "64"}, {71, "3"}, {72, "1"}}), 192, {{{0, 0}}, {{10, 0}}, {{10, 10}}, {{0, 0}, {1, 2, 3}}}),
       "", "", {}},
      {"a polygon mesh", mesh(pairs({{70, "16"}, {71, "2"}, {72, "2"}}), 64, {{{0, 0}}, {{10, 0}}, {{0, 5}}, {{9, 6}}}),
       "", "", {}},
  };
  for (const Row& row : kept) {
    SCOPED_TRACE(row.what);
    auto db = nested_dxf::read(drawingOf(row, row.entity));
    const gi::Picture picture = gi::drawingPicture(*db);
    ASSERT_FALSE(picture.isEmpty());
    AcGeExtents2d drawn;
    for (const gi::PictureShape& shape : picture.shapes())
      for (const AcGePoint2d& p : shape.points) drawn.addPoint(p);
    AcDbExtents box;
    ASSERT_EQ(nested_dxf::modelEntity(*db, 0)->getGeomExtents(box), Acad::eOk);
    EXPECT_TRUE(AcGePoint2d(box.minPoint().x, box.minPoint().y).isEqualTo(drawn.minPoint(), AcGeTol(1e-9, 1e-9)));
    EXPECT_TRUE(AcGePoint2d(box.maxPoint().x, box.maxPoint().y).isEqualTo(drawn.maxPoint(), AcGeTol(1e-9, 1e-9)));
  }
}

// A dimension naming the block that holds it (as a damaged drawing may), and dimensions each naming a block that
// holds the next, 20,000 deep: the picture draws what each block holds but the dimension that leads back into it,
// and the chain 16 blocks deep, no deeper than a call stack allows.
TEST(KindsPicture, DimensionsInTheBlocksTheyNameAreDrawnWithinBounds) {
  const auto naming = [](const std::string& name) {
    return pairs({{0, "DIMENSION"}, {8, "0"}, {2, name}, {70, "1"}, {10, "0"}, {20, "0"}});
  };
  const struct {
    const char* what;
    int blocks;       // *D0 ... holding a line and a dimension naming the next, the last naming *D0
    size_t drawn;     // lines
  } cases[] = {{"a dimension in the block it names", 1, 1}, {"dimensions 20,000 deep", 20000, 16}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string blocks;
    for (int k = 0; k < c.blocks; ++k)
      blocks += block("*D" + std::to_string(k), line(k, 0, k, 1) + naming("*D" + std::to_string((k + 1) % c.blocks)));
    auto db = nested_dxf::read(nested_dxf::drawing(blocks, naming("*D0")));
    const gi::Picture picture = gi::drawingPicture(*db);
    ASSERT_EQ(picture.shapes().size(), c.drawn);
    for (size_t k = 0; k < c.drawn; ++k) EXPECT_TRUE(picture.shapes()[k].points.front().isEqualTo({double(k), 0}));
  }
}

}  // namespace
