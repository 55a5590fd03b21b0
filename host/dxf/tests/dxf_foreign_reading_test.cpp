// How drawings that other programs wrote are read: the rules of the file
// format that such writers use and this host once refused or misread, each
// shown on a small drawing of its own, read, saved and read again.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "db/arc.h"
#include "db/blockref.h"
#include "db/blocktable.h"
#include "db/database.h"
#include "db/dimstyle.h"
#include "db/group.h"
#include "db/layer.h"
#include "db/layout.h"
#include "db/line.h"
#include "db/meshes.h"
#include "db/mtext.h"
#include "db/polyline2d.h"
#include "db/polyline3d.h"
#include "db/text.h"
#include "db/xrecord.h"
#include "dxf/dxfreader.h"
#include "dxf/dxfwriter.h"
#include "testing/python_script.h"
#include "ui/output_sink.h"

namespace {

std::string narrow(const std::wstring& w) { return std::string(w.begin(), w.end()); }

const std::string kEnd = "0\nENDSEC\n0\nEOF\n";

std::string entities(const std::string& records) { return "0\nSECTION\n2\nENTITIES\n" + records + kEnd; }

// The object with this handle, of class T, or null.
template <typename T>
T* object(AcDbDatabase& db, Adesk::UInt64 handle) {
  AcDbObjectId id;
  if (db.getAcDbObjectId(id, false, AcDbHandle(handle)) != Acad::eOk) return nullptr;
  return T::cast(id.stub()->object);
}

std::string save(AcDbDatabase& db) {
  std::string out;
  std::wstring error;
  EXPECT_EQ(korvel::dxf::writeDatabase(db, out, &error), Acad::eOk) << narrow(error);
  return out;
}

// Reads the text, and checks that its saved form saves again the same.
std::unique_ptr<AcDbDatabase> read(const std::string& text) {
  auto db = std::make_unique<AcDbDatabase>(false, true);
  std::wstring error;
  EXPECT_EQ(korvel::dxf::readDatabase(*db, text, error), Acad::eOk) << narrow(error) << "\n" << text;
  const std::string saved = save(*db);
  AcDbDatabase again(false, true);
  EXPECT_EQ(korvel::dxf::readDatabase(again, saved, error), Acad::eOk) << narrow(error);
  EXPECT_EQ(save(again), saved);
  return db;
}

std::vector<int> codesOf(const resbuf* chain) {
  std::vector<int> codes;
  for (const resbuf* rb = chain; rb; rb = rb->rbnext) codes.push_back(rb->restype);
  return codes;
}

TEST(DxfForeignReading, XrecordDataHoldsControlAndXdataCodes) {
  const std::string text =
      "0\nSECTION\n2\nOBJECTS\n0\nDICTIONARY\n5\nC\n100\nAcDbDictionary\n3\nQCAD\n350\n2A\n"
      "0\nXRECORD\n5\n2A\n102\n{ACAD_REACTORS\n330\nC\n102\n}\n330\nC\n100\nAcDbXrecord\n280\n1\n"
      "102\nMATERIAL\n1000\nname\n1001\nQCAD\n1071\n7\n1010\n1\n1020\n2\n1030\n3\n70\n4\n" +
      kEnd;
  auto db = read(text);
  AcDbXrecord* rec = object<AcDbXrecord>(*db, 0x2A);
  ASSERT_NE(rec, nullptr);
  ResbufChain data;
  ASSERT_EQ(rec->rbChain(data.out()), Acad::eOk);
  EXPECT_EQ(codesOf(data.get()), (std::vector<int>{102, 1000, 1001, 1071, 1010, 70}));
  EXPECT_EQ(rec->xdataRaw(), nullptr);
  EXPECT_NE(save(*db).find("102\nMATERIAL\n1000\nname\n1001\nQCAD\n1071\n7\n1010\n1\n1020\n2\n1030\n3\n 70\n4\n"),
            std::string::npos);
}

TEST(DxfForeignReading, XrecordXdataIsWhatFollowsItsLastApplicationName) {
  const std::string text =
      "0\nSECTION\n2\nOBJECTS\n0\nDICTIONARY\n5\nC\n100\nAcDbDictionary\n3\nFILTER\n350\n2A\n"
      "0\nXRECORD\n5\n2A\n330\nC\n100\nAcDbXrecord\n280\n1\n1\n*\n70\n0\n1001\nACAD\n1000\n( NAME== \"*\" )\n" +
      kEnd;
  auto db = read(text);
  AcDbXrecord* rec = object<AcDbXrecord>(*db, 0x2A);
  ASSERT_NE(rec, nullptr);
  ResbufChain data;
  ASSERT_EQ(rec->rbChain(data.out()), Acad::eOk);
  EXPECT_EQ(codesOf(data.get()), (std::vector<int>{1, 70}));
  EXPECT_EQ(codesOf(rec->xdataRaw()), (std::vector<int>{1001, 1000}));
}

TEST(DxfForeignReading, ADictionarysEntriesWithoutOwnerBelongToIt) {
  // Some writers give objects filed in a dictionary no 330 group, or one
  // naming no object of the file; the dictionary owns them, and an owner the
  // file holds stays.
  const std::string text =
      "0\nSECTION\n2\nOBJECTS\n0\nDICTIONARY\n5\nC\n100\nAcDbDictionary\n3\nSUB\n350\n2A\n3\nOWNED\n350\n2B\n"
      "3\nLOST\n350\n2D\n"
      "0\nDICTIONARY\n5\n2A\n100\nAcDbDictionary\n3\nDATA\n350\n2C\n"
      "0\nXRECORD\n5\n2D\n330\n7F\n100\nAcDbXrecord\n1\nd\n"
      "0\nXRECORD\n5\n2B\n330\n2A\n100\nAcDbXrecord\n1\nb\n"
      "0\nXRECORD\n5\n2C\n100\nAcDbXrecord\n1\nc\n" +
      kEnd;
  auto db = read(text);
  struct Case {
    Adesk::UInt64 handle, owner;
  } cases[] = {{0x2A, 0xC}, {0x2B, 0x2A}, {0x2C, 0x2A}, {0x2D, 0xC}};
  for (const Case& c : cases) {
    AcDbObject* obj = object<AcDbObject>(*db, c.handle);
    ASSERT_NE(obj, nullptr) << c.handle;
    EXPECT_EQ(obj->ownerId().handle(), AcDbHandle(c.owner)) << c.handle;
  }
  EXPECT_NE(save(*db).find("XRECORD\n  5\n2C\n330\n2A\n"), std::string::npos);
}

TEST(DxfForeignReading, GroupsOfXdataCodesThatAreNoXdataAreTheRecordsOwn) {
  struct Case {
    const char* name;
    const char* groups;  // of an object of a class the host does not know
    const char* saved;   // as they must come back
  };
  const Case cases[] = {
      // Before any application name, a group of 1000 and more is data.
      {"before 1001", "1071\n3\n90\n1\n", "1071\n3\n 90\n1\n"},
      // A group below 1000 after them: they were data, application name and all.
      {"data after 1001", "1001\nNOAPP\n1070\n2\n90\n5\n", "1001\nNOAPP\n1070\n2\n 90\n5\n"},
  };
  for (const Case& c : cases) {
    auto db = read("0\nSECTION\n2\nOBJECTS\n0\nDICTIONARY\n5\nC\n100\nAcDbDictionary\n3\nODD\n350\n2B\n"
                   "0\nODDTHING\n5\n2B\n330\nC\n100\nAcDbOdd\n" +
                   std::string(c.groups) + kEnd);
    const std::string saved = save(*db);
    EXPECT_NE(saved.find(std::string("AcDbOdd\n") + c.saved + "  0\n"), std::string::npos) << c.name << "\n" << saved;
  }
}

TEST(DxfForeignReading, AnOlderDimensionStylesGroupFiveIsNoHandle) {
  auto db = read(
      "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nDIMSTYLE\n70\n1\n"
      "0\nDIMSTYLE\n2\nSTANDARD\n70\n0\n3\n\n4\n\n5\nARROW\n6\n\n7\n\n40\n1.0\n0\nENDTAB\n" +
      kEnd);
  auto* table = AcDbSymbolTable::cast(db->tableId(AcDbDatabase::kDimStyles).stub()->object);
  ASSERT_NE(table, nullptr);
  EXPECT_TRUE(table->lookup(L"STANDARD").isValid());
}

TEST(DxfForeignReading, ARepeatedNameInATableKeepsTheFirstRecord) {
  // Two layers named A (the second dropped), and two shape-file text styles,
  // nameless both, told apart by their fonts.
  auto db = read(
      "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n70\n2\n"
      "0\nLAYER\n5\n10\n2\nA\n70\n0\n62\n1\n6\nCONTINUOUS\n0\nLAYER\n5\n11\n2\nA\n70\n0\n62\n2\n6\nCONTINUOUS\n"
      "0\nENDTAB\n0\nTABLE\n2\nSTYLE\n70\n2\n"
      "0\nSTYLE\n5\n20\n2\n\n70\n1\n40\n0\n41\n1\n3\nshape.shx\n"
      "0\nSTYLE\n5\n21\n2\n\n70\n1\n40\n0\n41\n1\n3\nltypeshp.shx\n0\nENDTAB\n" +
      kEnd);
  EXPECT_NE(object<AcDbLayerTableRecord>(*db, 0x10), nullptr);
  EXPECT_EQ(object<AcDbLayerTableRecord>(*db, 0x11), nullptr);
  EXPECT_NE(object<AcDbSymbolTableRecord>(*db, 0x20), nullptr);
  EXPECT_NE(object<AcDbSymbolTableRecord>(*db, 0x21), nullptr);
}

TEST(DxfForeignReading, APointsYAndZMayComeAfterOtherGroups) {
  // As older releases allow: x of both ends first, then their y and z.
  auto db = read(entities("0\nLINE\n5\n2A\n8\n0\n10\n1\n11\n3\n20\n2\n21\n4\n31\n5\n30\n6\n"));
  AcDbLine* line = object<AcDbLine>(*db, 0x2A);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->startPoint(), AcGePoint3d(1, 2, 6));
  EXPECT_EQ(line->endPoint(), AcGePoint3d(3, 4, 5));
}

