#include "blocklib/blockRefDragJig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>

#include "base/ArxSystemVar.h"
#include "base/ArxUCS.h"
#include "base/CArxBlock.h"
#include "base/turns.h"
#include "base/tests/script_fixture.h"
#include "db/database.h"
#include "ed/cmdline.h"
#include "ed/docman.h"
#include "ed/printf.h"
#include "ed/sysvars.h"
#include "ed/ucs.h"
#include "rx/text_codec.h"

namespace {

class JigTest : public ScriptFixture {
 protected:
  // Runs the jig from the base point (0,0) with the reference point at `reach` on the answers.
  std::pair<double, double> drag(double reach, const std::wstring& answers) {
    script(answers);
    blockRefDragJig jig;
    jig.Init(AcGePoint3d(0, 0, 0), AcGePoint3d(reach, 0, 0), AcDbObjectId());
    jig.doIt();
    return {jig.m_dScale, jig.m_dAngle};
  }
};

TEST_F(JigTest, ScaleAndAngleByCursorOrTyped) {
  struct Case {
    double reach;
    const wchar_t* answers;
    double scale;
    double angle;
  } cases[] = {
      {1000, L"drag 500,0\n2000,0\ndrag 0,500\n0,1000\n", 2.0, std::atan2(1.0, 0.0)},
      {1000, L"1000,0\n-10,0\n", 1.0, std::atan2(0.0, -1.0)},
      {1000, L"S\n2.5\nA\n90\n", 2.5, 90 * ArxTurn::kHalf / 180},
      {1000, L"S\n\nA\n\n", 1.0, 0.0},
      {1000, L"drag 3000,0\n\n\n", 1.0, 0.0},
      // A block that reaches nothing to the right keeps scale 1 whatever the cursor does.
      {0, L"3000,0\n0,1000\n", 1.0, std::atan2(1.0, 0.0)},
  };
  for (const Case& c : cases) {
    const auto [scale, angle] = drag(c.reach, c.answers);
    EXPECT_NEAR(scale, c.scale, 1e-9) << c.answers;
    EXPECT_NEAR(angle, c.angle, 1e-9) << c.answers;
  }
  int coords = 0;
  ArxSystemVar::Arx_getSysVar(L"COORDS", coords);
  EXPECT_EQ(coords, 2);
  EXPECT_NE(output.find(L"指定插入比例[S]:"), std::wstring::npos);
  EXPECT_NE(output.find(L"插入比例<1.0>:"), std::wstring::npos);
  EXPECT_NE(output.find(L"指定插入角度[A]:"), std::wstring::npos);
  EXPECT_NE(output.find(L"插入角度<0.0>:"), std::wstring::npos);
}

// Under a rotated UCS the jig starts square to it; Enter, Esc or a refused
// typed angle leave the block there instead of turning it to the world's X.
TEST_F(JigTest, RefusedAngleKeepsTheUcsAngle) {
  CStringArray names;
  names.Add(L"转角");
  AcArray<AcGePoint3d> origins;
  origins.append(AcGePoint3d(2, 3, 0));
  AcArray<double> angles;
  angles.append(30.0);
  ASSERT_EQ(ArxUCS::Arx_setAllCoordinate(names, origins, angles), 1);
  AcDbObjectId ucs;
  ASSERT_EQ(ArxUCS::Arx_getCoordinate(L"转角", ucs), 1);
  ASSERT_EQ(db_.setUcsname(ucs), Acad::eOk);
  double ucsAngle = 0.0;
  ASSERT_EQ(ArxUCS::Arx_getcCoordinateXangle(ucsAngle), 1);
  ASSERT_NEAR(ucsAngle, 30 * ArxTurn::kHalf / 180, 1e-4);
  for (const wchar_t* answers : {L"drag 3000,0\n\n\n", L"S\n\nA\n\n"}) {
    const auto [scale, angle] = drag(1000, answers);
    EXPECT_NEAR(scale, 1.0, 1e-9) << answers;
    EXPECT_NEAR(angle, ucsAngle, 1e-9) << answers;
  }
}

}  // namespace
