/*
 * Drives plot creation with scripted dialog input and reads the outcome back from the plots, the
 * stored settings and the system variables. A test draws its outlines first, queues the answers
 * with script and then runs CreatePlot, which works through them. Some tests call the static
 * helpers of the dialog directly, for the stored counter and for conflicts with plots already
 * drawn.
 */
#include "plots/CDlgCreatePolt.h"

#include "base/ArxLayer.h"
#include "base/ArxSystemVar.h"
#include "db/layer.h"
#include "db/open.h"
#include "plot_session.h"
#include "plots/CDocData.h"
#include "plots/PlotCommands.h"
#include "plots/PlotSelection.h"
#include "plots/PlotXdata.h"

namespace {

using PlotCreationTest = PlotSession;

TEST_F(PlotCreationTest, TheCounterStartsAtOneAndKeepsNumbersPastSixteenBits) {
  int next = 0;
  // A return of 0 tells that no counter is stored yet, but `next` still receives a usable first
  // number.
  EXPECT_EQ(CDlgCreatePolt::ReadPlotCounter(next), 0);
  EXPECT_EQ(next, 1);
  // 32767 is the largest signed 16-bit value; 40000 kept in 16 bits would come back as -25536. The
  // closing -3 and 7 show that a write replaces the old value, larger or smaller.
  for (int value : {5, 32767, 40000, -3, 7}) {
    ASSERT_EQ(CDlgCreatePolt::WritePlotCounter(value), 1);
    EXPECT_EQ(CDlgCreatePolt::ReadPlotCounter(next), 1);
    EXPECT_EQ(next, value);
  }
}

TEST_F(PlotCreationTest, ANumberPastSixteenBitsIsProposedOnward) {
  rectangle(0, 0, 100, 100);
  rectangle(200, 0, 100, 100);
  // The point 50,0 lies on the lower edge of the first rectangle and picks it as the outline. The
  // second script types no number, so its 40001 has to come from the counter.
  script(L"@click 233\n50,0\n@set 205 40000\n@click 1\n");
  CreatePlot();
  script(L"@click 233\n250,0\n@click 1\n");
  CreatePlot();
  AcArray<AcDbObjectId> plots;
  SelectAllPlots(plots);
  // Both indexes below need two plots, so the test stops here otherwise.
  ASSERT_EQ(plots.length(), 2);
  CString first, second;
  GetPlotNumber(plots[0], first);
  GetPlotNumber(plots[1], second);
  EXPECT_EQ(first.str() + L" " + second.str(), L"40000 40001");
}

TEST_F(PlotCreationTest, BuildingPutsTheSystemVariablesBackAlsoWhenCancelled) {
  // Both values are nonzero, so a run that left either variable at 0 would be noticed.
  ASSERT_EQ(ArxSystemVar::Arx_setSysVar(L"OSMODE", 33), 1);
  ASSERT_EQ(ArxSystemVar::Arx_setSysVar(L"CMDECHO", 1), 1);
  // The point request is cancelled, answered outside the rectangles and answered inside one;
  // button 2 then cancels the dialog each time.
  for (const wchar_t* answer : {L"*cancel*", L"1000,1000", L"50,50"}) {
    rectangle(0, 0, 100, 100);
    script(std::wstring(L"@click 226\n") + answer + L"\n@click 2\n");
    CreatePlot();
    int osmode = 0, cmdecho = 0;
    ArxSystemVar::Arx_getSysVar(L"OSMODE", osmode);
    ArxSystemVar::Arx_getSysVar(L"CMDECHO", cmdecho);
    EXPECT_EQ(osmode, 33) << answer;
    EXPECT_EQ(cmdecho, 1) << answer;
  }
}

TEST_F(PlotCreationTest, CancelLeavesTheSettingsAndOkStoresThem) {
  rectangle(0, 0, 100, 100);
  // A copy, because the OK run below changes the object PlotDocData returns. It serves for the
  // comparison and for putting the settings back at the end.
  const CDocData before = PlotDocData();
  script(L"@click 233\n50,0\n@set 208 12.5\n@set 215 北\n@click 2\n");
  CreatePlot();
  EXPECT_EQ(PlotDocData().m_strElevation.str(), before.m_strElevation.str());
  AcArray<AcDbObjectId> plots;
  SelectAllPlots(plots);
  EXPECT_EQ(plots.length(), 0);
  // The same answers as before, with button 1 (OK) in place of 2 (Cancel), so the button alone
  // makes the difference.
  script(L"@click 233\n50,0\n@set 208 12.5\n@set 215 北\n@click 1\n");
  CreatePlot();
  EXPECT_EQ(PlotDocData().m_strElevation.str(), L"12.5");
  EXPECT_EQ(PlotDocData().m_strRoadOpening.str(), L"北");
  // 100 by 100 metres is 10000 m2, or 1 ha.
  EXPECT_EQ(PlotDocData().m_strArea.str(), L"1.0000");
  PlotDocData() = before;
}

TEST_F(PlotCreationTest, ConflictsAreTheSameOutlineOrAPlotInside) {
  const AcDbObjectId same = rectangle(0, 0, 100, 100);
  const AcDbObjectId inside = rectangle(210, 10, 20, 20);
  const AcDbObjectId across = rectangle(450, 50, 100, 100);
  const PlotValues record = {L"1", L"R", L"1", L"", L"", L"", L"", L"", L"", L"", L"", L"城市用地", L"规划用地"};
  // The record in the extended data is what makes these outlines plots; the bare rectangles
  // further down lack it.
  for (AcDbObjectId id : {same, inside, across}) ASSERT_EQ(SetPlotXdata(id, record), 1);
  EXPECT_EQ(CDlgCreatePolt::ExistingPlotConflicts(rectangle(0, 0, 100, 100)), 1);
  // The plot spans 210 to 230, wholly inside 200 to 300. The next one spans 450 to 550 and only
  // crosses the edge of 400 to 500, which is no conflict.
  EXPECT_EQ(CDlgCreatePolt::ExistingPlotConflicts(rectangle(200, 0, 100, 100)), 1);
  EXPECT_EQ(CDlgCreatePolt::ExistingPlotConflicts(rectangle(400, 0, 100, 100)), 0);
  // A plain polyline of the same outline is no conflict.
  rectangle(600, 0, 10, 10);
  EXPECT_EQ(CDlgCreatePolt::ExistingPlotConflicts(rectangle(600, 0, 10, 10)), 0);
}

}  // namespace

namespace {

// The class layer is made with the class colour by the first plot of the class; a layer that exists keeps its
// colour, while the outline takes the class colour.
TEST_F(PlotCreationTest, AnExistingClassLayerKeepsItsColour) {
  AcDbObjectId layer;
  // Colour 3 differs from the class colour 61 expected below, so the layer's colour and the
  // outline's can be told apart.
  ASSERT_EQ(ArxLayer::Arx_CreateLayer(L"地块-R1", 3, layer), 1);
  const AcDbObjectId outline = rectangle(0, 0, 100, 100);
  script(L"@click 233\n50,0\n@click 1\n");
  CreatePlot();
  EXPECT_NE(output.find(L"生成地块成功!"), std::wstring::npos);
  AcDbObjectPointer<AcDbEntity> entity(outline, AcDb::kForRead);
  // The checks below dereference the pointer, so a failed open has to end the test first.
  ASSERT_TRUE(entity);
  EXPECT_EQ(entity->colorIndex(), 61);
  EXPECT_EQ(entity->layerName(), L"地块-R1");
  AcDbObjectPointer<AcDbLayerTableRecord> record(layer, AcDb::kForRead);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->color().colorIndex(), 3);
}

}  // namespace