// Some writers give a 3D polyline's own point (group 10, no part of its shape)
// where they started drawing it; it is saved as it came.
TEST(DxfForeignReading, APolylinesOwnPointIsKept) {
  auto db = read(entities("0\nPOLYLINE\n5\n2A\n8\n0\n66\n1\n10\n62.5\n20\n4.25\n30\n0\n70\n8\n"
                          "0\nVERTEX\n5\n2B\n8\n0\n10\n1\n20\n2\n30\n3\n70\n32\n"
                          "0\nVERTEX\n5\n2C\n8\n0\n10\n4\n20\n5\n30\n6\n70\n32\n0\nSEQEND\n5\n2D\n8\n0\n"));
  const std::string saved = save(*db);
  EXPECT_NE(saved.find("AcDb3dPolyline\n 66\n1\n 10\n62.5\n 20\n4.25\n 30\n0\n 70\n8\n"), std::string::npos) << saved;
}

// A vertex is of the kind its polyline or mesh holds, whatever its own flags
// or markers say (some writers give a 3D polyline's vertices without the 3D
// flag): its position is kept, and it is saved as that kind.
TEST(DxfForeignReading, AVertexIsOfTheKindItsPolylineHolds) {
  struct Case {
    const char* polyline;  // the POLYLINE's groups after its layer
    const char* vertex;    // the VERTEX's groups after its layer, before its position
    AcRxClass* kind;
    int savedFlags;
  } cases[] = {
      {"70\n8\n", "70\n0\n", AcDb3dPolylineVertex::desc(), 32},
      {"100\nAcDb3dPolyline\n70\n8\n", "100\nAcDbVertex\n100\nAcDb2dVertex\n70\n0\n", AcDb3dPolylineVertex::desc(),
       32},
      {"70\n0\n", "70\n32\n", AcDb2dVertex::desc(), 0},
      {"100\nAcDb2dPolyline\n70\n0\n", "100\nAcDbVertex\n100\nAcDb3dPolylineVertex\n70\n32\n", AcDb2dVertex::desc(),
       0},
      {"70\n16\n71\n1\n72\n2\n", "70\n0\n", AcDbPolygonMeshVertex::desc(), 64},
      {"70\n64\n71\n2\n72\n0\n", "70\n0\n", AcDbPolyFaceMeshVertex::desc(), 192},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.polyline) + "|" + c.vertex);
    auto vertex = [&](const char* handle, const char* xyz) {
      return std::string("0\nVERTEX\n5\n") + handle + "\n8\n0\n" + c.vertex + xyz;
    };
    auto db = read(entities(std::string("0\nPOLYLINE\n5\n2A\n8\n0\n66\n1\n10\n0\n20\n0\n30\n0\n") + c.polyline +
                            vertex("2B", "10\n1\n20\n2\n30\n3\n") + vertex("2C", "10\n4\n20\n5\n30\n6\n") +
                            "0\nSEQEND\n5\n2D\n8\n0\n"));
    for (Adesk::UInt64 handle : {0x2B, 0x2C}) {
      const AcDbObject* v = object<AcDbObject>(*db, handle);
      ASSERT_NE(v, nullptr);
      EXPECT_EQ(v->isA(), c.kind) << narrow(v->isA()->name());
    }
    const std::string flags = std::to_string(c.savedFlags);
    EXPECT_EQ(ezdxfReads(save(*db), "print([(v.dxf.flags, tuple(v.dxf.location)) for v in msp.query('POLYLINE')[0].vertices])\n"),
              "[(" + flags + ", (1.0, 2.0, 3.0)), (" + flags + ", (4.0, 5.0, 6.0))]\n");
  }
}

// A 2D polyline's vertex that gives no width takes the polyline's default
// width (groups 40 and 41 of the POLYLINE), and is saved giving none; one
// that gives its own keeps it, a width of 0 among them.
TEST(DxfForeignReading, AVertexWithoutWidthsTakesItsPolylinesDefaults) {
  auto db = read(entities(
      "0\nPOLYLINE\n5\n2A\n8\n0\n66\n1\n10\n0\n20\n0\n30\n0\n70\n0\n40\n2\n41\n3\n"
      "0\nVERTEX\n5\n2B\n8\n0\n10\n0\n20\n0\n30\n0\n"
      "0\nVERTEX\n5\n2C\n8\n0\n10\n10\n20\n0\n30\n0\n40\n0\n41\n0\n"
      "0\nVERTEX\n5\n2D\n8\n0\n10\n20\n20\n0\n30\n0\n40\n5\n"
      "0\nSEQEND\n5\n2E\n8\n0\n"));
  const struct {
    Adesk::UInt64 handle;
    double start, end;
  } vertices[] = {{0x2B, 2, 3}, {0x2C, 0, 0}, {0x2D, 5, 3}};
  for (const auto& v : vertices) {
    const AcDb2dVertex* vertex = object<AcDb2dVertex>(*db, v.handle);
    ASSERT_NE(vertex, nullptr);
    EXPECT_EQ(vertex->startWidth(), v.start) << v.handle;
    EXPECT_EQ(vertex->endWidth(), v.end) << v.handle;
  }
  EXPECT_EQ(ezdxfReads(save(*db), "print([(v.dxf.get('start_width'), v.dxf.get('end_width'))\n"
                                  "       for v in msp.query('POLYLINE')[0].vertices])\n"),
            "[(None, None), (0.0, 0.0), (5.0, None)]\n");
}

