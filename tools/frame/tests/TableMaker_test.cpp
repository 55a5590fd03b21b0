// The table maker drawing its grid: sizes by the drawing's unit, the drag, the attributes.
#include <gtest/gtest.h>

#include <vector>

#include "base/ArxDistionary.h"
#include "base/tests/script_fixture.h"
#include "db/blocktable.h"
#include "db/open.h"
#include "db/polyline.h"
#include "db/text.h"
#include "ed/dialoginput.h"
#include "rx/resbuf.h"
#include "tools/frame/CDocData.h"
#include "tools/frame/HatchTableCommands.h"
#include "tools/frame/ToolsResources.h"

namespace {

class TableMaker : public ScriptFixture {
 protected:
  void SetUp() override {
    ScriptFixture::SetUp();
    AddToolsResources();
  }
  void TearDown() override {
    ToolsData().m_dTableTextHeight = 5.0;
    ScriptFixture::TearDown();
  }
  // The dialogs' actions come from the script, as in korvelcad.
  korvel::DialogConnection dialogs_;
  // The two-vertex lines drawn, as (x0, y0, x1, y1).
  std::vector<std::vector<double>> Lines() {
    std::vector<std::vector<double>> lines;
    AcDbObjectPointer<AcDbBlockTableRecord> space(db_.modelSpaceId());
    for (AcDbObjectId id : space->entityIds()) {
      AcDbObjectPointer<AcDbPolyline> line(id, AcDb::kForRead);
      if (id.isErased() || line.openStatus() != Acad::eOk) continue;
      AcGePoint2d a, b;
      line->getPointAt(0, a);
      line->getPointAt(1, b);
      lines.push_back({a.x, a.y, b.x, b.y});
    }
    return lines;
  }
};

// One empty cell at once: in metres 10 × 20 / 18 high and 40 wide; in a millimetre drawing the text height 5
// is taken as 5000, so 10000 × 20 / 18 and 40000.
TEST_F(TableMaker, OneCellSizedByTheDrawingsUnit) {
  struct Case {
    int unitFlag;
    double height, width;
  };
  for (const Case& c : {Case{0, 10.0 * 20 / 18, 40}, Case{1, 10000.0 * 20 / 18, 40000}}) {
    resbuf* record = acutBuildList(70, 1000, 70, 5, 70, c.unitFlag, 0);
    ArxDistionary::Arx_AddNamedObjDict(L"系统初始化", L"比例字高", record);
    acutRelRb(record);
    const size_t before = Lines().size();
    script(L"@click 1\n0,0\n");
    NewTable();
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), before + 4);
    EXPECT_NEAR(lines[before + 1][0], c.width, 1e-9);
    EXPECT_NEAR(lines[before][3], -c.height, 1e-9);
  }
}

// A text height of 0 collapses every line onto the base point; a cancelled drag leaves nothing.
TEST_F(TableMaker, ZeroHeightCollapsesAndCancelLeavesNothing) {
  ToolsData().m_dTableTextHeight = 0;
  script(L"@click 1\n7,8\n");
  NewTable();
  for (const auto& line : Lines()) EXPECT_EQ(line, (std::vector<double>{7, 8, 7, 8}));
  EXPECT_EQ(Lines().size(), 4u);
  ToolsData().m_dTableTextHeight = 5;
  script(L"@cell 210 1 1 临时\n@click 1\n*cancel*\n");
  NewTable();
  EXPECT_EQ(Lines().size(), 4u);
}

// The insert dialog with 0 rows leaves only the header row: the table has no rows, its column lines no length.
TEST_F(TableMaker, NoRowsDrawNoRows) {
  script(L"@click 32770\n@set 217 0\n@set 216 2\n@click 1\n@click 1\n0,0\n");
  NewTable();
  for (const auto& line : Lines()) EXPECT_NEAR(line[1], line[3], 1e-9);
}

}  // namespace
