// What drawings written by other programs hold: closing flags of hatch
// polyline loops, class records of carried objects, and text in the code
// page of older releases.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "db/database.h"
#include "db/hatch.h"
#include "db/open.h"
#include "dxf/dxfreader.h"
#include "dxf/dxftext.h"
#include "dxf/dxfwriter.h"

namespace {

// Messages are ASCII.
std::string narrow(const std::wstring& w) { return std::string(w.begin(), w.end()); }

// A hatch whose one polyline loop is a circle of radius 10 made of two
// half-circle bulges, with the given 73 group (none when empty).
std::string bulgedLoopHatch(const std::string& closedGroup) {
  return "0\nSECTION\n2\nENTITIES\n0\nHATCH\n5\n2A\n100\nAcDbEntity\n8\n0\n100\nAcDbHatch\n10\n0\n20\n0\n30\n0\n"
         "2\nSOLID\n70\n1\n71\n0\n91\n1\n92\n3\n72\n1\n" +
         closedGroup + "93\n2\n10\n-10\n20\n0\n42\n1\n10\n10\n20\n0\n42\n1\n97\n0\n75\n0\n76\n1\n98\n0\n0\nENDSEC\n0\nEOF\n";
}

double hatchArea(AcDbDatabase& db) {
  AcDbObjectId id;
  EXPECT_EQ(db.getAcDbObjectId(id, false, AcDbHandle(0x2A)), Acad::eOk);
  AcDbObjectPointer<AcDbHatch> hatch(id, AcDb::kForRead);
  double area = 0;
  EXPECT_EQ(hatch.openStatus(), Acad::eOk);
  if (hatch.openStatus() == Acad::eOk) {
    EXPECT_EQ(hatch->getArea(area), Acad::eOk);
  }
  return area;
}

TEST(DxfHatchLoop, ClosedFlagIsWrittenAndAStraightClosingSegmentReadWhenOpen) {
  struct Case {
    const char* group;
    double area;
  };
  // Without the flag (files this host wrote before) and with it set, the
  // loop is the whole disc; a loop marked open closes straight: a half disc.
  const Case cases[] = {{"", 100 * M_PI}, {"73\n1\n", 100 * M_PI}, {"73\n0\n", 50 * M_PI}};
  for (const Case& c : cases) {
    AcDbDatabase db(false, true);
    std::wstring error;
    ASSERT_EQ(korvel::dxf::readDatabase(db, bulgedLoopHatch(c.group), error), Acad::eOk) << narrow(error);
    EXPECT_NEAR(hatchArea(db), c.area, 1e-6) << c.group;
    std::string saved;
    korvel::dxf::writeDatabase(db, saved);
    EXPECT_NE(saved.find(" 72\n1\n 73\n1\n 93\n2\n"), std::string::npos) << c.group;
  }
}

TEST(DxfClasses, RecordsAreKeptAsReadWithCountsOfTheSavedFile) {
  const char* text =
      "0\nSECTION\n2\nCLASSES\n"
      "0\nCLASS\n1\nODDOBJECT\n2\nAcDbOdd\n3\nOdd Application\n90\n1153\n91\n7\n280\n0\n281\n0\n"
      "0\nCLASS\n1\nUNUSEDTHING\n2\nAcDbUnused\n3\nOdd Application\n90\n0\n91\n3\n280\n1\n281\n1\n"
      "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
      "0\nLWPOLYLINE\n5\n2C\n100\nAcDbEntity\n8\n0\n100\nAcDbPolyline\n90\n2\n70\n0\n10\n0\n20\n0\n10\n1\n20\n1\n"
      "0\nENDSEC\n0\nSECTION\n2\nOBJECTS\n0\nDICTIONARY\n5\nC\n100\nAcDbDictionary\n3\nODD\n350\n2B\n3\nLOST\n350\n2D\n"
      "0\nODDOBJECT\n5\n2B\n330\nC\n100\nAcDbOdd\n90\n77\n"
      "0\nNOCLASSOBJECT\n5\n2D\n330\nC\n100\nAcDbNoClass\n90\n1\n0\nENDSEC\n0\nEOF\n";
  AcDbDatabase db(false, true);
  std::wstring error;
  ASSERT_EQ(korvel::dxf::readDatabase(db, text, error), Acad::eOk) << narrow(error);
  std::string saved;
  korvel::dxf::writeDatabase(db, saved);
  size_t classes = saved.find("CLASSES"), tables = saved.find("TABLES");
  ASSERT_LT(classes, tables);
  std::string section = saved.substr(classes, tables - classes);
  // As read, with the instances the file now holds.
  EXPECT_NE(section.find("CLASS\n  1\nODDOBJECT\n  2\nAcDbOdd\n  3\nOdd Application\n 90\n1153\n 91\n1\n280\n0\n281\n0\n"),
            std::string::npos)
      << section;
  EXPECT_NE(section.find("CLASS\n  1\nUNUSEDTHING\n  2\nAcDbUnused\n  3\nOdd Application\n 90\n0\n 91\n0\n280\n1\n281\n1\n"),
            std::string::npos)
      << section;
  // Types the file did not declare: the host's own class, and a carried object.
  EXPECT_NE(section.find("CLASS\n  1\nLWPOLYLINE\n  2\nAcDbPolyline\n"), std::string::npos) << section;
  EXPECT_NE(section.find("CLASS\n  1\nNOCLASSOBJECT\n"), std::string::npos) << section;
  EXPECT_EQ(section.find("\nDICTIONARY\n"), std::string::npos) << section;
}

TEST(DxfCodePage, OlderReleasesAreReadInTheirCodePage) {
  struct Case {
    const char* release;
    const char* codePage;
    std::string layer;  // as the file holds it
    const wchar_t* expected;
  };
  const std::string gbk = "\xC2\xCC\xBB\xAF\xCA\xF7";  // 绿化树 in GBK
  const Case cases[] = {
      {"AC1015", "ANSI_936", gbk, L"绿化树"},
      // A later release holds UTF-8; a line that is not is taken in the code page.
      {"AC1027", "ANSI_936", gbk, L"绿化树"},
      {"AC1027", "ANSI_936", "绿化树", L"绿化树"},
      // Without a code page the host knows, bytes that are not UTF-8 are Latin-1.
      {"AC1015", "ANSI_1252", "caf\xE9", L"caf\u00E9"},
      {"AC1015", "ANSI_932", "\x83\x65\x83\x58\x83\x67", L"テスト"},
  };
  for (const Case& c : cases) {
    std::string text = std::string("0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\n") + c.release + "\n9\n$DWGCODEPAGE\n3\n" +
                       c.codePage + "\n0\nENDSEC\n0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n5\n2\n70\n1\n" +
                       "0\nLAYER\n5\n10\n100\nAcDbSymbolTableRecord\n100\nAcDbLayerTableRecord\n2\n" + c.layer +
                       "\n70\n0\n62\n7\n6\nContinuous\n0\nENDTAB\n0\nENDSEC\n0\nEOF\n";
    AcDbDatabase db(false, true);
    std::wstring error;
    ASSERT_EQ(korvel::dxf::readDatabase(db, text, error), Acad::eOk) << narrow(error);
    AcDbObjectId layer;
    ASSERT_EQ(db.getAcDbObjectId(layer, false, AcDbHandle(0x10)), Acad::eOk);
    EXPECT_EQ(acdbSymbolName(layer), c.expected) << c.release << " " << c.codePage;
  }
}

// A caret is written "^ ", as the file format gives it (MTEXT's stacked
// fractions hold one, "\S1^ 2;"), control characters as "^" and a letter;
// every text reads back as it was.
TEST(DxfText, CaretsAndControlCharactersAreEscaped) {
  struct Case {
    const wchar_t* text;
    const char* written;
  };
  const Case cases[] = {
      {L"abc^adef", "abc^ adef"}, {L"^", "^ "}, {L"\\S1^2;", "\\S1^ 2;"}, {L"a\tb\n", "a^Ib^J"}, {L"^\n", "^ ^J"},
  };
  for (const Case& c : cases) {
    std::string out;
    korvel::dxf::appendEncoded(out, c.text);
    EXPECT_EQ(out, c.written) << c.written;
    std::wstring back;
    EXPECT_TRUE(korvel::dxf::decodeInto(back, out)) << c.written;
    EXPECT_EQ(back, c.text) << c.written;
  }
}

TEST(DxfCodePage, NamesOfCodePages) {
  EXPECT_EQ(korvel::dxf::codePageOf("ANSI_936"), 936);
  EXPECT_EQ(korvel::dxf::codePageOf("ansi_950"), 950);
  EXPECT_EQ(korvel::dxf::codePageOf("ANSI_1252"), 1252);
  EXPECT_EQ(korvel::dxf::codePageOf("ANSI_99999"), 0);
  EXPECT_EQ(korvel::dxf::codePageOf("ANSI_"), 0);
  EXPECT_EQ(korvel::dxf::codePageOf("DOS936"), 0);
}

}  // namespace