// A block reference's insertion point is given in its object coordinates:
// one of extrusion -Z at (-20, 30, 5) stands at (20, 30, -5), and is saved
// as it was given.
TEST(DxfForeignReading, AReferencesInsertionPointIsInItsObjectCoordinates) {
  auto db = read("0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nB\n70\n0\n10\n0\n20\n0\n30\n0\n0\nENDBLK\n0\nENDSEC\n" +
                 entities("0\nINSERT\n5\n2A\n8\n0\n2\nB\n10\n-20\n20\n30\n30\n5\n210\n0\n220\n0\n230\n-1\n"));
  const AcDbBlockReference* reference = object<AcDbBlockReference>(*db, 0x2A);
  ASSERT_NE(reference, nullptr);
  EXPECT_TRUE(reference->position().isEqualTo(AcGePoint3d(20, 30, -5)));
  EXPECT_EQ(ezdxfReads(save(*db), "print(tuple(msp.query('INSERT')[0].dxf.insert))\n"), "(-20.0, 30.0, 5.0)\n");
}

// A dimension style holds the variables its file gives and is saved with
// those alone; one it does not hold is its drawing's: for the current style
// the header's value, for another the one a new drawing of the drawing's
// measurement starts with (arrows 0.18 long in inches, 2.5 in millimetres).
// A style made here holds them all.
TEST(DxfForeignReading, ADimensionStyleHoldsTheVariablesItsFileGives) {
  const auto styles = [](const std::string& header) {
    return "0\nSECTION\n2\nHEADER\n" + header + "9\n$DIMSTYLE\n2\nPLAN\n9\n$DIMASZ\n40\n0.3\n0\nENDSEC\n"
           "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nDIMSTYLE\n70\n3\n"
           "0\nDIMSTYLE\n105\n20\n100\nAcDbSymbolTableRecord\n100\nAcDbDimStyleTableRecord\n2\nPLAN\n70\n0\n40\n1\n"
           "0\nDIMSTYLE\n105\n21\n100\nAcDbSymbolTableRecord\n100\nAcDbDimStyleTableRecord\n2\nOTHER\n70\n0\n"
           "0\nDIMSTYLE\n105\n22\n100\nAcDbSymbolTableRecord\n100\nAcDbDimStyleTableRecord\n2\nOWN\n70\n0\n41\n5\n"
           "0\nENDTAB\n0\nENDSEC\n" +
           kEnd;
  };
  const struct {
    const char* what;
    std::string header;
    double other;  // DIMASZ of the style that is not current and holds none
  } cases[] = {{"in inches", "9\n$MEASUREMENT\n70\n0\n", 0.18},
               {"in millimetres", "9\n$MEASUREMENT\n70\n1\n", 2.5},
               {"of no measurement", "", 2.5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto db = read(styles(c.header));
    const auto* plan = object<AcDbDimStyleTableRecord>(*db, 0x20);
    const auto* other = object<AcDbDimStyleTableRecord>(*db, 0x21);
    const auto* own = object<AcDbDimStyleTableRecord>(*db, 0x22);
    ASSERT_TRUE(plan && other && own);
    EXPECT_EQ(plan->dimasz(), 0.3);
    EXPECT_EQ(other->dimasz(), c.other);
    EXPECT_EQ(own->dimasz(), 5.0);
    EXPECT_EQ(other->dimscale(), 1.0);
    // Standard, which the file lacks, is made here and holds every variable.
    EXPECT_EQ(ezdxfReads(save(*db), "print([(s.dxf.name, s.dxf.get('dimasz'), s.dxf.get('dimscale'))\n"
                                    "       for s in doc.dimstyles if s.dxf.name != 'Standard'])\n"
                                    "standard = doc.dimstyles.get('Standard').dxf\n"
                                    "print(standard.hasattr('dimasz'), standard.hasattr('dimscale'))\n"),
              "[('PLAN', None, 1.0), ('OTHER', None, None), ('OWN', 5.0, None)]\nTrue True\n");
  }
}

// Arc angles outside [0, 360) mean the same arc; they are saved as the file
// gave them until the arc changes.
TEST(DxfForeignReading, ArcAnglesAreSavedAsGiven) {
  auto db = read(entities("0\nARC\n5\n2A\n8\n0\n10\n0\n20\n0\n30\n0\n40\n5\n50\n-30\n51\n400\n"));
  AcDbArc* arc = object<AcDbArc>(*db, 0x2A);
  ASSERT_NE(arc, nullptr);
  EXPECT_NEAR(arc->startAngle(), 330 * M_PI / 180, 1e-12);
  EXPECT_NEAR(arc->endAngle(), 40 * M_PI / 180, 1e-12);
  // The angles (groups 50 and 51) of the saved arc, in degrees.
  auto savedAngles = [&] {
    const std::string saved = save(*db);
    const size_t at = saved.find("AcDbArc\n 50\n");
    EXPECT_NE(at, std::string::npos);
    double start = 0, end = 0;
    EXPECT_EQ(std::sscanf(saved.c_str() + at, "AcDbArc\n 50\n%lf\n 51\n%lf", &start, &end), 2);
    return std::make_pair(start, end);
  };
  auto [start, end] = savedAngles();
  EXPECT_NEAR(start, -30, 1e-12);
  EXPECT_NEAR(end, 400, 1e-12);
  ASSERT_EQ(arc->setEndAngle(M_PI / 2), Acad::eOk);
  std::tie(start, end) = savedAngles();
  EXPECT_NEAR(start, -30, 1e-12);
  EXPECT_NEAR(end, 90, 1e-12);
}

TEST(DxfForeignReading, CaretEscapesAreOnlyThoseDefined) {
  struct Case {
    const char* file;
    const wchar_t* text;
  };
  const Case cases[] = {
      {"abc^adef", L"abc^adef"}, {"a^Jb", L"a\nb"}, {"x^ y", L"x^y"}, {"^", L"^"}, {"1^_2^`", L"1\u001f2^`"},
  };
  for (const Case& c : cases) {
    auto db = read(entities(std::string("0\nTEXT\n5\n2A\n8\n0\n10\n0\n20\n0\n40\n1\n1\n") + c.file + "\n"));
    AcDbText* text = object<AcDbText>(*db, 0x2A);
    ASSERT_NE(text, nullptr) << c.file;
    EXPECT_EQ(std::wstring(text->textStringConst()), c.text) << c.file;
  }
}

// An MTEXT's chunks of text may split an escape or a character of the
// drawing's code page between them: the text is decoded once they are joined.
TEST(DxfForeignReading, AnMTextIsDecodedOnceItsChunksAreJoined) {
  struct Case {
    const char* header;
    const char* chunks;  // groups 3, then group 1
    const wchar_t* text;
  };
  const Case cases[] = {
      {"", "3\nab\\U+04\n1\n3c d\n", L"ab\u043C d"},
      {"", "3\nx^\n3\nJ\\U+\n1\n0041\n", L"x\nA"},
      {"9\n$ACADVER\n1\nAC1015\n9\n$DWGCODEPAGE\n3\nANSI_936\n", "3\nx\xC4\n1\n\xE3y\n", L"x\u4F60y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chunks);
    auto db = read(std::string("0\nSECTION\n2\nHEADER\n") + c.header + "0\nENDSEC\n" +
                   entities(std::string("0\nMTEXT\n5\n2A\n100\nAcDbEntity\n8\n0\n100\nAcDbMText\n10\n0\n20\n0\n40\n1\n") +
                            c.chunks));
    AcDbMText* mtext = object<AcDbMText>(*db, 0x2A);
    ASSERT_NE(mtext, nullptr);
    EXPECT_EQ(mtext->contentsText(), c.text);
  }
}

// A reference that names no record (a handle the file never defined, a name
// no record can have) is saved as reading the saved file takes it: the
// record the drawing has for the default, spelled as the drawing spells it.
TEST(DxfForeignReading, AReferenceToNothingIsSavedAsItReadsBack) {
  auto db = read(
      "0\nSECTION\n2\nTABLES\n"
      "0\nTABLE\n2\nLTYPE\n70\n1\n0\nLTYPE\n5\n10\n2\nCONTINUOUS\n70\n0\n3\nSolid\n72\n65\n73\n0\n40\n0\n0\nENDTAB\n"
      "0\nTABLE\n2\nLAYER\n70\n1\n0\nLAYER\n5\n11\n2\nL1\n70\n0\n62\n7\n6\nCON?INUOUS\n0\nENDTAB\n"
      "0\nTABLE\n2\nSTYLE\n70\n1\n0\nSTYLE\n5\n12\n2\nSTANDARD\n70\n0\n40\n0\n41\n1\n50\n0\n71\n0\n42\n2.5\n3\ntxt\n"
      "0\nENDTAB\n"
      "0\nTABLE\n2\nDIMSTYLE\n70\n1\n0\nDIMSTYLE\n105\n13\n2\nD\n70\n0\n340\n7F\n0\nENDTAB\n"
      "0\nENDSEC\n" +
      entities("0\nTEXT\n5\n2A\n8\nL1\n10\n0\n20\n0\n40\n1\n1\nt\n7\nSTAN?ARD\n"
               "0\nMTEXT\n5\n2B\n8\nL1\n10\n0\n20\n0\n40\n1\n1\nm\n7\nSTAN?ARD\n"));
  EXPECT_EQ(ezdxfReads(save(*db), "print(doc.layers.get('L1').dxf.linetype, doc.dimstyles.get('D').dxf.dimtxsty,\n"
                                  "      [e.dxf.style for e in msp])\n"),
            "CONTINUOUS STANDARD ['STANDARD', 'STANDARD']\n");
}

TEST(DxfForeignReading, TextIsReadInTheDrawingsCodePage) {
  struct Case {
    const char* release;
    const char* codePage;  // empty: the header names none
    std::string name;
    const wchar_t* expected;
  };
  const Case cases[] = {
      // Windows-1252 gives 0x80 to 0x9F characters of their own.
      {"AC1015", "ANSI_1252", "\x80 \x96 \x9F", L"\u20AC \u2013 \u0178"},
      {"AC1009", "", "\x80\xE9", L"\u20AC\u00E9"},
      {"AC1015", "ANSI_1251", "\xCF\xF0\xE8", L"\u041F\u0440\u0438"},
      {"AC1015", "ANSI_936", "\xC2\xCC", L"\u7EFF"},
      // From 2007 on UTF-8, a line that is not taken in the code page.
      {"AC1021", "ANSI_1252", "\xE2\x82\xAC", L"\u20AC"},
      {"AC1021", "ANSI_1252", "\x80", L"\u20AC"},
  };
  for (const Case& c : cases) {
    std::string header = std::string("0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\n") + c.release + "\n";
    if (*c.codePage) header += std::string("9\n$DWGCODEPAGE\n3\n") + c.codePage + "\n";
    auto db = read(header + "0\nENDSEC\n0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n70\n1\n0\nLAYER\n5\n10\n2\n" +
                   c.name + "\n70\n0\n62\n7\n6\nCONTINUOUS\n0\nENDTAB\n" + kEnd);
    AcDbLayerTableRecord* layer = object<AcDbLayerTableRecord>(*db, 0x10);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(acdbSymbolName(layer->objectId()), c.expected) << c.release << " " << c.codePage;
  }
}

TEST(DxfForeignReading, CommonPropertiesAfterTheEntitysOwnMarker) {
  auto db = read(
      "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n70\n1\n0\nLAYER\n5\n10\n2\nWALLS\n70\n0\n62\n7\n6\nCONTINUOUS\n"
      "0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
      "0\nLINE\n5\n2A\n100\nAcDbEntity\n100\nAcDbLine\n8\nWALLS\n62\n3\n370\n70\n10\n0\n20\n0\n30\n0\n11\n1\n21\n1\n31\n0\n" +
      kEnd);
  AcDbLine* line = object<AcDbLine>(*db, 0x2A);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(acdbSymbolName(line->layerId()), L"WALLS");
  EXPECT_EQ(line->colorIndex(), 3);
  EXPECT_EQ(line->lineWeight(), AcDb::kLnWt070);
  EXPECT_EQ(line->endPoint(), AcGePoint3d(1, 1, 0));
}

TEST(DxfForeignReading, EveryLayoutKeepsItsEntities) {
  // Two layouts: the current one's entities in ENTITIES, the other's in its
  // own block; an entity of ENTITIES owned by a block that is no layout is
  // model space's.
  const std::string text =
      "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nBLOCK_RECORD\n5\n1\n70\n3\n"
      "0\nBLOCK_RECORD\n5\n1F\n330\n1\n100\nAcDbSymbolTableRecord\n100\nAcDbBlockTableRecord\n2\n*Model_Space\n"
      "0\nBLOCK_RECORD\n5\n1B\n330\n1\n100\nAcDbSymbolTableRecord\n100\nAcDbBlockTableRecord\n2\n*Paper_Space\n"
      "0\nBLOCK_RECORD\n5\n40\n330\n1\n100\nAcDbSymbolTableRecord\n100\nAcDbBlockTableRecord\n2\n*Paper_Space0\n"
      "0\nBLOCK_RECORD\n5\n50\n330\n1\n100\nAcDbSymbolTableRecord\n100\nAcDbBlockTableRecord\n2\n*U1\n"
      "0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nBLOCKS\n"
      "0\nBLOCK\n5\n41\n330\n40\n100\nAcDbEntity\n67\n1\n8\n0\n100\nAcDbBlockBegin\n2\n*Paper_Space0\n70\n0\n10\n0\n20\n0\n30\n0\n"
      "0\nLINE\n5\n42\n330\n40\n100\nAcDbEntity\n67\n1\n8\n0\n100\nAcDbLine\n10\n0\n20\n0\n30\n0\n11\n1\n21\n0\n31\n0\n"
      "0\nENDBLK\n5\n43\n330\n40\n100\nAcDbEntity\n67\n1\n8\n0\n100\nAcDbBlockEnd\n"
      "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
      "0\nLINE\n5\n2A\n330\n1B\n100\nAcDbEntity\n67\n1\n8\n0\n100\nAcDbLine\n10\n0\n20\n0\n30\n0\n11\n2\n21\n0\n31\n0\n"
      "0\nLINE\n5\n2B\n330\n50\n100\nAcDbEntity\n8\n0\n100\nAcDbLine\n10\n0\n20\n0\n30\n0\n11\n3\n21\n0\n31\n0\n" +
      kEnd;
  auto db = read(text);
  auto ownerOf = [&](Adesk::UInt64 handle) {
    AcDbLine* line = object<AcDbLine>(*db, handle);
    return line ? line->ownerId() : AcDbObjectId();
  };
  AcDbObjectId other;
  ASSERT_EQ(db->getAcDbObjectId(other, false, AcDbHandle(0x40)), Acad::eOk);
  EXPECT_EQ(ownerOf(0x42), other);
  EXPECT_EQ(ownerOf(0x2A), db->paperSpaceId());
  EXPECT_EQ(ownerOf(0x2B), db->modelSpaceId());
  const std::string saved = save(*db);
  const size_t block = saved.find("*Paper_Space0\n 70\n", saved.find("BLOCKS")), end = saved.find("ENDBLK", block);
  ASSERT_NE(block, std::string::npos);
  EXPECT_NE(saved.substr(block, end - block).find("LINE\n  5\n42\n"), std::string::npos) << saved;
}

// Damage that other readers read through, losing nothing, is read as they do;
// what cannot be read without a loss is refused with one line.
TEST(DxfForeignReading, DamagedStructureIsReadAsFarAsNothingIsLost) {
  const std::string line = "0\nLINE\n5\n2A\n8\n0\n10\n0\n20\n0\n11\n5\n21\n0\n";
  struct Case {
    const char* name;
    std::string text;
    bool read;
    const char* message;
  };
  const Case cases[] = {
      {"header without its ENDSEC", "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n4\n0\nSECTION\n2\nENTITIES\n" + line + kEnd,
       true, ""},
      {"groups between sections", "0\nSECTION\n2\nENTITIES\n" + line + "0\nENDSEC\n9\n$INSUNITS\n70\n4\n0\nENDSEC\n" +
       "0\nSECTION\n2\nOBJECTS\n0\nENDSEC\n0\nEOF\n", true, ""},
      {"no EOF after a whole section", "0\nSECTION\n2\nENTITIES\n" + line + "0\nENDSEC\n", true, ""},
      {"an empty block without a name", "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n5\n30\n330\n2F\n100\nAcDbEntity\n8\n0\n100\n"
       "AcDbBlockBegin\n70\n0\n10\n0\n20\n0\n0\nENDBLK\n5\n31\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n" + line + kEnd, true, ""},
      {"a block without its ENDBLK", "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nA\n70\n0\n10\n0\n20\n0\n" + line +
       "0\nBLOCK\n2\nB\n70\n0\n10\n0\n20\n0\n0\nENDBLK\n0\nENDSEC\n0\nEOF\n", true, ""},
      {"ends inside a section", "0\nSECTION\n2\nENTITIES\n" + line, false, "ends"},
      {"no section at all", "9\n$INSUNITS\n70\n4\n0\nEOF\n", false, "line 1: a section was expected"},
      {"a block with entities but no name", "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n70\n0\n10\n0\n20\n0\n" + line +
       "0\nENDBLK\n0\nENDSEC\n0\nEOF\n", false, "line 5: a block without a valid name"},
  };
  for (const Case& c : cases) {
    AcDbDatabase db(false, true);
    std::wstring error;
    const Acad::ErrorStatus es = korvel::dxf::readDatabase(db, c.text, error);
    EXPECT_EQ(es == Acad::eOk, c.read) << c.name << ": " << narrow(error);
    if (!c.read) {
      EXPECT_NE(narrow(error).find(c.message), std::string::npos) << c.name << ": " << narrow(error);
      continue;
    }
    if (std::string(c.name) == "a block without its ENDBLK") {
      AcDbBlockTable* table = AcDbBlockTable::cast(db.blockTableId().stub()->object);
      auto* a = AcDbBlockTableRecord::cast(table->lookup(L"A").stub()->object);
      ASSERT_NE(a, nullptr);
      EXPECT_EQ(a->entityIds().length(), 1) << c.name;
      continue;
    }
    EXPECT_NE(object<AcDbLine>(db, 0x2A), nullptr) << c.name;
  }
}

// A block named by a reference is the one the file defines under that name
// wherever it stands: after the reference (in files without block records,
// a dimension's block holding an insert of a block further down), or
// nowhere, where an empty block keeps the name the reference gave.
TEST(DxfForeignReading, BlockReferencesFindBlocksDefinedAfterThem) {
  const std::string line = "0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n1\n21\n1\n31\n0\n";
  auto db = read(
      "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\n*D3\n70\n1\n10\n0\n20\n0\n30\n0\n"
      "0\nINSERT\n5\n2A\n8\n0\n2\n*U49\n10\n1\n20\n2\n30\n0\n"
      "0\nINSERT\n5\n2B\n8\n0\n2\nGRID\n10\n1\n20\n2\n30\n0\n70\n2\n71\n3\n44\n5\n45\n5\n0\nENDBLK\n8\n0\n"
      "0\nBLOCK\n8\n0\n2\n*U49\n70\n1\n10\n0\n20\n0\n30\n0\n" + line + "0\nENDBLK\n8\n0\n"
      "0\nBLOCK\n8\n0\n2\nGRID\n70\n0\n10\n0\n20\n0\n30\n0\n" + line + line + "0\nENDBLK\n8\n0\n"
      "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
      "0\nINSERT\n5\n2C\n8\n0\n2\n*D3\n10\n0\n20\n0\n30\n0\n"
      "0\nINSERT\n5\n2D\n8\n0\n2\nNOWHERE\n10\n0\n20\n0\n30\n0\n" +
      kEnd);
  struct Case {
    Adesk::UInt64 handle;
    const wchar_t* block;
    int entities;
  };
  const Case cases[] = {{0x2A, L"*U49", 1}, {0x2B, L"GRID", 2}, {0x2C, L"*D3", 2}, {0x2D, L"NOWHERE", 0}};
  auto again = read(save(*db));
  for (AcDbDatabase* d : {db.get(), again.get()})
    for (const Case& c : cases) {
      auto* ref = object<AcDbBlockReference>(*d, c.handle);
      ASSERT_NE(ref, nullptr) << c.handle;
      auto* block = object<AcDbBlockTableRecord>(*d, ref->blockTableRecord().handle().value());
      ASSERT_NE(block, nullptr) << c.handle;
      EXPECT_EQ(acdbSymbolName(block->objectId()), c.block);
      EXPECT_EQ(block->entityIds().length(), c.entities) << c.handle;
    }
}

TEST(DxfForeignReading, ALayerTableBeforeTheLinetypeTableKeepsItsLinetype) {
  auto db = read(
      "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n70\n1\n"
      "0\nLAYER\n5\n10\n2\nHIDDEN\n70\n0\n62\n7\n6\nDASHED\n0\nENDTAB\n0\nTABLE\n2\nLTYPE\n70\n1\n"
      "0\nLTYPE\n5\n14\n2\nDASHED\n70\n0\n3\n__ __\n72\n65\n73\n2\n40\n0.75\n49\n0.5\n49\n-0.25\n0\nENDTAB\n" +
      kEnd);
  auto again = read(save(*db));
  for (AcDbDatabase* d : {db.get(), again.get()}) {
    auto* layer = object<AcDbLayerTableRecord>(*d, 0x10);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->linetypeObjectId().handle(), AcDbHandle(0x14));
  }
}

TEST(DxfForeignReading, LayerFlagsAreKept) {
  struct Case {
    const char* name;
    int flags;
    bool frozen, frozenInNewViewports, locked;
  };
  const Case cases[] = {{"PLAIN", 0, false, false, false},
                        {"FROZEN", 1, true, false, false},
                        {"VP_FREEZE", 2, false, true, false},
                        {"LOCKED", 4, false, false, true},
                        {"ALL", 7, true, true, true}};
  std::string layers;
  for (const Case& c : cases)
    layers += std::string("0\nLAYER\n2\n") + c.name + "\n70\n" + std::to_string(c.flags) + "\n62\n7\n6\nCONTINUOUS\n";
  auto db = read("0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n70\n5\n" + layers + "0\nENDTAB\n" + kEnd);
  auto again = read(save(*db));
  for (AcDbDatabase* d : {db.get(), again.get()})
    for (const Case& c : cases) {
      auto* layer = AcDbLayerTableRecord::cast(d->layerIdForName(std::wstring(c.name, c.name + std::strlen(c.name)), false).stub()->object);
      ASSERT_NE(layer, nullptr) << c.name;
      EXPECT_EQ(layer->flags(), c.flags) << c.name;
      EXPECT_EQ(layer->isFrozen(), c.frozen) << c.name;
      EXPECT_EQ(layer->VPDFLT(), c.frozenInNewViewports) << c.name;
      EXPECT_EQ(layer->isLocked(), c.locked) << c.name;
    }
}

// An index and a true colour together (62 and 420): the index is the one its
// writer chose, kept as read, whatever the nearest index to the colour is;
// a true colour set without one shows the nearest.
TEST(DxfForeignReading, TheIndexBesideATrueColourIsKept) {
  // Orange (226, 144, 0) is nearest to index 30; its writer gave 42.
  const std::string colour = "62\n42\n420\n14848000\n";
  const std::string text =
      "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n70\n1\n"
      "0\nLAYER\n5\n10\n100\nAcDbSymbolTableRecord\n100\nAcDbLayerTableRecord\n2\nORANGE\n70\n0\n" + colour +
      "6\nCONTINUOUS\n0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
      "0\nCIRCLE\n5\n2A\n100\nAcDbEntity\n8\n0\n" + colour + "100\nAcDbCircle\n10\n0\n20\n0\n30\n0\n40\n1\n"
      "0\nDIMENSION\n5\n2B\n100\nAcDbEntity\n8\n0\n" + colour +
      "100\nAcDbDimension\n2\n*D1\n10\n0\n20\n0\n30\n0\n11\n1\n21\n1\n31\n0\n70\n1\n"
      "100\nAcDbAlignedDimension\n13\n0\n23\n0\n33\n0\n14\n2\n24\n0\n34\n0\n"
      "0\nODDSHAPE\n5\n2C\n100\nAcDbEntity\n8\n0\n" + colour + "100\nAcDbOddShape\n90\n1\n" + kEnd;
  auto db = read(text);
  auto again = read(save(*db));
  for (AcDbDatabase* d : {db.get(), again.get()}) {
    auto* layer = object<AcDbLayerTableRecord>(*d, 0x10);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->colorIndex(), 42);
    EXPECT_EQ(layer->color().rgb(), 14848000u);
    for (Adesk::UInt64 handle : {0x2A, 0x2B, 0x2C}) {
      auto* ent = object<AcDbEntity>(*d, handle);
      ASSERT_NE(ent, nullptr) << handle;
      EXPECT_EQ(ent->colorIndex(), 42) << handle;
      EXPECT_EQ(ent->color().rgb(), 14848000u) << handle;
    }
  }
  const std::string saved = save(*db);
  size_t written = 0;
  for (size_t at = saved.find(" 62\n42\n420\n14848000\n"); at != std::string::npos; at = saved.find(" 62\n42\n420", at + 1))
    ++written;
  EXPECT_EQ(written, 4u) << saved;
  // Colours are equal when they show the same index too.
  AcCmColor set, nearest;
  set.setRGB(226, 144, 0);
  nearest.setTrueColor(14848000, 30);
  EXPECT_EQ(set, nearest);
  AcDbEntity* circle = object<AcDbEntity>(*db, 0x2A);
  EXPECT_FALSE(circle->color() == set);
  circle->setColor(set);
  EXPECT_EQ(circle->colorIndex(), 30);
}

