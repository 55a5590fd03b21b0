// A drawing saved here holds every group the DXF reference requires of the
// records it writes, also where a field holds the value a reader would take
// for a missing group: a file that gives each kind only its essential
// groups is saved and read by the end-to-end tests' required-groups checker.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "db/database.h"
#include "dxf/dxfreader.h"
#include "dxf/dxfwriter.h"
#include "testing/python_script.h"
#include "testing/temp_folder.h"

namespace {

const char* kSparseDrawing =
    "0\nSECTION\n2\nBLOCKS\n"
    "0\nBLOCK\n8\n0\n2\nTREE\n70\n2\n10\n0\n20\n0\n30\n0\n3\nTREE\n"
    "0\nATTDEF\n8\n0\n10\n0\n20\n0\n30\n0\n40\n1\n1\n\n3\nName?\n2\nNAME\n70\n0\n"
    "0\nENDBLK\n8\n0\n0\nENDSEC\n"
    "0\nSECTION\n2\nENTITIES\n"
    "0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n1\n21\n1\n31\n0\n"
    "0\nPOINT\n8\n0\n10\n1\n20\n2\n30\n0\n"
    "0\nCIRCLE\n8\n0\n10\n0\n20\n0\n30\n0\n40\n2\n"
    "0\nARC\n8\n0\n10\n0\n20\n0\n30\n0\n40\n2\n50\n0\n51\n90\n"
    "0\nELLIPSE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n4\n21\n0\n31\n0\n40\n0.5\n41\n0\n42\n6.283185307179586\n"
    "0\nRAY\n8\n0\n10\n0\n20\n0\n30\n0\n11\n1\n21\n0\n31\n0\n"
    "0\nXLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n0\n21\n1\n31\n0\n"
    "0\nSOLID\n8\n0\n10\n0\n20\n0\n30\n0\n11\n1\n21\n0\n31\n0\n12\n0\n22\n1\n32\n0\n13\n1\n23\n1\n33\n0\n"
    "0\n3DFACE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n1\n21\n0\n31\n0\n12\n1\n22\n1\n32\n0\n13\n0\n23\n1\n33\n0\n"
    "0\nTEXT\n8\n0\n10\n0\n20\n0\n30\n0\n40\n2.5\n1\nA\n"
    "0\nMTEXT\n8\n0\n10\n0\n20\n0\n30\n0\n40\n2.5\n41\n0\n71\n1\n1\nB\n"
    "0\nLWPOLYLINE\n8\n0\n90\n2\n10\n0\n20\n0\n10\n5\n20\n0\n"
    "0\nPOLYLINE\n8\n0\n66\n1\n10\n0\n20\n0\n30\n0\n"
    "0\nVERTEX\n8\n0\n10\n0\n20\n0\n30\n0\n0\nVERTEX\n8\n0\n10\n5\n20\n5\n30\n0\n0\nSEQEND\n8\n0\n"
    "0\nPOLYLINE\n8\n0\n66\n1\n10\n0\n20\n0\n30\n0\n70\n8\n"
    "0\nVERTEX\n8\n0\n10\n0\n20\n0\n30\n1\n70\n32\n0\nVERTEX\n8\n0\n10\n5\n20\n5\n30\n2\n70\n32\n0\nSEQEND\n8\n0\n"
    "0\nSPLINE\n8\n0\n70\n8\n71\n1\n72\n4\n73\n2\n74\n0\n40\n0\n40\n0\n40\n1\n40\n1\n"
    "10\n0\n20\n0\n30\n0\n10\n1\n20\n1\n30\n0\n"
    "0\nHATCH\n8\n0\n10\n0\n20\n0\n30\n0\n2\nSOLID\n70\n1\n91\n1\n92\n2\n72\n0\n93\n3\n"
    "10\n0\n20\n0\n10\n1\n20\n0\n10\n1\n20\n1\n97\n0\n75\n0\n76\n1\n98\n0\n"
    "0\nHATCH\n8\n0\n10\n0\n20\n0\n30\n0\n2\nANSI31\n70\n0\n91\n1\n92\n2\n93\n3\n"
    "10\n0\n20\n0\n10\n1\n20\n0\n10\n1\n20\n1\n97\n0\n75\n0\n76\n1\n98\n0\n"
    "0\nINSERT\n8\n0\n66\n1\n2\nTREE\n10\n3\n20\n3\n30\n0\n"
    "0\nATTRIB\n8\n0\n10\n3\n20\n3\n30\n0\n40\n1\n1\nOak\n2\nNAME\n70\n0\n0\nSEQEND\n8\n0\n"
    "0\nENDSEC\n0\nEOF\n";

// The sparse drawing read and saved into the folder; the saved file's path.
std::string savedSparseDrawing(const TempFolder& folder) {
  AcDbDatabase db(false, true);
  std::wstring error;
  EXPECT_EQ(korvel::dxf::readDatabase(db, kSparseDrawing, error), Acad::eOk);
  std::string saved;
  EXPECT_EQ(korvel::dxf::writeDatabase(db, saved), Acad::eOk);
  const std::string path = folder.file("saved.dxf");
  std::ofstream(path) << saved;
  return path;
}

TEST(DxfRequiredGroups, EveryRecordOfASparseDrawingIsSavedWithItsRequiredGroups) {
  TempFolder folder("korvel-required");
  const std::string path = savedSparseDrawing(folder);
  const std::string checker = std::string(KORVEL_SOURCE_DIR) + "/tests/required_groups";
  EXPECT_EQ(runPythonScript("import sys\nsys.path.insert(0, sys.argv[1])\nimport required_groups\n"
                            "sys.exit(required_groups.main(sys.argv[2:]))\n",
                            {checker, path}),
            "1 drawings checked\n");
}

// Without group 70 a reader takes a hatch for a solid fill, and without 71
// and 77 for what its own defaults say: they are written whatever they hold.
TEST(DxfRequiredGroups, PatternHatchIsReadAsAPatternHatchByOthers) {
  TempFolder folder("korvel-required");
  const std::string path = savedSparseDrawing(folder);
  EXPECT_EQ(runPythonScript("import sys, ezdxf\nmsp = ezdxf.readfile(sys.argv[1]).modelspace()\n"
                            "print([(h.dxf.pattern_name, h.dxf.solid_fill, h.dxf.associative, h.dxf.pattern_double) "
                            "for h in msp.query('HATCH')])\n",
                            {path}),
            "[('SOLID', 1, 0, 0), ('ANSI31', 0, 0, 0)]\n");
}

}  // namespace
