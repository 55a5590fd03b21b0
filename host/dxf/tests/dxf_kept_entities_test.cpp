// What drawings of other programs hold that a save must give back: MTEXT
// direction and settings, transparency, text and attribute placement,
// multi-line attributes, polyface and polygon meshes, grids of block
// references and the spacing of single ones, the shapes and texts of complex
// linetypes, spline flags, and entities the host does not model, marked as
// later readers expect. Each
// fixture is read, saved, read by ezdxf where that shows the loss, and saved
// a second time to the same text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "db/blockref.h"
#include "db/database.h"
#include "db/dxffiler.h"
#include "db/hatch.h"
#include "db/linetype.h"
#include "db/meshes.h"
#include "db/minsert.h"
#include "db/mtext.h"
#include "db/open.h"
#include "db/polyline.h"
#include "db/polyline2d.h"
#include "db/spline.h"
#include "dxf/dxfreader.h"
#include "dxf/dxfwriter.h"
#include "testing/python_script.h"

namespace {

using Groups = std::vector<std::pair<int, std::string>>;

std::string narrow(const std::wstring& w) { return std::string(w.begin(), w.end()); }

std::string entities(const std::string& records) {
  return "0\nSECTION\n2\nENTITIES\n" + records + "0\nENDSEC\n0\nEOF\n";
}

// Reads the text, saves it, reads the saved text and saves it again: the two
// saves must be the same. Returns the first.
std::string savedTwice(const std::string& text) {
  AcDbDatabase first(false, true);
  std::wstring error;
  EXPECT_EQ(korvel::dxf::readDatabase(first, text, error), Acad::eOk) << narrow(error);
  std::string saved;
  EXPECT_EQ(korvel::dxf::writeDatabase(first, saved), Acad::eOk);
  AcDbDatabase second(false, true);
  EXPECT_EQ(korvel::dxf::readDatabase(second, saved, error), Acad::eOk) << narrow(error);
  std::string again;
  EXPECT_EQ(korvel::dxf::writeDatabase(second, again), Acad::eOk);
  EXPECT_EQ(saved, again) << "the second save differs";
  return saved;
}

// The groups of every record of `type` in a saved text, in order.
std::vector<Groups> recordsOf(const std::string& saved, const std::string& type) {
  std::vector<Groups> out;
  std::istringstream in(saved);
  std::string code, value;
  bool inside = false;
  while (std::getline(in, code) && std::getline(in, value)) {
    int c = std::stoi(code);
    if (c == 0) {
      inside = value == type;
      if (inside) out.emplace_back();
      continue;
    }
    if (inside) out.back().emplace_back(c, value);
  }
  return out;
}

// The groups of one record from a subclass marker up to the next one.
Groups partOf(const Groups& record, const std::string& marker) {
  Groups part;
  bool inside = false;
  for (const auto& g : record) {
    if (g.first == 100) {
      inside = g.second == marker;
      continue;
    }
    if (inside) part.push_back(g);
  }
  return part;
}

// The groups of a text of code and value lines.
Groups groupsOf(const std::string& text) {
  Groups out;
  std::istringstream in(text);
  for (std::string code, value; std::getline(in, code) && std::getline(in, value);)
    out.emplace_back(std::stoi(code), value);
  return out;
}

// Values are the same as text, or as numbers when both are (a file's "1" is
// this host's "1.0").
bool sameValue(const std::string& a, const std::string& b) {
  if (a == b) return true;
  char* endA = nullptr;
  char* endB = nullptr;
  const double x = std::strtod(a.c_str(), &endA), y = std::strtod(b.c_str(), &endB);
  return endA != a.c_str() && *endA == '\0' && endB != b.c_str() && *endB == '\0' && x == y;
}

std::vector<std::string> markersOf(const Groups& record) {
  std::vector<std::string> out;
  for (const auto& g : record)
    if (g.first == 100) out.push_back(g.second);
  return out;
}

const AcDbObject* onlyEntity(AcDbDatabase& db, AcRxClass* cls) {
  const AcDbObject* found = nullptr;
  db.forEachStub([&](const AcDbStub& stub) {
    if (stub.object && stub.object->isKindOf(cls) && !found) found = stub.object;
  });
  return found;
}

// ---- MTEXT ----

const char* kMTextHead = "0\nMTEXT\n5\n2A\n100\nAcDbEntity\n8\n0\n100\nAcDbMText\n10\n1\n20\n2\n30\n0\n40\n2.5\n41\n20\n";

TEST(DxfKeptMText, DirectionComesFromTheTextsOwnGroupsInTheFormTheFileGaveIt) {
  struct Case {
    const char* name;
    std::string groups;
    double degrees;
    int writtenAs;  // 11 or 50
  };
  // R2018 files follow the text with an embedded object whose 11 is a point,
  // not a direction: it must not turn the text, and it is written back after
  // the text's own groups.
  const std::string embedded = "101\nEmbedded Object\n70\n1\n10\n1\n20\n0\n30\n0\n11\n5\n21\n6\n31\n0\n40\n20\n41\n0\n"
                               "42\n3\n43\n2.5\n71\n0\n72\n0\n44\n0\n45\n0\n73\n0\n74\n0\n46\n0\n";
  const Case cases[] = {
      {"angle only", "71\n1\n72\n1\n1\nA\n50\n30\n", 30, 50},
      {"direction only", "71\n1\n72\n1\n1\nA\n11\n0\n21\n1\n31\n0\n", 90, 11},
      {"direction and an angle", "71\n1\n72\n1\n1\nA\n11\n0\n21\n1\n31\n0\n50\n30\n", 90, 11},
      {"angle and an embedded object", "71\n1\n72\n1\n1\nA\n50\n30\n" + embedded, 30, 50},
      {"neither, with an embedded object", "71\n1\n72\n1\n1\nA\n" + embedded, 0, 11},
      {"neither, facing down: along the world's X axis", "71\n1\n72\n1\n1\nA\n210\n0\n220\n0\n230\n-1\n", 0, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text = entities(kMTextHead + c.groups);
    AcDbDatabase db(false, true);
    std::wstring error;
    ASSERT_EQ(korvel::dxf::readDatabase(db, text, error), Acad::eOk) << narrow(error);
    auto* mtext = AcDbMText::cast(onlyEntity(db, AcDbMText::desc()));
    ASSERT_NE(mtext, nullptr);
    EXPECT_NEAR(mtext->rotation(), c.degrees * M_PI / 180, 1e-12);
    const std::string saved = savedTwice(text);
    std::vector<int> direction;
    bool embeddedWritten = false;
    for (const auto& g : partOf(recordsOf(saved, "MTEXT").at(0), "AcDbMText")) {
      embeddedWritten = embeddedWritten || g.first == 101;
      if (!embeddedWritten && (g.first == 11 || g.first == 50)) direction.push_back(g.first);
    }
    EXPECT_EQ(direction, std::vector<int>{c.writtenAs});
    EXPECT_EQ(embeddedWritten, c.groups.find("101\n") != std::string::npos);
    EXPECT_EQ(ezdxfReads(saved, "m = msp.query('MTEXT')[0]\nprint(round(m.get_rotation(), 9))\n"),
              std::to_string(static_cast<int>(c.degrees)) + ".0\n");
  }
}

TEST(DxfKeptMText, FlowDirectionSpacingDefinedHeightAndBackgroundAreKept) {
  const std::string saved = savedTwice(entities(std::string(kMTextHead) +
                                                "46\n7.5\n71\n5\n72\n3\n1\nA\n73\n2\n44\n1.5\n"
                                                "90\n17\n63\n9\n421\n12632256\n45\n1.25\n441\n0\n"));
  EXPECT_EQ(ezdxfReads(saved, "m = msp.query('MTEXT')[0]\n"
                              "print(m.dxf.defined_height, m.dxf.attachment_point, m.dxf.flow_direction, "
                              "m.dxf.line_spacing_style, m.dxf.line_spacing_factor)\n"
                              "print(m.dxf.bg_fill, m.dxf.bg_fill_color, m.dxf.bg_fill_true_color, m.dxf.box_fill_scale, "
                              "m.dxf.bg_fill_transparency)\n"),
            "7.5 5 3 2 1.5\n17 9 12632256 1.25 0\n");
}

// Columns of their own heights, as files of release 2018 on give them: ezdxf reads them back as the file gave them.
TEST(DxfKeptMText, ColumnsAreKept) {
  const std::string saved = savedTwice(entities(
      std::string(kMTextHead) + "46\n0\n71\n1\n72\n1\n1\nA\\NB\\NC\n101\nEmbedded Object\n70\n1\n10\n1\n20\n0\n30\n0\n"
                                "11\n1\n21\n2\n31\n0\n40\n20\n41\n0\n42\n62\n43\n30\n71\n2\n72\n3\n44\n20\n45\n1\n"
                                "73\n0\n74\n0\n46\n20\n46\n30\n46\n0\n"));
  EXPECT_EQ(ezdxfReads(saved, "c = msp.query('MTEXT')[0].columns\n"
                              "print(int(c.column_type), c.count, c.width, c.gutter_width, c.auto_height, c.heights, "
                              "c.total_width, c.total_height)\n"),
            "2 3 20.0 1.0 False [20.0, 30.0, 0.0] 62.0 30.0\n");
}

// ---- Properties every entity has ----

// Each of them kept alone as well as with the others: an entity that has
// only one of them keeps that one.
TEST(DxfKeptEntity, TransparencyMaterialAndColourBookNameAreKept) {
  const std::string line = "100\nAcDbLine\n10\n0\n20\n0\n30\n0\n11\n1\n21\n0\n31\n0\n";
  const std::string colour = "62\n42\n420\n16737843\n";
  struct Case {
    const char* name;
    std::string groups;
    const char* read;
  };
  const Case cases[] = {
      {"all three", "347\n40\n" + colour + "430\nRAL CLASSIC$RAL 1006\n440\n33554534\n", "33554534 40 RAL CLASSIC$RAL 1006"},
      {"the colour book name alone", colour + "430\nRAL CLASSIC$RAL 1006\n", "None None RAL CLASSIC$RAL 1006"},
      {"the transparency alone", "440\n33554534\n", "33554534 None None"},
      {"the material alone", "347\n40\n", "None 40 None"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string saved = savedTwice(
        "0\nSECTION\n2\nENTITIES\n0\nLINE\n5\n2A\n100\nAcDbEntity\n8\n0\n" + c.groups + line +
        "0\nLINE\n5\n2B\n100\nAcDbEntity\n8\n0\n" + line +
        "0\nENDSEC\n0\nSECTION\n2\nOBJECTS\n0\nDICTIONARY\n5\nC\n100\nAcDbDictionary\n3\nMAT\n350\n40\n"
        "0\nMATERIAL\n5\n40\n330\nC\n100\nAcDbMaterial\n1\nGlass\n0\nENDSEC\n0\nEOF\n");
    EXPECT_EQ(ezdxfReads(saved, "for l in msp.query('LINE'):\n"
                                "    print(l.dxf.get('transparency'), l.dxf.get('material_handle'), "
                                "l.dxf.get('color_name'))\n"),
              std::string(c.read) + "\nNone None None\n");
  }
}

TEST(DxfKeptEntity, TextStylesTheDrawingLacksAreKeptByName) {
  const std::string saved = savedTwice(entities(
      "0\nTEXT\n5\n2B\n100\nAcDbEntity\n8\n0\n100\nAcDbText\n10\n0\n20\n0\n30\n0\n40\n1\n1\nA\n7\nunicode2\n"
      "100\nAcDbText\n" + std::string(kMTextHead) + "71\n1\n72\n1\n1\nB\n7\nunicode2\n"));
  EXPECT_EQ(ezdxfReads(saved, "print([e.dxf.style for e in msp], 'unicode2' in doc.styles)\n"),
            "['unicode2', 'unicode2'] True\n");
}

// Files of releases before 2010 have no version before an attribute's tag:
// their only 280 is the lock flag. Multi-line attributes of later files
// repeat groups in an embedded text, which are not the attribute's own.
TEST(DxfKeptEntity, AttributeLockFlagAndFieldLengthAreTheAttributesOwn) {
  const std::string head = "0\nATTDEF\n5\n2A\n100\nAcDbEntity\n8\n0\n100\nAcDbText\n10\n0\n20\n0\n30\n0\n40\n1\n1\nA\n"
                           "100\nAcDbAttributeDefinition\n";
  struct Case {
    const char* name;
    std::string groups;
  };
  const Case cases[] = {
      {"before 2010", "3\nName?\n2\nNAME\n70\n0\n280\n1\n"},
      {"2010", "280\n0\n3\nName?\n2\nNAME\n70\n0\n280\n1\n"},
      {"2018, multi-line", "280\n0\n3\nName?\n2\nNAME\n70\n0\n74\n3\n280\n1\n71\n4\n72\n0\n11\n0\n21\n0\n31\n0\n"
                           "101\nEmbedded Object\n10\n0\n20\n0\n30\n0\n40\n1\n41\n0\n46\n0\n71\n1\n72\n5\n1\nA\n73\n1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string saved = savedTwice(entities(head + c.groups));
    EXPECT_EQ(ezdxfReads(saved, "a = msp.query('ATTDEF')[0]\n"
                                "print(a.dxf.tag, a.dxf.version, a.dxf.lock_position, a.dxf.field_length)\n"),
              "NAME 0 1 0\n");
  }
}

// A block with one attribute definition, and a reference to it with its
// attribute (followed by `more` entities): `attdef` and `attrib` are the
// groups of each from its own subclass marker on.
std::string blockWithAttribute(const std::string& attdef, const std::string& attrib, const std::string& more = "") {
  return "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n5\n20\n100\nAcDbEntity\n8\n0\n100\nAcDbBlockBegin\n2\nTAG\n70\n2\n"
         "10\n0\n20\n0\n30\n0\n3\nTAG\n0\nATTDEF\n5\n21\n100\nAcDbEntity\n8\n0\n" + attdef +
         "0\nENDBLK\n5\n22\n100\nAcDbEntity\n8\n0\n100\nAcDbBlockEnd\n0\nENDSEC\n" +
         entities("0\nINSERT\n5\n30\n100\nAcDbEntity\n8\n0\n100\nAcDbBlockReference\n66\n1\n2\nTAG\n10\n0\n20\n0\n30\n0\n"
                  "0\nATTRIB\n5\n31\n100\nAcDbEntity\n8\n0\n" + attrib + "0\nSEQEND\n5\n32\n100\nAcDbEntity\n8\n0\n" + more);
}

// Files of release 2018 end a multi-line attribute's own part with its type
// (71), a 72, its alignment point again and the embedded text that holds its
// lines.
std::string multiLinePart(int type) {
  return "71\n" + std::to_string(type) +
         "\n72\n0\n11\n1\n21\n2.5\n31\n0\n101\nEmbedded Object\n10\n1\n20\n2.5\n30\n0\n40\n0.5\n41\n12\n46\n0\n"
         "71\n1\n72\n5\n3\nfirst\\P\n1\nsecond\n73\n1\n44\n1\n";
}

std::string multiLineAttributes() {
  const std::string text = "100\nAcDbText\n10\n1\n20\n2\n30\n0\n40\n0.5\n1\nfirst\n11\n1\n21\n2.5\n31\n0\n";
  return blockWithAttribute(
      text + "100\nAcDbAttributeDefinition\n280\n0\n3\nLines?\n2\nLINES\n70\n0\n74\n3\n280\n1\n" + multiLinePart(4),
      text + "100\nAcDbAttribute\n280\n0\n2\nLINES\n70\n0\n74\n3\n280\n1\n" + multiLinePart(2));
}

const char* kMultiLineQuery =
    "a = doc.blocks.get('TAG').query('ATTDEF')[0]\n"
    "b = msp.query('INSERT')[0].attribs[0]\n"
    "for x in (a, b):\n"
    "    m = x.virtual_mtext_entity()\n"
    "    print(x.dxf.attribute_type, x.has_embedded_mtext_entity, repr(m.text), tuple(m.dxf.insert), "
    "m.dxf.char_height, m.dxf.width, m.dxf.attachment_point)\n";

// The part is kept group for group.
TEST(DxfKeptEntity, MultiLineAttributesKeepTheirLaterPartWhole) {
  const std::string saved = savedTwice(multiLineAttributes());
  struct Case {
    const char* type;
    const char* marker;
    int attributeType;
  };
  for (const Case& c : {Case{"ATTDEF", "AcDbAttributeDefinition", 4}, Case{"ATTRIB", "AcDbAttribute", 2}}) {
    SCOPED_TRACE(c.type);
    const Groups own = partOf(recordsOf(saved, c.type).at(0), c.marker);
    const Groups kept(std::find_if(own.begin(), own.end(), [](const auto& g) { return g.first == 71; }), own.end());
    const Groups given = groupsOf(multiLinePart(c.attributeType));
    ASSERT_EQ(kept.size(), given.size());
    for (size_t k = 0; k < kept.size(); ++k) {
      EXPECT_EQ(kept[k].first, given[k].first);
      EXPECT_TRUE(sameValue(kept[k].second, given[k].second)) << kept[k].second << " against " << given[k].second;
    }
  }
  EXPECT_EQ(ezdxfReads(saved, kMultiLineQuery), "4 True 'first\\\\Psecond' (1.0, 2.5, 0.0) 0.5 12.0 1\n"
                                                "2 True 'first\\\\Psecond' (1.0, 2.5, 0.0) 0.5 12.0 1\n");
}

// A reference scaled twice about the origin and moved 10 along x takes its
// attribute's embedded text along, and a new value of the attribute becomes
// the embedded text's; the definition stays as it was.
TEST(DxfKeptEntity, MultiLineAttributesFollowTheirAttribute) {
  AcDbDatabase db(false, true);
  std::wstring error;
  ASSERT_EQ(korvel::dxf::readDatabase(db, multiLineAttributes(), error), Acad::eOk) << narrow(error);
  {
    AcDbObjectPointer<AcDbBlockReference> ref(onlyEntity(db, AcDbBlockReference::desc())->objectId(), AcDb::kForWrite);
    ASSERT_EQ(ref.openStatus(), Acad::eOk);
    ASSERT_EQ(ref->transformBy(AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0)) * AcGeMatrix3d::scaling(2.0)),
              Acad::eOk);
    AcDbObjectPointer<AcDbAttribute> attribute(onlyEntity(db, AcDbAttribute::desc())->objectId(), AcDb::kForWrite);
    ASSERT_EQ(attribute.openStatus(), Acad::eOk);
    ASSERT_EQ(attribute->setTextString(L"one\\Ptwo"), Acad::eOk);
  }
  std::string saved;
  ASSERT_EQ(korvel::dxf::writeDatabase(db, saved), Acad::eOk);
  EXPECT_EQ(ezdxfReads(saved, kMultiLineQuery), "4 True 'first\\\\Psecond' (1.0, 2.5, 0.0) 0.5 12.0 1\n"
                                                "2 True 'one\\\\Ptwo' (12.0, 5.0, 0.0) 1.0 24.0 1\n");
  // The alignment point given again, before the embedded text.
  const Groups own = partOf(recordsOf(saved, "ATTRIB").at(0), "AcDbAttribute");
  const auto again = std::find_if(own.begin(), own.end(), [](const auto& g) { return g.first == 11; });
  ASSERT_TRUE(again != own.end() && again + 1 != own.end());
  EXPECT_TRUE(sameValue(again[0].second, "12") && sameValue(again[1].second, "5")) << again[0].second << again[1].second;
}

// A justified text's position is kept as read, as other programs placed it;
// a left-aligned one keeps the alignment point its file gave, and one without
// gets none.
TEST(DxfKeptEntity, TextAndAttributePlacementIsKeptAsRead) {
  const std::string placed = "100\nAcDbText\n10\n1\n20\n2\n30\n0\n40\n0.5\n1\nABC\n72\n1\n11\n7\n21\n8\n31\n0\n";
  const std::string saved = savedTwice(
      blockWithAttribute(placed + "100\nAcDbAttributeDefinition\n280\n0\n3\nName?\n2\nTAG\n70\n0\n74\n2\n",
                         placed + "100\nAcDbAttribute\n280\n0\n2\nTAG\n70\n0\n74\n2\n",
                         "0\nTEXT\n5\n40\n100\nAcDbEntity\n8\n0\n100\nAcDbText\n10\n3\n20\n4\n30\n0\n40\n1\n1\nleft\n11\n0\n21\n0\n31\n0\n"
      "100\nAcDbText\n"
      "0\nTEXT\n5\n41\n100\nAcDbEntity\n8\n0\n100\nAcDbText\n10\n3\n20\n4\n30\n0\n40\n1\n1\nplain\n100\nAcDbText\n"));
  EXPECT_EQ(ezdxfReads(saved, "a = doc.blocks.get('TAG').query('ATTDEF')[0]\n"
                              "b = msp.query('INSERT')[0].attribs[0]\n"
                              "for x in [a, b] + list(msp.query('TEXT')):\n"
                              "    print(tuple(x.dxf.insert), x.dxf.get('align_point'))\n"),
            "(1.0, 2.0, 0.0) (7.0, 8.0, 0.0)\n(1.0, 2.0, 0.0) (7.0, 8.0, 0.0)\n"
            "(3.0, 4.0, 0.0) (0.0, 0.0, 0.0)\n(3.0, 4.0, 0.0) None\n");
}

// ---- Meshes ----

// A polyface mesh of two triangles over four vertices (the second face's
// first edge hidden), as a file with subclass markers and as one without.
std::string polyface(bool markers) {
  auto m = [markers](const char* name) { return markers ? std::string("100\n") + name + "\n" : std::string(); };
  std::string text = "0\nPOLYLINE\n5\n30\n" + m("AcDbEntity") + "8\nMESH\n" + m("AcDbPolyFaceMesh") +
                     "66\n1\n10\n0\n20\n0\n30\n0\n70\n64\n71\n4\n72\n2\n";
  const double xyz[4][3] = {{0, 0, 0}, {10, 0, 1}, {10, 10, 2}, {0, 10, 3}};
  int handle = 0x31;
  for (const auto& p : xyz) {
    char h[8];
    std::snprintf(h, sizeof h, "%X", handle++);
    text += "0\nVERTEX\n5\n" + std::string(h) + "\n" + m("AcDbEntity") + "8\nMESH\n" + m("AcDbVertex") +
            m("AcDbPolyFaceMeshVertex") + "10\n" + std::to_string(p[0]) + "\n20\n" + std::to_string(p[1]) +
            "\n30\n" + std::to_string(p[2]) + "\n70\n192\n";
  }
  text += "0\nVERTEX\n5\n35\n" + m("AcDbEntity") + "8\nMESH\n" + m("AcDbFaceRecord") +
          "10\n0\n20\n0\n30\n0\n70\n128\n71\n1\n72\n2\n73\n3\n";
  text += "0\nVERTEX\n5\n36\n" + m("AcDbEntity") + "8\nMESH\n" + m("AcDbFaceRecord") +
          "10\n0\n20\n0\n30\n0\n70\n128\n71\n-1\n72\n3\n73\n4\n";
  return entities(text + "0\nSEQEND\n5\n37\n" + m("AcDbEntity") + "8\nMESH\n");
}

TEST(DxfKeptMesh, PolyfaceMeshKeepsItsVerticesAndFacesWithOrWithoutMarkers) {
  for (bool markers : {true, false}) {
    SCOPED_TRACE(markers ? "with markers" : "without markers");
    AcDbDatabase db(false, true);
    std::wstring error;
    ASSERT_EQ(korvel::dxf::readDatabase(db, polyface(markers), error), Acad::eOk) << narrow(error);
    EXPECT_NE(onlyEntity(db, AcDbPolyFaceMesh::desc()), nullptr);
    const std::string saved = savedTwice(polyface(markers));
    const auto polylines = recordsOf(saved, "POLYLINE");
    ASSERT_EQ(polylines.size(), 1u);
    EXPECT_EQ(markersOf(polylines[0]), (std::vector<std::string>{"AcDbEntity", "AcDbPolyFaceMesh"}));
    EXPECT_EQ(ezdxfReads(saved, "p = msp.query('POLYLINE')[0]\n"
                                "print(p.get_mode(), [tuple(v.dxf.location) for v in p.vertices if v.is_poly_face_mesh_vertex])\n"
                                "print([(v.dxf.vtx0, v.dxf.vtx1, v.dxf.vtx2) for v in p.vertices if v.is_face_record])\n"
                                "print(doc.audit().has_errors)\n"),
              "AcDbPolyFaceMesh [(0.0, 0.0, 0.0), (10.0, 0.0, 1.0), (10.0, 10.0, 2.0), (0.0, 10.0, 3.0)]\n"
              "[(1, 2, 3), (-1, 3, 4)]\nFalse\n");
  }
}

TEST(DxfKeptMesh, PolygonMeshKeepsItsGridAndVertices) {
  std::string text = "0\nPOLYLINE\n5\n30\n100\nAcDbEntity\n8\n0\n100\nAcDbPolygonMesh\n66\n1\n10\n0\n20\n0\n30\n0\n"
                     "70\n17\n71\n2\n72\n3\n73\n6\n74\n6\n75\n0\n";
  for (int k = 0; k < 6; ++k)
    text += "0\nVERTEX\n5\n" + std::to_string(31 + k) + "\n100\nAcDbEntity\n8\n0\n100\nAcDbVertex\n100\nAcDbPolygonMeshVertex\n"
            "10\n" + std::to_string(k / 3) + "\n20\n" + std::to_string(k % 3) + "\n30\n" + std::to_string(k) + "\n70\n64\n";
  text += "0\nSEQEND\n5\n40\n100\nAcDbEntity\n8\n0\n";
  const std::string saved = savedTwice(entities(text));
  EXPECT_EQ(ezdxfReads(saved, "p = msp.query('POLYLINE')[0]\n"
                              "print(p.get_mode(), p.dxf.flags, p.dxf.m_count, p.dxf.n_count, p.dxf.m_smooth_density)\n"
                              "print([tuple(v.dxf.location) for v in p.vertices][4])\n"),
            "AcDbPolygonMesh 17 2 3 6\n(1.0, 1.0, 4.0)\n");
}

// ---- Grids of block references ----

TEST(DxfKeptMInsert, GridOfReferencesKeepsItsBlockRowsAndColumns) {
  const std::string blocks =
      "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nTREE\n70\n0\n10\n0\n20\n0\n30\n0\n3\nTREE\n"
      "0\nCIRCLE\n8\n0\n10\n0\n20\n0\n30\n0\n40\n1\n0\nENDBLK\n8\n0\n0\nENDSEC\n";
  struct Case {
    const char* name;
    const char* insert;
  };
  const Case cases[] = {
      {"with markers", "0\nINSERT\n5\n2A\n100\nAcDbEntity\n8\n0\n100\nAcDbMInsertBlock\n2\nTREE\n10\n5\n20\n6\n30\n0\n"
                       "70\n3\n71\n2\n44\n10\n45\n20\n"},
      {"without markers", "0\nINSERT\n5\n2A\n8\n0\n2\nTREE\n10\n5\n20\n6\n30\n0\n70\n3\n71\n2\n44\n10\n45\n20\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text = blocks + entities(c.insert);
    AcDbDatabase db(false, true);
    std::wstring error;
    ASSERT_EQ(korvel::dxf::readDatabase(db, text, error), Acad::eOk) << narrow(error);
    auto* grid = AcDbMInsertBlock::cast(onlyEntity(db, AcDbMInsertBlock::desc()));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->columns(), 3);
    EXPECT_EQ(grid->rows(), 2);
    // Six copies, row by row: the last one column spacing twice and row spacing once from the first.
    EXPECT_EQ(grid->numCopies(), 6u);
    EXPECT_TRUE((grid->copyTransform(5) * AcGePoint3d(0, 0, 0)).isEqualTo(AcGePoint3d(25, 26, 0)));
    const std::string saved = savedTwice(text);
    EXPECT_EQ(ezdxfReads(saved, "i = msp.query('INSERT')[0]\n"
                                "print(i.dxf.name, tuple(i.dxf.insert), i.dxf.column_count, i.dxf.row_count, "
                                "i.dxf.column_spacing, i.dxf.row_spacing, i.mcount)\n"),
              "TREE (5.0, 6.0, 0.0) 3 2 10.0 20.0 6\n");
  }
}

// A single reference keeps the column and row spacing its file gave.
TEST(DxfKeptMInsert, SingleReferenceKeepsItsSpacing) {
  const std::string blocks = "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nTREE\n70\n0\n10\n0\n20\n0\n30\n0\n3\nTREE\n"
                             "0\nENDBLK\n8\n0\n0\nENDSEC\n";
  const std::string saved = savedTwice(
      blocks + entities("0\nINSERT\n5\n2A\n100\nAcDbEntity\n8\n0\n100\nAcDbBlockReference\n2\nTREE\n10\n5\n20\n6\n30\n0\n"
                        "70\n1\n71\n1\n44\n1\n45\n1\n"
                        "0\nINSERT\n5\n2B\n100\nAcDbEntity\n8\n0\n100\nAcDbBlockReference\n2\nTREE\n10\n5\n20\n6\n30\n0\n"));
  EXPECT_EQ(ezdxfReads(saved, "for i in msp.query('INSERT'):\n"
                              "    print(i.dxf.get('column_spacing'), i.dxf.get('row_spacing'), i.mcount)\n"),
            "1.0 1.0 1\nNone None 1\n");
}

// ---- Complex linetypes ----

TEST(DxfKeptLinetype, ShapesAndTextsOfComplexLinetypesAreKept) {
  const std::string text =
      "0\nSECTION\n2\nTABLES\n"
      "0\nTABLE\n2\nSTYLE\n5\n3\n100\nAcDbSymbolTable\n70\n1\n"
      "0\nSTYLE\n5\n11\n100\nAcDbSymbolTableRecord\n100\nAcDbTextStyleTableRecord\n2\nStandard\n70\n0\n40\n0\n41\n1\n"
      "50\n0\n71\n0\n42\n2.5\n3\ntxt\n4\n\n0\nENDTAB\n"
      "0\nTABLE\n2\nLTYPE\n5\n5\n100\nAcDbSymbolTable\n70\n1\n"
      "0\nLTYPE\n5\n14\n100\nAcDbSymbolTableRecord\n100\nAcDbLinetypeTableRecord\n2\nGAS_LINE\n70\n0\n"
      "3\nGas line ----GAS----\n72\n65\n73\n3\n40\n0.75\n49\n0.5\n74\n0\n49\n-0.2\n74\n2\n75\n0\n340\n11\n46\n0.1\n"
      "50\n0\n44\n-0.1\n45\n-0.05\n9\nGAS\n49\n-0.05\n74\n0\n0\nENDTAB\n0\nENDSEC\n";
  const std::string saved = savedTwice(text + entities(""));
  EXPECT_EQ(ezdxfReads(saved, "lt = doc.linetypes.get('GAS_LINE')\n"
                              "print([(t.code, t.value) for t in lt.pattern_tags.tags if t.code not in (340,)])\n"
                              "print(lt.pattern_tags.tags.get_first_value(340) == doc.styles.get('Standard').dxf.handle)\n"),
            "[(72, 65), (73, 3), (40, 0.75), (49, 0.5), (74, 0), (49, -0.2), (74, 2), (75, 0), (46, 0.1), "
            "(50, 0.0), (44, -0.1), (45, -0.05), (9, 'GAS'), (49, -0.05), (74, 0)]\nTrue\n");
}

// Files of releases before R13 give a dash no element type; the dashes are
// saved as they came, and a linetype made here gives every dash its type.
TEST(DxfKeptLinetype, DashesWithoutElementTypesAreSavedWithout) {
  const std::string text =
      "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLTYPE\n5\n5\n70\n1\n"
      "0\nLTYPE\n5\n14\n2\nDASHED\n70\n0\n3\n__ __\n72\n65\n73\n2\n40\n0.75\n49\n0.5\n49\n-0.25\n"
      "0\nENDTAB\n0\nENDSEC\n";
  const std::string saved = savedTwice(text + entities(""));
  EXPECT_EQ(ezdxfReads(saved, "lt = doc.linetypes.get('DASHED')\n"
                              "print([(t.code, t.value) for t in lt.pattern_tags.tags])\n"
                              "print([(t.code, t.value) for t in doc.linetypes.get('Continuous').pattern_tags.tags])\n"),
            "[(72, 65), (73, 2), (40, 0.75), (49, 0.5), (49, -0.25)]\n[(72, 65), (73, 0), (40, 0.0)]\n");

  AcDbLinetypeTableRecord dashed;
  dashed.setNumDashes(2);
  dashed.setDashLengthAt(0, 0.5);
  dashed.setDashLengthAt(1, -0.25);
  AcDbDxfFiler filer;
  ASSERT_EQ(dashed.dxfFields(filer), Acad::eOk);
  int types = 0;
  for (const AcDbDxfGroup& g : filer.groups()) types += g.code == 74;
  EXPECT_EQ(types, 2);
}

// ---- Splines ----

// A spline a file gives by its control points and also by fit points is the
// curve of its control points; the fit points are kept with it.
TEST(DxfKeptSpline, ControlDataAndFitDataAreBothKept) {
  const std::string saved = savedTwice(entities(
      "0\nSPLINE\n5\n2A\n100\nAcDbEntity\n8\n0\n100\nAcDbSpline\n70\n8\n71\n3\n72\n8\n73\n4\n74\n3\n"
      "42\n1e-9\n43\n1e-8\n44\n1e-10\n40\n0\n40\n0\n40\n0\n40\n0\n40\n1\n40\n1\n40\n1\n40\n1\n"
      "10\n0\n20\n0\n30\n0\n10\n1\n20\n2\n30\n0\n10\n3\n20\n2\n30\n0\n10\n4\n20\n0\n30\n0\n"
      "11\n0\n21\n0\n31\n0\n11\n2\n21\n1.4\n31\n0\n11\n4\n21\n0\n31\n0\n"));
  EXPECT_EQ(ezdxfReads(saved, "s = msp.query('SPLINE')[0]\n"
                              "print([tuple(p) for p in s.control_points], [tuple(p) for p in s.fit_points])\n"
                              "print(s.dxf.knot_tolerance, s.dxf.control_point_tolerance)\n"),
            "[(0.0, 0.0, 0.0), (1.0, 2.0, 0.0), (3.0, 2.0, 0.0), (4.0, 0.0, 0.0)] "
            "[(0.0, 0.0, 0.0), (2.0, 1.4, 0.0), (4.0, 0.0, 0.0)]\n1e-09 1e-08\n");
}

// The closed, periodic, rational and planar bits follow from the curve;
// the others (linear, and those of later releases) are kept as the file gave
// them, and a spline whose ends meet stays open when its file says so. A
// spline gives its fit tolerance, by control points or by fit points, even
// when it is 0, as readers take an absent one as 1e-10.
TEST(DxfKeptSpline, FlagsTheCurveDoesNotDetermineAreKept) {
  struct Case {
    const char* name;
    int flags;
    const char* lastPoint;  // the fourth control point
    const char* tolerance;  // the fit tolerance the file gives, none when empty
    const char* saved;      // the flags and the fit tolerance saved
  };
  const Case cases[] = {
      {"bits of later releases", 1160, "4\n20\n0\n", "", "1160 1e-10"},
      {"linear", 24, "3\n20\n0\n", "", "24 1e-10"},
      {"ends meet, given as open", 1032, "0\n20\n0\n", "", "1032 1e-10"},
      {"ends meet, given as closed", 1033, "0\n20\n0\n", "", "1033 1e-10"},
      {"planar, not given so", 1024, "4\n20\n0\n", "", "1032 1e-10"},
      {"fit tolerance 0", 8, "4\n20\n0\n", "44\n0\n", "8 0.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string line = std::string(c.name) == "linear" ? "0\n" : "2\n";
    const std::string saved = savedTwice(entities(
        "0\nSPLINE\n5\n2A\n100\nAcDbEntity\n8\n0\n100\nAcDbSpline\n70\n" + std::to_string(c.flags) +
        "\n71\n3\n72\n8\n73\n4\n74\n0\n" + c.tolerance + "40\n0\n40\n0\n40\n0\n40\n0\n40\n1\n40\n1\n40\n1\n40\n1\n"
        "10\n0\n20\n0\n30\n0\n10\n1\n20\n" + line + "30\n0\n10\n2\n20\n" + line + "30\n0\n10\n" + c.lastPoint +
        "30\n0\n"));
    EXPECT_EQ(ezdxfReads(saved, "s = msp.query('SPLINE')[0]\nprint(s.dxf.flags, s.dxf.fit_tolerance)\n"),
              std::string(c.saved) + "\n");
  }
  const std::string fitted = savedTwice(entities(
      "0\nSPLINE\n5\n2A\n100\nAcDbEntity\n8\n0\n100\nAcDbSpline\n70\n8\n71\n3\n72\n0\n73\n0\n74\n3\n44\n0\n"
      "11\n0\n21\n0\n31\n0\n11\n2\n21\n1.4\n31\n0\n11\n4\n21\n0\n31\n0\n"));
  EXPECT_EQ(ezdxfReads(fitted, "print(msp.query('SPLINE')[0].dxf.fit_tolerance)\n"), "0.0\n");
}

// A spline its file gives by fit points alone is saved so, moved or not;
// once its control points are edited (which drops the fit points) it is
// saved by its control data. A fit tolerance the file leaves out is the file
// format's default, 1e-10.
TEST(DxfKeptSpline, FitPointsAloneAreSavedAlone) {
  const std::string text = entities(
      "0\nSPLINE\n5\n2A\n100\nAcDbEntity\n8\n0\n100\nAcDbSpline\n70\n8\n71\n3\n72\n0\n73\n0\n74\n3\n"
      "11\n0\n21\n0\n31\n0\n11\n2\n21\n1.4\n31\n0\n11\n4\n21\n0\n31\n0\n");
  const std::string script =
      "s = msp.query('SPLINE')[0]\n"
      "print(len(s.control_points), len(s.knots), [tuple(round(v, 9) for v in p) for p in s.fit_points])\n";
  const std::string saved = savedTwice(text);
  EXPECT_EQ(ezdxfReads(saved, script), "0 0 [(0.0, 0.0, 0.0), (2.0, 1.4, 0.0), (4.0, 0.0, 0.0)]\n");
  EXPECT_EQ(ezdxfReads(saved, "print(msp.query('SPLINE')[0].dxf.fit_tolerance)\n"), "1e-10\n");

  AcDbDatabase db(false, true);
  std::wstring error;
  ASSERT_EQ(korvel::dxf::readDatabase(db, text, error), Acad::eOk) << narrow(error);
  auto* spline = AcDbSpline::cast(const_cast<AcDbObject*>(onlyEntity(db, AcDbSpline::desc())));
  ASSERT_NE(spline, nullptr);
  ASSERT_EQ(spline->transformBy(AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0))), Acad::eOk);
  std::string moved;
  ASSERT_EQ(korvel::dxf::writeDatabase(db, moved), Acad::eOk);
  EXPECT_EQ(ezdxfReads(moved, script), "0 0 [(10.0, 0.0, 0.0), (12.0, 1.4, 0.0), (14.0, 0.0, 0.0)]\n");

  AcGePoint3d first;
  ASSERT_EQ(spline->getControlPointAt(0, first), Acad::eOk);
  ASSERT_EQ(spline->setControlPointAt(0, first + AcGeVector3d(0, -1, 0)), Acad::eOk);
  std::string edited;
  ASSERT_EQ(korvel::dxf::writeDatabase(db, edited), Acad::eOk);
  EXPECT_EQ(ezdxfReads(edited, "s = msp.query('SPLINE')[0]\nprint(len(s.control_points) > 0, len(s.fit_points))\n"),
            "True 0\n");
}

// A spline its file gives as closed by fit points alone, as other programs
// write a closed curve through points, runs through them back to the first,
// leaving and arriving along one tangent; saved and read again it keeps its
// closed flag and its shape.
TEST(DxfKeptSpline, AClosedSplineGivenByFitPointsAloneIsClosedThroughThem) {
  const std::string text = entities(
      "0\nSPLINE\n5\n2A\n100\nAcDbEntity\n8\n0\n100\nAcDbSpline\n70\n1\n71\n3\n72\n0\n73\n0\n74\n4\n"
      "11\n0\n21\n0\n31\n0\n11\n100\n21\n0\n31\n0\n11\n100\n21\n60\n31\n0\n11\n0\n21\n60\n31\n0\n");
  const std::string saved = savedTwice(text);
  EXPECT_EQ(ezdxfReads(saved, "s = msp.query('SPLINE')[0]\nprint(s.dxf.flags, s.closed)\n"), "9 True\n");

  AcDbDatabase first(false, true), again(false, true);
  std::wstring error;
  ASSERT_EQ(korvel::dxf::readDatabase(first, text, error), Acad::eOk) << narrow(error);
  ASSERT_EQ(korvel::dxf::readDatabase(again, saved, error), Acad::eOk) << narrow(error);
  const auto* read = AcDbSpline::cast(onlyEntity(first, AcDbSpline::desc()));
  const auto* reread = AcDbSpline::cast(onlyEntity(again, AcDbSpline::desc()));
  ASSERT_TRUE(read && reread);
  EXPECT_TRUE(read->isClosed());
  const AcGeNurbCurve3d& curve = read->geNurbs();
  const AcGeInterval range = curve.interval();
  const AcGePoint3d fit[] = {{0, 0, 0}, {100, 0, 0}, {100, 60, 0}, {0, 60, 0}};
  for (const AcGePoint3d& p : fit) EXPECT_LE(curve.closestPointTo(p).distanceTo(p), 1e-9) << p.x << ", " << p.y;
  EXPECT_TRUE(curve.evalPoint(range.upperBound()).isEqualTo(fit[0]));
  EXPECT_TRUE(curve.firstDeriv(range.lowerBound()).isCodirectionalTo(curve.firstDeriv(range.upperBound())));
  for (int i = 0; i <= 16; ++i) {
    const double t = range.lowerBound() + range.length() * i / 16;
    EXPECT_TRUE(reread->geNurbs().evalPoint(t).isEqualTo(curve.evalPoint(t))) << t;
  }
}

// End tangents a file gives with control points alone are written back.
TEST(DxfKeptSpline, TangentsGivenWithControlDataAloneAreKept) {
  const std::string saved = savedTwice(entities(
      "0\nSPLINE\n5\n2A\n100\nAcDbEntity\n8\n0\n100\nAcDbSpline\n70\n8\n71\n3\n72\n8\n73\n4\n74\n0\n"
      "12\n1\n22\n0\n32\n0\n13\n0\n23\n-1\n33\n0\n40\n0\n40\n0\n40\n0\n40\n0\n40\n1\n40\n1\n40\n1\n40\n1\n"
      "10\n0\n20\n0\n30\n0\n10\n1\n20\n2\n30\n0\n10\n3\n20\n2\n30\n0\n10\n4\n20\n0\n30\n0\n"));
  EXPECT_EQ(ezdxfReads(saved, "s = msp.query('SPLINE')[0]\n"
                              "print(tuple(s.dxf.start_tangent), tuple(s.dxf.end_tangent), len(s.fit_points))\n"),
            "(1.0, 0.0, 0.0) (0.0, -1.0, 0.0) 0\n");
}

// ---- Polylines ----

// The linetype-generation bit (128) of a lightweight and of a 2D polyline, beside the closed bit or alone.
TEST(DxfKeptPolyline, LinetypeGenerationIsKept) {
  struct Case {
    const char* name;
    std::string record;
    int flags;
  };
  const std::string lw = "0\nLWPOLYLINE\n5\n2A\n100\nAcDbEntity\n8\n0\n100\nAcDbPolyline\n90\n3\n70\n";
  const std::string points = "\n10\n0\n20\n0\n10\n5\n20\n0\n10\n5\n20\n5\n";
  const std::string vertex = "0\nVERTEX\n100\nAcDbEntity\n8\n0\n100\nAcDbVertex\n100\nAcDb2dVertex\n10\n0\n20\n0\n30\n0\n";
  const std::string pline = "0\nPOLYLINE\n5\n2A\n100\nAcDbEntity\n8\n0\n100\nAcDb2dPolyline\n66\n1\n10\n0\n20\n0\n30\n0\n70\n";
  const std::string end = "\n" + vertex + vertex + "0\nSEQEND\n100\nAcDbEntity\n8\n0\n";
  const Case cases[] = {
      {"lightweight", lw + "128" + points, 128},
      {"lightweight, closed", lw + "129" + points, 129},
      {"2D", pline + "128" + end, 128},
      {"2D, closed", pline + "129" + end, 129},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbDatabase db(false, true);
    std::wstring error;
    ASSERT_EQ(korvel::dxf::readDatabase(db, entities(c.record), error), Acad::eOk) << narrow(error);
    const auto* lightweight = AcDbPolyline::cast(onlyEntity(db, AcDbPolyline::desc()));
    const auto* twoD = AcDb2dPolyline::cast(onlyEntity(db, AcDb2dPolyline::desc()));
    ASSERT_TRUE(lightweight || twoD);
    EXPECT_TRUE(lightweight ? lightweight->hasPlinegen() : twoD->isLinetypeGenerationOn());
    const std::string saved = savedTwice(entities(c.record));
    const std::string type = lightweight ? "LWPOLYLINE" : "POLYLINE";
    const Groups own = partOf(recordsOf(saved, type).at(0), lightweight ? "AcDbPolyline" : "AcDb2dPolyline");
    EXPECT_NE(std::find(own.begin(), own.end(), std::make_pair(70, std::to_string(c.flags))), own.end());
    EXPECT_EQ(ezdxfReads(saved, "p = msp.query('" + type + "')[0]\nprint(p.dxf.flags, doc.audit().has_errors)\n"),
              std::to_string(c.flags) + " False\n");
  }
}

// ---- Hatches ----

// The pattern data some writers give a solid fill (angle, scale, the double
// flag and pattern lines) is written back as it came, all of it or any one
// part alone; a solid fill without any gets none.
TEST(DxfKeptHatch, ASolidFillsPatternDataIsKept) {
  const std::string head =
      "0\nHATCH\n5\n2A\n100\nAcDbEntity\n8\n0\n100\nAcDbHatch\n10\n0\n20\n0\n30\n0\n210\n0\n220\n0\n230\n1\n"
      "2\nSOLID\n70\n1\n71\n0\n91\n1\n92\n2\n72\n0\n73\n1\n93\n4\n10\n0\n20\n0\n10\n10\n20\n0\n10\n10\n20\n10\n"
      "10\n0\n20\n10\n97\n0\n75\n0\n76\n1\n";
  const std::string lines = "78\n1\n53\n45\n43\n1\n44\n2\n45\n-0.5\n46\n0.5\n79\n2\n49\n1\n49\n-0.5\n";
  const char* const linesRead = "[(45.0, (1.0, 2.0), (-0.5, 0.5), [1.0, -0.5])]";
  const std::string tail = "47\n0.5\n98\n0\n";
  struct Case {
    const char* name;
    std::string given;
    std::string read;
  };
  const Case cases[] = {
      {"with pattern data", "52\n30\n41\n2\n77\n1\n" + lines, std::string("1 30.0 2.0 1 ") + linesRead + " False\n"},
      {"the angle alone", "52\n30\n", "1 30.0 1.0 0 [] False\n"},
      {"the scale alone", "41\n2\n", "1 0.0 2.0 0 [] False\n"},
      {"the double flag alone", "77\n1\n", "1 0.0 1.0 1 [] False\n"},
      {"the pattern lines alone", lines, std::string("1 0.0 1.0 0 ") + linesRead + " False\n"},
      {"without", "", "1 0.0 1.0 0 [] False\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string saved = savedTwice(entities(head + c.given + tail));
    const Groups own = partOf(recordsOf(saved, "HATCH").at(0), "AcDbHatch");
    const auto from = std::find_if(own.begin(), own.end(), [](const auto& g) { return g.first == 76; }) + 1;
    const auto to = std::find_if(from, own.end(), [](const auto& g) { return g.first == 47; });
    const Groups given = groupsOf(c.given);
    // Of the groups saved with a code the file gave, in their order, those it gave; a solid fill without pattern
    // data is saved without any.
    Groups kept;
    std::copy_if(from, to, std::back_inserter(kept), [&given](const auto& g) {
      return std::any_of(given.begin(), given.end(), [&g](const auto& h) { return h.first == g.first; });
    });
    if (given.empty()) {
      EXPECT_EQ(from, to) << saved;
    }
    ASSERT_EQ(kept.size(), given.size()) << saved;
    // Angles are kept in radians, as a pattern hatch's are: numbers within 1e-12.
    for (size_t k = 0; k < kept.size(); ++k) {
      EXPECT_EQ(kept[k].first, given[k].first);
      EXPECT_NEAR(std::stod(kept[k].second), std::stod(given[k].second), 1e-12) << kept[k].first;
    }
    EXPECT_EQ(ezdxfReads(saved, "h = msp.query('HATCH')[0]\n"
                                "lines = [(l.angle, tuple(l.base_point), tuple(l.offset), list(l.dash_length_items)) "
                                "for l in (h.pattern.lines if h.pattern else [])]\n"
                                "print(h.dxf.solid_fill, round(h.dxf.get('pattern_angle', 0.0), 9), "
                                "h.dxf.get('pattern_scale', 1.0), h.dxf.get('pattern_double', 0), lines, "
                                "doc.audit().has_errors)\n"),
              c.read);
  }
}

// ---- Entities the host does not model ----

TEST(DxfKeptEntity, DimensionsWithoutMarkersAreWrittenWithTheMarkersOfTheirKind) {
  struct Case {
    int type;
    std::vector<std::string> markers;
  };
  const Case cases[] = {
      {0, {"AcDbEntity", "AcDbDimension", "AcDbAlignedDimension", "AcDbRotatedDimension"}},
      {1, {"AcDbEntity", "AcDbDimension", "AcDbAlignedDimension"}},
      {3, {"AcDbEntity", "AcDbDimension", "AcDbDiametricDimension"}},
      {6, {"AcDbEntity", "AcDbDimension", "AcDbOrdinateDimension"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const std::string saved = savedTwice(entities(
        "0\nDIMENSION\n5\n2A\n8\nDIM\n2\n*D1\n10\n10\n20\n5\n30\n0\n11\n5\n21\n5\n31\n0\n70\n" +
        std::to_string(c.type) + "\n1\n10\n13\n0\n23\n0\n33\n0\n14\n10\n24\n0\n34\n0\n15\n3\n25\n4\n35\n0\n40\n2\n"
        "50\n0\n3\nSTANDARD\n"));
    const Groups dimension = recordsOf(saved, "DIMENSION").at(0);
    EXPECT_EQ(markersOf(dimension), c.markers);
    const Groups own = partOf(dimension, "AcDbDimension");
    EXPECT_NE(std::find(own.begin(), own.end(), std::make_pair(280, std::string("0"))), own.end());
    EXPECT_NE(std::find(own.begin(), own.end(), std::make_pair(71, std::string("5"))), own.end());
    EXPECT_NE(std::find(own.begin(), own.end(), std::make_pair(2, std::string("*D1"))), own.end());
  }
}

}  // namespace