// A writer of files without block records adds layouts of its own, naming
// block records the file does not hold. Each layout gets a block: the model
// layout model space, the first paper layout paper space, another one a
// paper-space block of the file that presents no layout, else a new one; the
// entities stay in their spaces, and no block is left that no layout presents.
TEST(DxfForeignReading, ALayoutWhoseBlockIsMissingGetsOne) {
  auto layout = [](const char* handle, const char* name, int order, const char* block) {
    return std::string("0\nLAYOUT\n5\n") + handle + "\n330\n1A\n100\nAcDbPlotSettings\n100\nAcDbLayout\n1\n" + name +
           "\n70\n1\n71\n" + std::to_string(order) + "\n330\n" + block + "\n";
  };
  for (const bool unusedPaperBlock : {false, true}) {
    SCOPED_TRACE(unusedPaperBlock ? "with a paper-space block no layout presents" : "without");
    const std::string blocks =
        unusedPaperBlock
            ? "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\n*Paper_Space0\n70\n0\n10\n0\n20\n0\n30\n0\n0\nENDBLK\n0\nENDSEC\n"
            : "";
    const std::string text =
        "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n0\nENDSEC\n" + blocks +
        "0\nSECTION\n2\nENTITIES\n"
        "0\nLINE\n5\n2A\n8\n0\n10\n0\n20\n0\n30\n0\n11\n1\n21\n0\n31\n0\n"
        "0\nLINE\n5\n2B\n8\n0\n67\n1\n10\n0\n20\n0\n30\n0\n11\n2\n21\n0\n31\n0\n"
        "0\nENDSEC\n0\nSECTION\n2\nOBJECTS\n0\nDICTIONARY\n5\nC\n100\nAcDbDictionary\n3\nACAD_LAYOUT\n350\n1A\n"
        "0\nDICTIONARY\n5\n1A\n330\nC\n100\nAcDbDictionary\n3\nModel\n350\n1E\n3\nLayout1\n350\n1F\n3\nSheet2\n350\n20\n" +
        layout("1E", "Model", 0, "58") + layout("1F", "Layout1", 1, "59") + layout("20", "Sheet2", 2, "5A") + kEnd;
    auto db = read(text);
    const std::map<Adesk::UInt64, std::wstring> blocksOf = {{0x1E, L"*Model_Space"}, {0x1F, L"*Paper_Space"},
                                                            {0x20, L"*Paper_Space0"}};
    for (const auto& [handle, name] : blocksOf) {
      AcDbLayout* layout = object<AcDbLayout>(*db, handle);
      ASSERT_NE(layout, nullptr);
      auto* block = AcDbBlockTableRecord::cast(layout->getBlockTableRecordId().stub()->object);
      ASSERT_NE(block, nullptr) << narrow(layout->layoutName());
      EXPECT_EQ(block->name(), name);
      EXPECT_EQ(block->getLayoutId(), layout->objectId());
    }
    EXPECT_EQ(ezdxfReads(save(*db), "print(doc.audit().has_errors)\n"
                                    "for name in doc.layouts.names_in_taborder():\n"
                                    "    layout = doc.layouts.get(name)\n"
                                    "    print(name, layout.block_record_name, [e.dxf.handle for e in layout])\n"
                                    "print(sorted(record.dxf.name for record in doc.block_records))\n"),
              "False\nModel *Model_Space ['2A']\nLayout1 *Paper_Space ['2B']\nSheet2 *Paper_Space0 []\n"
              "['*Model_Space', '*Paper_Space', '*Paper_Space0']\n");
  }
}

