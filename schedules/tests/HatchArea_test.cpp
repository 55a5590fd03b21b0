#include "schedules/HatchArea.h"

#include <gtest/gtest.h>

#include "base/ArxLayer.h"
#include "base/tests/script_fixture.h"
#include "db/hatch.h"
#include "schedules/CDlgHatchArea.h"
#include "ui/input_source.h"
#include "ui/resources.h"

namespace {

class HatchAreas : public ScriptFixture {
 protected:
  // A square hatch of side `side` at x, with a square island of side `hole` in its middle when hole > 0.
  AcDbObjectId hatch(const wchar_t* pattern, const wchar_t* layer, double x, double side, double hole = 0) {
    AcDbObjectId layerId;
    ArxLayer::Arx_CreateLayer(layer, layerId);
    auto* h = new AcDbHatch;
    h->setPattern(AcDbHatch::kPreDefined, pattern);
    h->setLayer(layer);
    square(*h, AcDbHatch::kExternal | AcDbHatch::kPolyline, x, 0, side);
    if (hole > 0) square(*h, AcDbHatch::kPolyline, x + (side - hole) / 2, (side - hole) / 2, hole);
    return add(h);
  }
  static void square(AcDbHatch& h, Adesk::Int32 type, double x, double y, double side) {
    AcGePoint2dArray vertices;
    AcGeDoubleArray bulges;
    for (AcGePoint2d p : {AcGePoint2d(x, y), AcGePoint2d(x + side, y), AcGePoint2d(x + side, y + side),
                          AcGePoint2d(x, y + side)}) {
      vertices.append(p);
      bulges.append(0.0);
    }
    ASSERT_EQ(h.appendLoop(type, vertices, bulges), Acad::eOk);
  }
  static std::vector<std::wstring> list(const CStringArray& texts) {
    std::vector<std::wstring> out;
    for (INT_PTR k = 0; k < texts.GetSize(); ++k) out.emplace_back(texts[k].GetString());
    return out;
  }
};

// ANSI31 and ansi31 are one pattern named as first chosen; its total covers every visible hatch of it, picked or
// not, islands subtracted (10×10 − 4×4 = 84, plus 5×5 = 25); the hatch on the layer that is off never counts.
TEST_F(HatchAreas, TotalsCoverEveryVisibleHatchOfTheChosenPatterns) {
  const AcDbObjectId a = hatch(L"ANSI31", L"铺装", 0, 10, 4);
  hatch(L"ansi31", L"草地", 20, 5);
  hatch(L"ANSI31", L"关闭", 40, 100);
  const AcDbObjectId b = hatch(L"GRASS", L"草地", 60, 3);
  ArxLayer::Arx_SetLayerState(L"关闭", true, false, false);
  AcDbObjectIdArray visible;
  ASSERT_EQ(CollectVisibleHatches(visible), 1);
  EXPECT_EQ(visible.length(), 3);
  CStringArray names, areas;
  SumHatchAreasByPattern({b, a}, visible, names, areas);
  EXPECT_EQ(list(names), (std::vector<std::wstring>{L"GRASS", L"ANSI31"}));
  EXPECT_EQ(list(areas), (std::vector<std::wstring>{L"9.0000", L"109.0000"}));
}

TEST_F(HatchAreas, NoHatchesSaySoAndChoosingNothingEndsTheCommand) {
  AcDbObjectIdArray visible;
  EXPECT_EQ(CollectVisibleHatches(visible), 0);
  CmdHatchAreaStart();
  EXPECT_NE(output.find(L"\n当前图上没有填充图案!"), std::wstring::npos) << output;

  hatch(L"ANSI31", L"铺装", 0, 10);
  output.clear();
  script(L"1\n500,500\n");
  CmdHatchAreaStart();
  EXPECT_NE(output.find(L"\n选择对象[单选图案<1>/多选图案<2>/所有图案<3>]<1>:"), std::wstring::npos) << output;
  EXPECT_NE(output.find(L"\n单选图案:"), std::wstring::npos) << output;
  EXPECT_NE(output.find(L"\n没有选择到填充图案!"), std::wstring::npos) << output;
}

// The grid shows one row per pattern under the header; the export writes a title row first, then the grid.
class ShownHatchAreas : public CDlgHatchArea {
 public:
  BOOL OnInitDialog() override {
    CDlgHatchArea::OnInitDialog();
    for (INT_PTR k = 0; k < ExportCells().GetSize(); ++k) cells.emplace_back(ExportCells()[k].GetString());
    return TRUE;
  }
  std::vector<std::wstring> cells;
};

TEST_F(HatchAreas, DialogGridAndExportCells) {
  CDlgHatchArea::AddTemplate(korvelModuleHandle(L"schedules_tests"));
  KorvelQueuedInput input;
  input.push(L"@click 2");
  KorvelInputScope scope(input);
  ShownHatchAreas dialog;
  EXPECT_TRUE(dialog.ExportCells().IsEmpty());
  dialog.hatchNames.Add(L"ANSI31");
  dialog.hatchNames.Add(L"GRASS");
  dialog.hatchAreas.Add(L"109.0000");
  dialog.hatchAreas.Add(L"9.0000");
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_TRUE(input.rejected().empty());
  EXPECT_EQ(dialog.cells, (std::vector<std::wstring>{L"工程名称:      填充图案面积统计", L"", L"", L"序号", L"名称",
                                                     L"面积", L"1", L"ANSI31", L"109.0000", L"2", L"GRASS",
                                                     L"9.0000"}));
}

}  // namespace
