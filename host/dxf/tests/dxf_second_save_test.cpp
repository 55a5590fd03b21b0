// A drawing saved, read back and saved again gives the same file, damaged
// structures included: a spline whose degree does not fit its knots and
// control points is kept as its file gave it, and the named-object
// dictionary of dictionaries that own each other stays the root.
#include <gtest/gtest.h>

#include <string>

#include "db/database.h"
#include "db/dictionary.h"
#include "dxf/dxfreader.h"
#include "testing/dxf_saved_twice.h"

namespace {

std::string narrow(const std::wstring& w) { return std::string(w.begin(), w.end()); }

// The saved form of the text, which must save the same once read back.
std::string savedTwice(const std::string& text) {
  AcDbDatabase db(false, true);
  std::wstring error;
  EXPECT_EQ(korvel::dxf::readDatabase(db, text, error), Acad::eOk) << narrow(error);
  return DxfSavedTwiceAlike(db);
}

const std::string kVersion = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n";

TEST(DxfSecondSave, ASplineWhoseDegreeDoesNotFitItsKnotsKeepsIt) {
  const std::string saved = savedTwice(
      kVersion +
      "0\nSECTION\n2\nENTITIES\n0\nSPLINE\n8\n0\n100\nAcDbEntity\n100\nAcDbSpline\n210\n0\n220\n0\n230\n1\n"
      "70\n8\n71\n1\n72\n8\n73\n4\n74\n0\n42\n1e-10\n43\n1e-10\n"
      "40\n0\n40\n0\n40\n0\n40\n0\n40\n1\n40\n1\n40\n1\n40\n1\n"
      "10\n0\n20\n0\n30\n0\n10\n1\n20\n2\n30\n0\n10\n2\n20\n2\n30\n0\n10\n3\n20\n0\n30\n0\n0\nENDSEC\n0\nEOF\n");
  EXPECT_NE(saved.find("AcDbSpline\n 70\n0\n 71\n1\n 72\n8\n 73\n4\n"), std::string::npos) << saved;
}

// C, the first dictionary without an owner, is the root; E files it, and
// files D, which C files in turn.
TEST(DxfSecondSave, TheRootOfDictionariesThatOwnEachOtherStaysTheRoot) {
  const std::string text =
      kVersion +
      "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1\n21\n1\n0\nENDSEC\n"
      "0\nSECTION\n2\nOBJECTS\n"
      "0\nDICTIONARY\n5\nC\n330\n0\n100\nAcDbDictionary\n281\n1\n3\nA\n350\nD\n"
      "0\nDICTIONARY\n5\nD\n330\nC\n100\nAcDbDictionary\n281\n1\n3\nB\n350\nE\n"
      "0\nDICTIONARY\n5\nE\n330\nD\n100\nAcDbDictionary\n281\n1\n3\nC\n350\nC\n3\nD\n350\nD\n0\nENDSEC\n0\nEOF\n";
  const std::string saved = savedTwice(text);
  AcDbDatabase db(false, true);
  std::wstring error;
  ASSERT_EQ(korvel::dxf::readDatabase(db, saved, error), Acad::eOk) << narrow(error);
  EXPECT_EQ(db.namedObjectsDictionaryId().handle(), AcDbHandle(0xC));
  EXPECT_TRUE(db.namedObjectsDictionaryId().stub()->object->ownerId().isNull());
}

}  // namespace