// Handles of the saved text (groups 5 and 105) given more than once.
std::vector<std::string> repeatedHandles(const std::string& saved) {
  std::map<std::string, int> seen;
  std::istringstream in(saved);
  for (std::string code, value; std::getline(in, code) && std::getline(in, value);)
    if (std::stoi(code) == 5 || std::stoi(code) == 105) ++seen[value];
  std::vector<std::string> repeated;
  for (const auto& [handle, times] : seen)
    if (times > 1) repeated.push_back(handle);
  return repeated;
}

// A file that gives one handle to two lines and a polyline's end is read as a
// recovering read reads it: the later ones get new handles, the handle and
// the group naming it stay with the first line, and one line says what was
// renumbered.
TEST(DxfForeignReading, AHandleGivenTwiceIsGivenAfreshToTheLaterObject) {
  const std::string line = "100\nAcDbEntity\n8\n0\n100\nAcDbLine\n10\n0\n20\n0\n30\n0\n21\n0\n31\n0\n11\n";
  const std::string vertex = "0\nVERTEX\n100\nAcDbEntity\n8\n0\n100\nAcDbVertex\n100\nAcDb2dVertex\n10\n0\n20\n0\n30\n0\n";
  const std::string text =
      "0\nSECTION\n2\nENTITIES\n0\nLINE\n5\n2A\n" + line + "1\n0\nLINE\n5\n2A\n" + line + "2\n"
      "0\nPOLYLINE\n5\n2B\n100\nAcDbEntity\n8\n0\n100\nAcDb2dPolyline\n66\n1\n10\n0\n20\n0\n30\n0\n70\n0\n" +
      vertex + vertex + "0\nSEQEND\n5\n2A\n100\nAcDbEntity\n8\n0\n0\nENDSEC\n"
      "0\nSECTION\n2\nOBJECTS\n0\nDICTIONARY\n5\nC\n100\nAcDbDictionary\n3\nACAD_GROUP\n350\nD\n"
      "0\nDICTIONARY\n5\nD\n330\nC\n100\nAcDbDictionary\n3\nFIRST\n350\n40\n"
      "0\nGROUP\n5\n40\n330\nD\n100\nAcDbGroup\n300\n\n70\n0\n71\n1\n340\n2A\n" + kEnd;
  KorvelCapturedOutput output;
  std::unique_ptr<AcDbDatabase> db;
  {
    KorvelOutputScope scope(output);
    db = read(text);
  }
  const std::vector<std::wstring> lines = output.lines();
  ASSERT_EQ(lines.size(), 1u) << narrow(output.text());
  const std::wstring& renumbered = lines[0];
  EXPECT_EQ(renumbered.rfind(L"[dxf] handles used twice; the later objects renumbered: 2A -> ", 0), 0u)
      << narrow(renumbered);
  EXPECT_NE(renumbered.find(L" (LINE, line 27), 2A -> "), std::wstring::npos) << narrow(renumbered);
  EXPECT_NE(renumbered.find(L" (SEQEND, line 101)"), std::wstring::npos) << narrow(renumbered);
  AcDbLine* first = object<AcDbLine>(*db, 0x2A);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->endPoint().x, 1.0);
  AcDbGroup* group = object<AcDbGroup>(*db, 0x40);
  ASSERT_NE(group, nullptr);
  AcDbObjectIdArray members;
  group->allEntityIds(members);
  ASSERT_EQ(members.length(), 1);
  EXPECT_EQ(members[0], first->objectId());
  const std::string saved = save(*db);
  EXPECT_EQ(repeatedHandles(saved), std::vector<std::string>{});
  EXPECT_EQ(ezdxfReads(saved, "print(doc.audit().has_errors)\n"
                              "print(sorted(e.dxf.end.x for e in msp.query('LINE')))\n"
                              "print([(e.dxf.handle, e.dxf.end.x) for e in doc.groups.get('FIRST')])\n"
                              "print(len(msp.query('POLYLINE')[0]))\n"),
            "False\n[1.0, 2.0]\n[('2A', 1.0)]\n2\n");
}

