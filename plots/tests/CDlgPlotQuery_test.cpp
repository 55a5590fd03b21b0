/*
 * Runs the plot query dialog, and the command that opens it, on scripted input and checks the
 * controls and the output. The fixture draws rectangles that carry a full plot record, and a probe
 * reads the controls at the moment of cancelling. The script must be set before DoModal or
 * QueryPlotAttr, which take their clicks and points from it.
 */
#include "plots/CDlgPlotQuery.h"

#include <functional>

#include "plot_session.h"
#include "plots/PlotXdata.h"

namespace {

// The query dialog, letting a test look at it as the user cancels it.
class ProbedQuery : public CDlgPlotQuery {
 public:
  std::function<void(ProbedQuery&)> probe;
  void OnCancel() override {
    // The probe goes before the base handler, while the dialog and its controls still exist.
    if (probe) probe(*this);
    CDlgPlotQuery::OnCancel();
  }
};

class PlotQueryTest : public PlotSession {
 protected:
  AcDbObjectId plot(double x, double y, double w, double h, const wchar_t* number) {
    const AcDbObjectId id = rectangle(x, y, w, h);
    const PlotValues values = {number, L"C12", L"1.0000", L"2.5", L"0.3", L"35.0", L"40", L"3.0",
                               L"30.0", L"25.0", L"南", L"村镇用地", L"现状用地"};
    EXPECT_EQ(SetPlotXdata(id, values), 1);
    return id;
  }
};

TEST_F(PlotQueryTest, SavingWaitsForAPickAndEscapeKeepsThePlotShown) {
  plot(0, 0, 100, 100, L"A-1");
  plot(200, 0, 100, 100, L"2");
  PlotResourceScope resources;
  ProbedQuery before;
  // Starts as true, so the check for false passes only if the probe has run.
  bool enabled = true;
  before.probe = [&](ProbedQuery& d) { enabled = d.GetDlgItem(CDlgPlotQuery::IDC_SAVE)->IsWindowEnabled(); };
  script(L"@click 2\n");
  EXPECT_EQ(before.DoModal(), IDCANCEL);
  EXPECT_FALSE(enabled);

  ProbedQuery after;
  CString number, kind;
  after.probe = [&](ProbedQuery& d) {
    enabled = d.GetDlgItem(CDlgPlotQuery::IDC_SAVE)->IsWindowEnabled();
    d.GetDlgItemText(CDlgPlotQuery::IDC_NUMBER, number);
    d.GetDlgItem(CDlgPlotQuery::IDC_LAND_KIND)->GetWindowText(kind);
  };
  // The first pick lies in the square from 0 to 100 and shows A-1; the second is cancelled.
  script(L"@click 218\n50,50\n@click 218\n*cancel*\n@click 2\n");
  EXPECT_EQ(after.DoModal(), IDCANCEL);
  EXPECT_TRUE(enabled);
  EXPECT_EQ(number.str(), L"A-1");
  EXPECT_EQ(kind.str(), L"村镇用地");
}

}  // namespace

namespace {

// The command's dialog frame gives back the resources it took, however the dialog ends.
TEST_F(PlotQueryTest, TheFrameLeavesTheResourceStackAsItWas) {
  plot(0, 0, 100, 100, L"1");
  const int depth = acDocManager->resourceDepth();
  // Button 216 opens the class picker, so the first @click 2 cancels the picker and the second the
  // query.
  script(L"@click 218\n50,50\n@click 216\n@click 2\n@click 2\n");
  QueryPlotAttr();
  EXPECT_EQ(acDocManager->resourceDepth(), depth);
  EXPECT_NE(output.find(L"请选择地块类别 -> Cancel"), std::wstring::npos) << output;
  EXPECT_NE(output.find(L"地块属性查询 -> Cancel"), std::wstring::npos) << output;
}

}  // namespace
