// Values near the largest number a drawing file can give: whatever the reader
// takes, the writer writes. No finite value read becomes infinite on its way
// to the save: an angle of more turns than a double can place is reduced to
// its turn when it is read, a view's width made from a huge height and aspect
// ratio stops at the largest number, and fit points too far apart to be
// fitted are kept as they were read. Each drawing opens, saves, and saves the
// same again.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "db/arc.h"
#include "db/database.h"
#include "db/mtext.h"
#include "db/spline.h"
#include "db/vertex2d.h"
#include "db/viewrecord.h"
#include "dxf/dxfreader.h"
#include "ge/angle.h"
#include "testing/dxf_saved_twice.h"

namespace {

std::string narrow(const std::wstring& w) { return std::string(w.begin(), w.end()); }

std::string entities(const std::string& records) {
  return "0\nSECTION\n2\nENTITIES\n" + records + "0\nENDSEC\n0\nEOF\n";
}

// A check of the object under the handle, which the drawing read holds as a T.
template <typename T>
std::function<void(AcDbDatabase&)> checkObject(Adesk::UInt64 handle, std::function<void(T&)> check) {
  return [handle, check](AcDbDatabase& db) {
    AcDbObjectId id;
    ASSERT_EQ(db.getAcDbObjectId(id, false, AcDbHandle(handle)), Acad::eOk);
    T* found = T::cast(id.stub()->object);
    ASSERT_NE(found, nullptr);
    check(*found);
  };
}

// 1e308 degrees, reduced to its turn, in radians.
const double kTurnOf1e308 = std::fmod(1e308, 360.0) * AcGe::kPi / 180.0;

struct Case {
  const char* what;
  std::string text;
  std::function<void(AcDbDatabase&)> check;
};

void openSaveAndSaveAgain(const Case& c) {
  AcDbDatabase db(false, true);
  std::wstring error;
  ASSERT_EQ(korvel::dxf::readDatabase(db, c.text, error), Acad::eOk) << narrow(error);
  if (c.check) c.check(db);
  DxfSavedTwiceAlike(db);
}

TEST(DxfFarValues, WhatIsReadIsSavedAndSavedAgainTheSame) {
  const Case cases[] = {
      {"an arc's start angle of 1e308 degrees",
       entities("0\nARC\n5\n2A\n8\n0\n10\n0\n20\n0\n40\n1\n50\n1e308\n51\n90\n"),
       checkObject<AcDbArc>(0x2A,
                            [](AcDbArc& arc) {
                              EXPECT_NEAR(arc.startAngle(), kTurnOf1e308, 1e-12);
                              EXPECT_NEAR(arc.endAngle(), AcGe::kPi / 2, 1e-12);
                            })},
      {"an arc's end angle of the largest number below zero",
       entities("0\nARC\n5\n2A\n8\n0\n10\n0\n20\n0\n40\n1\n50\n0\n51\n-1.7976931348623157e308\n"), nullptr},
      {"a vertex's tangent of 1e308 degrees",
       entities("0\nPOLYLINE\n5\n2A\n8\n0\n66\n1\n10\n0\n20\n0\n30\n0\n70\n2\n"
                "0\nVERTEX\n5\n2B\n8\n0\n10\n0\n20\n0\n30\n0\n70\n2\n50\n1e308\n"
                "0\nVERTEX\n5\n2C\n8\n0\n10\n1\n20\n0\n30\n0\n0\nSEQEND\n5\n2D\n8\n0\n"),
       checkObject<AcDb2dVertex>(0x2B,
                                 [](AcDb2dVertex& vertex) { EXPECT_NEAR(vertex.tangent(), kTurnOf1e308, 1e-12); })},
      {"a text's rotation of 1e308 degrees",
       entities("0\nMTEXT\n5\n2A\n100\nAcDbEntity\n8\n0\n100\nAcDbMText\n"
                "10\n0\n20\n0\n30\n0\n40\n1\n1\nab\n50\n1e308\n"),
       checkObject<AcDbMText>(
           0x2A, [](AcDbMText& text) { EXPECT_NEAR(AcGeAngle::normalize(text.rotation()), kTurnOf1e308, 1e-12); })},
      {"a view 1e308 high, twice as wide",
       "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nVPORT\n5\n8\n70\n1\n"
       "0\nVPORT\n5\n2A\n330\n8\n100\nAcDbSymbolTableRecord\n100\nAcDbViewportTableRecord\n2\n*ACTIVE\n70\n0\n"
       "40\n1e308\n41\n2\n0\nENDTAB\n0\nENDSEC\n0\nEOF\n",
       checkObject<AcDbViewportTableRecord>(
           0x2A, [](AcDbViewportTableRecord& view) { EXPECT_EQ(view.width(), std::numeric_limits<double>::max()); })},
      {"a spline's fit point 1e200 away",
       entities("0\nSPLINE\n5\n2A\n100\nAcDbEntity\n8\n0\n100\nAcDbSpline\n70\n8\n71\n3\n72\n0\n73\n0\n74\n4\n"
                "44\n1e-10\n11\n0\n21\n0\n31\n0\n11\n1\n21\n2\n31\n0\n11\n2\n21\n2\n31\n0\n11\n1e200\n21\n0\n31\n0\n"),
       checkObject<AcDbSpline>(0x2A,
                               [](AcDbSpline& spline) {
                                 AcGePoint3dArray fit;
                                 int degree = 0;
                                 double tolerance = 0;
                                 bool tangents = false;
                                 AcGeVector3d start, end;
                                 ASSERT_EQ(spline.getFitData(fit, degree, tolerance, tangents, start, end), Acad::eOk);
                                 ASSERT_EQ(fit.length(), 4);
                                 EXPECT_EQ(fit[3].x, 1e200);
                               })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    openSaveAndSaveAgain(c);
  }
}

}  // namespace