// A polyline's end that takes a handle first keeps it, whether the handle
// stands among the file's others or far beyond them: the line given it later
// is renumbered, kept whole, and saved with a handle of its own.
TEST(DxfForeignReading, AHandleAPolylinesEndTookIsGivenAfreshToALaterObject) {
  for (const char* handle : {"2C", "7FFFFFF0"}) {
    SCOPED_TRACE(handle);
    const std::string text =
        std::string("0\nSECTION\n2\nENTITIES\n"
                    "0\nPOLYLINE\n5\n2B\n100\nAcDbEntity\n8\n0\n100\nAcDb2dPolyline\n66\n1\n10\n0\n20\n0\n30\n0\n70\n0\n"
                    "0\nVERTEX\n100\nAcDbEntity\n8\n0\n100\nAcDbVertex\n100\nAcDb2dVertex\n10\n0\n20\n0\n30\n0\n"
                    "0\nSEQEND\n5\n") +
        handle + "\n100\nAcDbEntity\n8\n0\n0\nLINE\n5\n" + handle +
        "\n100\nAcDbEntity\n8\n0\n100\nAcDbLine\n10\n0\n20\n0\n30\n0\n11\n3\n21\n0\n31\n0\n0\nENDSEC\n" + kEnd;
    KorvelCapturedOutput output;
    std::unique_ptr<AcDbDatabase> db;
    {
      KorvelOutputScope scope(output);
      db = read(text);
    }
    ASSERT_NE(db, nullptr);
    const std::vector<std::wstring> lines = output.lines();
    ASSERT_EQ(lines.size(), 1u) << narrow(output.text());
    EXPECT_NE(lines[0].find(L" (LINE, line 49)"), std::wstring::npos) << narrow(lines[0]);
    const std::string saved = save(*db);
    EXPECT_EQ(repeatedHandles(saved), std::vector<std::string>{});
    EXPECT_EQ(ezdxfReads(saved, "print([e.dxf.end.x for e in msp.query('LINE')], len(msp.query('POLYLINE')[0]))\n"),
              "[3.0] 1\n");
  }
}

