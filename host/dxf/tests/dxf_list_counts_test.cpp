// The counts a drawing file gives before its lists (a hatch's loops, edges,
// vertices, pattern lines, dashes, knots, control points and seed points; a
// spline's knots, control and fit points; a polyline's vertices; a
// linetype's dashes; a region's loops and vertices) are checked against the
// items that follow them. The items given are read whatever the count says,
// below zero, past its field's width or past the items given; each count that
// differs is said in one line, and the drawing saves as the true counts give it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "db/database.h"
#include "db/hatch.h"
#include "dxf/dxfreader.h"
#include "dxf/dxfwriter.h"
#include "ui/output_sink.h"

namespace {

std::string narrow(const std::wstring& w) { return std::string(w.begin(), w.end()); }
std::wstring widened(const std::string& s) { return std::wstring(s.begin(), s.end()); }

// The line's opening; then each count, its record and the record's line.
const std::wstring kSaid = L"[dxf] counts that differ from the items given after them; the items given taken: ";

const std::string kEnd = "0\nENDSEC\n0\nEOF\n";

// A drawing whose counts stand as slots "{name}", and the items each slot's list gives.
struct Drawing {
  const char* type;  // the record that holds the lists
  std::string text;
  std::map<std::string, int> given;
};

const Drawing kHatch{
    "HATCH",
    "0\nSECTION\n2\nENTITIES\n"
    "0\nLINE\n5\n2B\n100\nAcDbEntity\n8\n0\n100\nAcDbLine\n10\n0\n20\n0\n30\n0\n11\n4\n21\n0\n31\n0\n"
    "0\nHATCH\n5\n2A\n100\nAcDbEntity\n8\n0\n100\nAcDbHatch\n10\n0\n20\n0\n30\n0\n210\n0\n220\n0\n230\n1\n"
    "2\nLINES\n70\n0\n71\n1\n91\n{loops}\n"
    // A polyline loop with a bulge, filed from the line.
    "92\n3\n72\n1\n73\n1\n93\n{vertices}\n10\n0\n20\n0\n42\n0\n10\n4\n20\n0\n42\n0.5\n10\n4\n20\n4\n42\n0\n"
    "97\n{sources}\n330\n2B\n"
    // An edge loop: a line and a cubic spline edge.
    "92\n0\n93\n{edges}\n72\n1\n10\n1\n20\n1\n11\n3\n21\n1\n"
    "72\n4\n94\n3\n73\n0\n74\n0\n95\n{knots}\n96\n{controls}\n"
    "40\n0\n40\n0\n40\n0\n40\n0\n40\n1\n40\n1\n40\n1\n40\n1\n"
    "10\n3\n20\n1\n10\n3\n20\n3\n10\n1\n20\n3\n10\n1\n20\n1\n97\n0\n97\n0\n"
    "75\n0\n76\n0\n52\n0\n41\n1\n77\n0\n78\n{lines}\n"
    "53\n45\n43\n0\n44\n0\n45\n-0.5\n46\n0.5\n79\n{dashes}\n49\n0.5\n49\n-0.25\n49\n0.125\n"
    "53\n0\n43\n0\n44\n0\n45\n0\n46\n1\n79\n0\n"
    "47\n1\n98\n{seeds}\n10\n1\n20\n1\n10\n2\n20\n2\n" +
        kEnd,
    {{"loops", 2}, {"vertices", 3}, {"sources", 1}, {"edges", 2}, {"knots", 8}, {"controls", 4}, {"lines", 2},
     {"dashes", 3}, {"seeds", 2}}};

const Drawing kSpline{
    "SPLINE",
    "0\nSECTION\n2\nENTITIES\n"
    "0\nSPLINE\n5\n2A\n100\nAcDbEntity\n8\n0\n100\nAcDbSpline\n210\n0\n220\n0\n230\n1\n70\n8\n71\n3\n"
    "72\n{knots}\n73\n{controls}\n74\n{fits}\n42\n1e-10\n43\n1e-10\n44\n1e-10\n"
    "40\n0\n40\n0\n40\n0\n40\n0\n40\n1\n40\n1\n40\n1\n40\n1\n"
    "10\n0\n20\n0\n30\n0\n10\n1\n20\n2\n30\n0\n10\n2\n20\n2\n30\n0\n10\n3\n20\n0\n30\n0\n"
    "11\n0\n21\n0\n31\n0\n11\n1.5\n21\n1.5\n31\n0\n11\n3\n21\n0\n31\n0\n" +
        kEnd,
    {{"knots", 8}, {"controls", 4}, {"fits", 3}}};

const Drawing kPolyline{"LWPOLYLINE",
                        "0\nSECTION\n2\nENTITIES\n"
                        "0\nLWPOLYLINE\n5\n2A\n100\nAcDbEntity\n8\n0\n100\nAcDbPolyline\n90\n{vertices}\n70\n0\n"
                        "10\n0\n20\n0\n10\n4\n20\n0\n42\n0.5\n10\n4\n20\n4\n" +
                            kEnd,
                        {{"vertices", 3}}};

const Drawing kLinetype{"LTYPE",
                        "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLTYPE\n5\n5\n70\n1\n"
                        "0\nLTYPE\n5\n2A\n330\n5\n100\nAcDbSymbolTableRecord\n100\nAcDbLinetypeTableRecord\n"
                        "2\nDASHDOT\n70\n0\n3\n_ . _\n72\n65\n73\n{dashes}\n40\n1\n"
                        "49\n0.5\n74\n0\n49\n-0.25\n74\n0\n49\n0\n74\n0\n49\n-0.25\n74\n0\n"
                        "0\nENDTAB\n" +
                            kEnd,
                        {{"dashes", 4}}};

const Drawing kRegion{"REGION",
                      "0\nSECTION\n2\nENTITIES\n"
                      "0\nREGION\n5\n2A\n100\nAcDbEntity\n8\n0\n100\nAcDbModelerGeometry\n70\n1\n"
                      "100\nKorvelPlanarRegion\n90\n{loops}\n"
                      "91\n{vertices}\n10\n0\n20\n0\n10\n4\n20\n0\n10\n4\n20\n4\n10\n0\n20\n4\n"
                      "91\n3\n10\n1\n20\n1\n10\n2\n20\n1\n10\n2\n20\n2\n" +
                          kEnd,
                      {{"loops", 2}, {"vertices", 4}}};

// The drawing with `slot` given as `value`, the other counts as the items they count.
std::string filled(const Drawing& d, const std::string& slot, const std::string& value) {
  std::string text = d.text;
  for (const auto& [name, count] : d.given) {
    const std::string mark = "{" + name + "}";
    const std::string with = name == slot ? value : std::to_string(count);
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size()))
      text.replace(at, mark.size(), with);
  }
  return text;
}

