/*
 * Fills squares of different sizes with predefined patterns and compares the status of
 * evaluateHatch with the one each row expects, from a pattern found to a fill refused as too dense
 * or a name not found.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "db/hatch.h"
#include "win/module.h"

namespace {

AcGePoint2dArray square(double side) {
  AcGePoint2dArray v;
  v.append(AcGePoint2d(0, 0));
  v.append(AcGePoint2d(side, 0));
  v.append(AcGePoint2d(side, side));
  v.append(AcGePoint2d(0, side));
  return v;
}

TEST(HatchEvaluation, PatternsComeFromTheSearchPathAndDenseFillsAreRefused) {
  korvelSetInstallFolder((std::filesystem::path(KORVEL_BINARY_DIR) / "install").wstring());
  struct Case {
    const wchar_t* pattern;
    double side, scale;
    Acad::ErrorStatus want;
  };
  const Case cases[] = {
      {L"AR-CONC", 10, 1, Acad::eOk},
      {L"ar-conc", 10, 1, Acad::eOk},          // names without regard to case
      {L"居住", 1000, 1, Acad::eOk},             // the install folder's own patterns
      {L"LINE", 1e6, 1, Acad::eHatchTooDense},
      {L"LINE", 1e6, 1000, Acad::eOk},
      {L"NO-SUCH-PATTERN", 10, 1, Acad::eKeyNotFound},
  };
  for (const Case& c : cases) {
    AcDbHatch hatch;
    // LINE on the 1e6 square is refused at scale 1 but accepted at scale 1000, so the limit
    // depends on scale as well as size.
    hatch.setPatternScale(c.scale);
    hatch.setPattern(AcDbHatch::kPreDefined, c.pattern);
    ASSERT_EQ(hatch.appendLoop(AcDbHatch::kExternal, square(c.side), AcGeDoubleArray()), Acad::eOk);
    EXPECT_EQ(hatch.evaluateHatch(), c.want) << hatch.patternName() << " " << c.side;
  }
}

}  // namespace