// Handles end at FFFFFFFFFFFFFFFF. A file that uses that one, as an object's
// handle or as a reference, leaves no handle for the objects a drawing makes
// (those it lacks, those the file gives none): it is refused with a line
// that says so, and nothing it made is kept. A $HANDSEED there names no
// handle the file uses: new handles follow the highest the file uses, none
// of them taken twice.
TEST(DxfForeignReading, HandlesAtTheEndOfTheirRangeAreNeverGivenAgain) {
  const std::string line = "8\n0\n10\n0\n20\n0\n30\n0\n11\n1\n21\n1\n31\n0\n";
  const std::wstring refusal = L": the file's handles reach the end of their range (FFFFFFFFFFFFFFFF): no handle is "
                               L"left for new objects";
  struct Case {
    const char* name;
    std::string text;
    const wchar_t* refusedAt;  // null: read
  };
  const Case cases[] = {
      {"the last handle, then lines without one",
       entities("0\nLINE\n5\nFFFFFFFFFFFFFFFF\n" + line + "0\nLINE\n" + line + "0\nLINE\n5\n1\n" + line),
       L"line 23"},
      {"a reference to the last handle",
       entities("0\nLINE\n5\nA\n330\nFFFFFFFFFFFFFFFF\n" + line + "0\nLINE\n" + line), L"line 25"},
      // At the end of the file, which lacks what a drawing needs.
      {"one line of the last handle", entities("0\nLINE\n5\nFFFFFFFFFFFFFFFF\n" + line), L"line 25"},
      // At its entities, before which the tables it lacks are made: the last handle is the seed's.
      {"one line of the handle before it", entities("0\nLINE\n5\nFFFFFFFFFFFFFFFE\n" + line), L"line 4"},
      {"the last handle as the seed",
       "0\nSECTION\n2\nHEADER\n9\n$HANDSEED\n5\nFFFFFFFFFFFFFFFF\n0\nENDSEC\n" +
           entities("0\nLINE\n" + line + "0\nLINE\n" + line + "0\nLINE\n5\n10\n" + line),
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KorvelCapturedOutput output;
    AcDbDatabase db(false, true);
    std::wstring error;
    Acad::ErrorStatus read;
    {
      KorvelOutputScope scope(output);
      read = korvel::dxf::readDatabase(db, c.text, error);
    }
    EXPECT_EQ(narrow(output.text()), "");
    if (c.refusedAt) {
      EXPECT_NE(read, Acad::eOk);
      EXPECT_EQ(narrow(error), narrow(c.refusedAt + refusal));
      continue;
    }
    ASSERT_EQ(read, Acad::eOk) << narrow(error);
    ASSERT_NE(object<AcDbLine>(db, 0x10), nullptr);
    const std::string saved = save(db);
    EXPECT_EQ(repeatedHandles(saved), std::vector<std::string>{});
    // Every handle below the seed, none of them 0.
    std::istringstream in(saved);
    std::vector<Adesk::UInt64> handles;
    Adesk::UInt64 seed = 0;
    for (std::string code, value, last; std::getline(in, code) && std::getline(in, value); last = value) {
      if (last == "$HANDSEED") seed = std::stoull(value, nullptr, 16);
      else if (std::stoi(code) == 5 || std::stoi(code) == 105) handles.push_back(std::stoull(value, nullptr, 16));
    }
    ASSERT_FALSE(handles.empty());
    for (Adesk::UInt64 h : handles) {
      EXPECT_NE(h, 0u);
      EXPECT_LT(h, seed);
    }
    EXPECT_LT(seed, ~Adesk::UInt64(0));
  }
}

// A database gives new objects handles past every handle in use, and none
// once the handles in use reach the end of their range: the object is
// refused, as is a save, whose header could name no next handle.
TEST(DxfForeignReading, ANewObjectNeverTakesAHandleInUse) {
  struct Case {
    Adesk::UInt64 taken;  // a handle the database holds a stub for
    Adesk::UInt64 given;  // to the next object; 0: none
  };
  for (const Case& c : {Case{0x1000, 0x1001}, Case{~Adesk::UInt64(0) - 2, ~Adesk::UInt64(0) - 1},
                        Case{~Adesk::UInt64(0) - 1, 0}, Case{~Adesk::UInt64(0), 0}}) {
    SCOPED_TRACE(c.taken);
    AcDbDatabase db(true, true);
    AcDbObjectId taken;
    ASSERT_EQ(db.getAcDbObjectId(taken, true, AcDbHandle(c.taken)), Acad::eOk);
    auto line = std::make_unique<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    AcDbObjectId id;
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    const Acad::ErrorStatus added = space->appendAcDbEntity(id, line.get());
    space->close();
    EXPECT_FALSE(taken.isValid());
    if (c.given == 0) {
      EXPECT_EQ(added, Acad::eOutOfRange);
      EXPECT_TRUE(id.isNull());
    } else {
      ASSERT_EQ(added, Acad::eOk);
      line.release()->close();
      EXPECT_EQ(id.handle().value(), c.given);
    }
    std::string out;
    std::wstring error;
    const bool seedLeft = c.taken != ~Adesk::UInt64(0);
    EXPECT_EQ(korvel::dxf::writeDatabase(db, out, &error) == Acad::eOk, seedLeft) << narrow(error);
    if (!seedLeft) {
      EXPECT_EQ(narrow(error), "the drawing's handles reach the end of their range (FFFFFFFFFFFFFFFF)");
    }
  }
}

// A file may give its entities in two ENTITIES sections, with handles or
// (an R12 writer's) without: model space keeps those of both.
TEST(DxfForeignReading, EntitiesOfTwoSectionsAreAllKept) {
  for (const bool handles : {false, true}) {
    SCOPED_TRACE(handles);
    auto line = [&](const char* handle, const char* x) {
      return std::string("0\nLINE\n") + (handles ? std::string("5\n") + handle + "\n" : "") +
             "8\n0\n10\n0\n20\n0\n30\n0\n11\n" + x + "\n21\n0\n31\n0\n";
    };
    const std::string text = "0\nSECTION\n2\nENTITIES\n" + line("2A", "1") + line("2B", "2") +
                             "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n" + line("2C", "3") + kEnd;
    auto db = read(text);
    AcDbBlockTableRecord* model = nullptr;
    ASSERT_EQ(acdbOpenObject(model, db->modelSpaceId(), AcDb::kForRead), Acad::eOk);
    std::vector<double> ends;
    for (const AcDbObjectId& id : model->entityIds()) ends.push_back(AcDbLine::cast(id.stub()->object)->endPoint().x);
    model->close();
    EXPECT_EQ(ends, (std::vector<double>{1, 2, 3}));
  }
}

// A line ends at a line feed, a carriage return and line feed (or carriage
// returns and a line feed), or a carriage return alone, as older Macintosh
// programs end lines: a drawing reads the same with any of them.
TEST(DxfForeignReading, LinesEndAtAReturnAFeedOrBoth) {
  const std::string text = entities(
      "0\nLINE\n5\n2A\n8\n0\n10\n1\n20\n2\n30\n0\n11\n3\n21\n4\n31\n0\n"
      "0\nTEXT\n5\n2B\n8\n0\n10\n0\n20\n0\n40\n1\n1\n\n");
  const std::string saved = save(*read(text));
  for (const char* lineEnd : {"\r", "\r\n", "\r\r\n"}) {
    SCOPED_TRACE(std::string(lineEnd).size());
    std::string ended;
    for (char c : text) ended += c == '\n' ? std::string(lineEnd) : std::string(1, c);
    EXPECT_EQ(save(*read(ended)), saved);
  }
}

// ---- Binary DXF ----

// Groups written as a binary file writes them.
class BinaryFile {
 public:
  explicit BinaryFile(bool wideCodes) : wide_(wideCodes) { bytes_.assign("AutoCAD Binary DXF\r\n\x1a\0", 22); }
  BinaryFile& text(int code, const std::string& value) {
    put(code);
    bytes_ += value;
    bytes_ += '\0';
    return *this;
  }
  BinaryFile& real(int code, double value) {
    put(code);
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    little(bits, 8);
    return *this;
  }
  BinaryFile& int16(int code, int value) {
    put(code);
    little(static_cast<std::uint16_t>(value), 2);
    return *this;
  }
  BinaryFile& int32(int code, std::int32_t value) {
    put(code);
    little(static_cast<std::uint32_t>(value), 4);
    return *this;
  }
  BinaryFile& data(int code, const std::string& value) {
    put(code);
    bytes_ += static_cast<char>(value.size());
    bytes_ += value;
    return *this;
  }
  const std::string& bytes() const { return bytes_; }

 private:
  void little(std::uint64_t v, int n) {
    for (int k = 0; k < n; ++k) bytes_ += static_cast<char>((v >> (8 * k)) & 0xFF);
  }
  void put(int code) {
    if (wide_) {
      little(static_cast<std::uint16_t>(code), 2);
    } else if (code < 255) {
      bytes_ += static_cast<char>(code);
    } else {
      bytes_ += '\xFF';
      little(static_cast<std::uint16_t>(code), 2);
    }
  }
  bool wide_;
  std::string bytes_;
};

BinaryFile sampleBinary(bool wideCodes) {
  BinaryFile f(wideCodes);
  f.text(0, "SECTION").text(2, "ENTITIES");
  f.text(0, "LINE").text(5, "2A").text(8, "0").int16(62, -3).real(10, 1.5).real(20, -2.25).real(30, 0);
  f.real(11, 1e-300).real(21, 0.1).real(31, 0);
  f.text(1001, "KORVEL").text(1000, "line\nbreak").int32(1071, -70000).data(1004, std::string("\x01\xAB", 2));
  f.text(0, "ENDSEC").text(0, "EOF");
  return f;
}

TEST(DxfBinary, GroupsOfEitherCodeWidthAreRead) {
  for (bool wide : {true, false}) {
    auto db = read(sampleBinary(wide).bytes());
    AcDbLine* line = object<AcDbLine>(*db, 0x2A);
    ASSERT_NE(line, nullptr) << wide;
    EXPECT_EQ(line->startPoint(), AcGePoint3d(1.5, -2.25, 0));
    EXPECT_EQ(line->endPoint(), AcGePoint3d(1e-300, 0.1, 0));
    EXPECT_EQ(line->colorIndex(), 3);
    const resbuf* xd = line->xdataRaw();
    ASSERT_EQ(codesOf(xd), (std::vector<int>{1001, 1000, 1071, 1004}));
    EXPECT_EQ(std::wstring(xd->rbnext->resval.rstring), L"line\nbreak");
    EXPECT_EQ(xd->rbnext->rbnext->resval.rlong, -70000);
    EXPECT_EQ(std::string(xd->rbnext->rbnext->rbnext->resval.rbinary.buf, 2), std::string("\x01\xAB", 2));
  }
}

TEST(DxfBinary, AFileEndingInsideAGroupIsRefused) {
  const std::string whole = sampleBinary(true).bytes();
  for (size_t cut : {whole.size() - 1, size_t{30}, size_t{23}}) {
    AcDbDatabase db(false, true);
    std::wstring error;
    EXPECT_NE(korvel::dxf::readDatabase(db, whole.substr(0, cut), error), Acad::eOk) << cut;
    EXPECT_EQ(error.rfind(L"byte ", 0), 0u) << narrow(error);
  }
}

}  // namespace