// The line of the first record of this type.
size_t recordLine(const std::string& text, const std::string& type) {
  const size_t at = text.find("\n0\n" + type + "\n") + 1;
  return 1 + static_cast<size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

std::string save(AcDbDatabase& db) {
  std::string out;
  std::wstring error;
  EXPECT_EQ(korvel::dxf::writeDatabase(db, out, &error), Acad::eOk) << narrow(error);
  return out;
}

// What reading the text said, and the drawing it saves to (empty when refused).
struct Read {
  std::vector<std::wstring> said;
  std::string saved;
};

Read readAndSave(const std::string& text) {
  KorvelCapturedOutput output;
  KorvelOutputScope scope(output);
  AcDbDatabase db(false, true);
  std::wstring error;
  Read read;
  EXPECT_EQ(korvel::dxf::readDatabase(db, text, error), Acad::eOk) << narrow(error) << "\n" << text;
  read.said = output.lines();
  read.saved = save(db);
  return read;
}

struct Counted {
  const Drawing* drawing;
  const char* slot;
  int code;
};

// A count that differs from its items, and what those items read as whatever it says.
TEST(DxfListCounts, TheItemsGivenAreReadWhateverTheirCountSays) {
  const Counted counted[] = {
      {&kHatch, "loops", 91},    {&kHatch, "vertices", 93},  {&kHatch, "sources", 97},
      {&kHatch, "edges", 93},    {&kHatch, "knots", 95},     {&kHatch, "controls", 96},
      {&kHatch, "lines", 78},    {&kHatch, "dashes", 79},    {&kHatch, "seeds", 98},
      {&kSpline, "knots", 72},   {&kSpline, "controls", 73}, {&kSpline, "fits", 74},
      {&kPolyline, "vertices", 90}, {&kLinetype, "dashes", 73}, {&kRegion, "loops", 90},
      {&kRegion, "vertices", 91},
  };
  for (const Counted& c : counted) {
    const Drawing& d = *c.drawing;
    const int given = d.given.at(c.slot);
    const Read truth = readAndSave(filled(d, "", ""));
    EXPECT_EQ(truth.said, std::vector<std::wstring>{}) << d.type << " " << c.slot;
    for (const std::string& value :
         std::vector<std::string>{"-1", "65535", "2147483647", "4294967295", "0", std::to_string(given + 2)}) {
      SCOPED_TRACE(std::string(d.type) + " " + c.slot + " " + value);
      const std::string text = filled(d, c.slot, value);
      const Read lying = readAndSave(text);
      const std::wstring said = kSaid + L"group " + std::to_wstring(c.code) + L" says " + widened(value) + L", " +
                                std::to_wstring(given) + L" given (" + widened(d.type) + L", line " +
                                std::to_wstring(recordLine(text, d.type)) + L")";
      EXPECT_EQ(lying.said, std::vector<std::wstring>{said});
      EXPECT_EQ(lying.saved, truth.saved);
    }
    // The true counts are written, and read back without a word.
    const Read again = readAndSave(truth.saved);
    EXPECT_EQ(again.said, std::vector<std::wstring>{}) << d.type << " " << c.slot;
    EXPECT_EQ(again.saved, truth.saved) << d.type << " " << c.slot;
  }
}

// A hatch whose pattern-line count is -1, before one pattern line, and nothing
// else: the line is read.
TEST(DxfListCounts, AHatchWithANegativePatternLineCountKeepsItsLine) {
  const Read read = readAndSave("0\nSECTION\n2\nENTITIES\n0\nHATCH\n100\nAcDbHatch\n78\n-1\n53\n0\n" + kEnd);
  EXPECT_EQ(read.said, std::vector<std::wstring>{kSaid + L"group 78 says -1, 1 given (HATCH, line 5)"});
  EXPECT_NE(read.saved.find(" 78\n1\n 53\n0\n"), std::string::npos) << read.saved;
  EXPECT_EQ(readAndSave(read.saved).saved, read.saved);
}

// A hatch that leaves out its elevation point: the first group 10 is its
// loop's first vertex, which the loop's count counts.
TEST(DxfListCounts, AHatchWithoutItsElevationPointKeepsItsFirstVertex) {
  KorvelCapturedOutput output;
  KorvelOutputScope scope(output);
  AcDbDatabase db(false, true);
  std::wstring error;
  ASSERT_EQ(korvel::dxf::readDatabase(db, "0\nSECTION\n2\nENTITIES\n0\nHATCH\n5\n2A\n100\nAcDbHatch\n2\nSOLID\n"
                                          "70\n1\n91\n1\n92\n2\n72\n1\n93\n3\n10\n0\n20\n0\n10\n10\n20\n0\n"
                                          "42\n0.5\n10\n10\n20\n10\n" + kEnd,
                                      error),
            Acad::eOk)
      << narrow(error);
  EXPECT_EQ(output.lines(), std::vector<std::wstring>{});
  AcDbObjectId id;
  ASSERT_EQ(db.getAcDbObjectId(id, false, AcDbHandle(0x2A)), Acad::eOk);
  auto* hatch = AcDbHatch::cast(id.stub()->object);
  ASSERT_NE(hatch, nullptr);
  Adesk::Int32 type = 0;
  AcGePoint2dArray vertices;
  AcGeDoubleArray bulges;
  ASSERT_EQ(hatch->getLoopAt(0, type, vertices, bulges), Acad::eOk);
  ASSERT_EQ(vertices.length(), 3);
  EXPECT_EQ(vertices[0], AcGePoint2d(0, 0));
  EXPECT_EQ(bulges[1], 0.5);
  EXPECT_EQ(hatch->elevation(), 0.0);
}

}  // namespace
