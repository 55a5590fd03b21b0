/*
 * Checks the hedge data kept as texts in xdata: writing and reading it back, splitting id lists by
 * kind and by width, summing lengths, and the report of CmdCalFenseLen. Hedges are made by tagging
 * plain lines through SetHedgeXdata. The command tests script a selection first, then run the
 * command and search the captured output.
 */
#include "planting/HedgeXdata.h"

#include <gtest/gtest.h>

#include "base/tests/script_fixture.h"
#include "db/line.h"
#include "pellmark/app_xdata.h"
#include "planting/HedgeCommand.h"

namespace {

class HedgeRecord : public ScriptFixture {
 protected:
  // The line is 1 long whatever length text it is given, so expected totals can only come from the
  // texts, not from the geometry.
  AcDbObjectId hedge(const wchar_t* type, const wchar_t* length, const wchar_t* width) {
    const AcDbObjectId id = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    EXPECT_EQ(SetHedgeXdata(id, type, length, width), 1);
    return id;
  }
};

TEST_F(HedgeRecord, WritesAndReadsTheThreeKeys) {
  const AcDbObjectId id = hedge(kNaturalHedge, L"10.500", L"2.5");
  CString type, length, width;
  ASSERT_EQ(GetHedgeTypeAndLength(id, type, length), 1);
  EXPECT_EQ(type, L"自然绿篱");
  EXPECT_EQ(length, L"10.500");
  ASSERT_EQ(GetHedgeWidth(id, width), 1);
  EXPECT_EQ(width, L"2.5");
  EXPECT_EQ(IsHedge(id), 1);

  // A line without hedge data: type is filled beforehand so that the empty check shows a failed
  // read clears it.
  const AcDbObjectId plain = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  type = L"x";
  EXPECT_EQ(GetHedgeTypeAndLength(plain, type, length), 0);
  EXPECT_TRUE(type.IsEmpty());
  EXPECT_EQ(IsHedge(plain), 0);
  EXPECT_EQ(IsHedge(AcDbObjectId()), 0);
}

// Widths group by number: 5 and 5.00005 fall together, 5.0002 does not; both lists keep their order.
TEST_F(HedgeRecord, SplitsByKindAndWidthKeepingTheOrder) {
  const AcDbObjectId a = hedge(kNaturalHedge, L"1.000", L"5");
  const AcDbObjectId b = hedge(kClippedHedge, L"2.000", L"5");
  const AcDbObjectId c = hedge(kNaturalHedge, L"4.000", L"5.00005");
  const AcDbObjectId d = hedge(kNaturalHedge, L"8.000", L"5.0002");
  AcDbObjectIdArray hedges = {a, b, c, d}, natural;
  // Matches move from the first list to the second, so hedges is left with b alone.
  SplitHedgesByType(hedges, kNaturalHedge, natural);
  EXPECT_EQ(natural, (AcDbObjectIdArray{a, c, d}));
  EXPECT_EQ(hedges, (AcDbObjectIdArray{b}));
  AcDbObjectIdArray five;
  SplitHedgesByWidth(natural, L"5", five);
  EXPECT_EQ(five, (AcDbObjectIdArray{a, c}));
  EXPECT_EQ(natural, (AcDbObjectIdArray{d}));
  // Starting from -1 shows that the sum ignores the incoming value: 1 + 4 gives 5, not 4.
  double total = -1;
  SumHedgeLength(five, total);
  EXPECT_DOUBLE_EQ(total, 5.0);
}

// Totals per kind and width: natural 2 wide (3 + 4.5), natural 1.5 wide (10), clipped 0.75 wide (6); a piece
// without a length text counts 0.
TEST_F(HedgeRecord, CalFenseLenPrintsTotalsPerKindAndWidth) {
  // The clipped piece is made first, yet the natural kind heads the report. The two pieces 2 wide
  // merge although another width lies between them: 3 + 4.5 = 7.5 long, times 2 gives the area 15.
  hedge(kClippedHedge, L"6.000", L"0.75");
  hedge(kNaturalHedge, L"3.000", L"2");
  hedge(kNaturalHedge, L"10.000", L"1.5");
  hedge(kNaturalHedge, L"4.500", L"2");
  const AcDbObjectId noLength = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  // Written key by key because hedge() also stores a length. The clipped total stays at 6, and its
  // area at 6 x 0.75 = 4.5.
  ArxDbgAppXdataX record(kHedgeApp, &db_);
  record.setString(kHedgeTypeKey, kClippedHedge);
  record.setString(kHedgeWidthKey, L"0.75");
  ASSERT_EQ(record.setXdata(noLength), Acad::eOk);
  script(L"ALL\n\n");
  CmdCalFenseLen();
  EXPECT_NE(output.find(L"\n绿篱长度统计:\n自然绿篱:\n        宽度为<2>, 长度[7.500], 面积[15.000]"
                        L"\n        宽度为<1.5>, 长度[10.000], 面积[15.000]"
                        L"\n整形绿篱:\n        宽度为<0.75>, 长度[6.000], 面积[4.500]"),
            std::wstring::npos)
      << output;
}

TEST_F(HedgeRecord, CalFenseLenWithoutHedgesSaysSoOnlyWhenSomethingWasSelected) {
  add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  script(L"ALL\n\n");
  CmdCalFenseLen();
  EXPECT_NE(output.find(L"\n没有选择到绿篱!"), std::wstring::npos) << output;
  // The first run's message would otherwise still be in output and fail the last check.
  output.clear();
  script(L"\n");
  CmdCalFenseLen();
  EXPECT_EQ(output.find(L"没有选择到绿篱"), std::wstring::npos) << output;
}

}  // namespace
