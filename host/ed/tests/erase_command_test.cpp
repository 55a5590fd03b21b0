// ERASE: what lies on a locked layer is left out of its selection, however
// it is selected, and a line says how many were there; the rest goes.
#include <gtest/gtest.h>

#include <string>

#include "command_fixtures.h"

namespace {

using Erase = DrawingSession;

// Each case draws a line on a locked layer of its own and one 10 above it,
// 100 above the last case's lines; the first selects all, the lines of no
// other case being drawn yet.
TEST_F(Erase, LeavesWhatLiesOnALockedLayer) {
  struct Case {
    const wchar_t* layer;
    const wchar_t* selection;  // ERASE's selection, up to the Enter that ends it
    const wchar_t* said;
  };
  const Case cases[] = {
      {L"全选", L"ALL\n", L"找到 2 个，总计 1 个\n1 个在锁定的图层上。"},
      {L"窗选", L"W\n-1,99\n11,111\n", L"找到 2 个，总计 1 个\n1 个在锁定的图层上。"},
      {L"点选", L"5,200\n5,210\n", L"找到 1 个，总计 0 个\n1 个在锁定的图层上。"},
  };
  double y = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(korvelToUtf8(c.layer));
    const AcDbObjectId kept = addLine({0, y, 0}, {10, y, 0});
    const AcDbObjectId erased = addLine({0, y + 10, 0}, {10, y + 10, 0});
    putOnLockedLayer({kept}, c.layer);
    output.clear();
    script(L"ERASE\n" + std::wstring(c.selection) + L"\n");
    line().runCommandLoop();
    EXPECT_NE(output.find(c.said), std::wstring::npos) << output;
    EXPECT_FALSE(line().failed()) << line().failure();
    EXPECT_TRUE(AcDbObjectPointer<AcDbLine>(kept, AcDb::kForRead));
    EXPECT_FALSE(AcDbObjectPointer<AcDbLine>(erased, AcDb::kForRead));
    y += 100;
  }
}

}  // namespace
