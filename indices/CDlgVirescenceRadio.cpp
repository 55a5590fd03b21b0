#include "indices/CDlgVirescenceRadio.h"

#include "indices/SiteFigures.h"
#include "indices/plot_figures.h"
#include "ui/ddx.h"

namespace {

enum : int { IDD_DIALOG = 210, IDC_GREEN = 225, IDC_RATIO = 235 };

}  // namespace

CDlgVirescenceRadio::CDlgVirescenceRadio(CWnd* pParent) : CPlotPickDialog(IDD_DIALOG, pParent) {}

void CDlgVirescenceRadio::AddTemplate(HINSTANCE module) {
  korvelAddDialogTemplate(
      module, Template(IDD_DIALOG, L"统计地块绿地率--单位(平方米)", IDC_GREEN, L"绿化面积:", IDC_RATIO, L"绿地率:"));
}

void CDlgVirescenceRadio::DoDataExchange(CDataExchange* pDX) {
  CPlotPickDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_GREEN, m_editGreen);
  DDX_Control(pDX, IDC_RATIO, m_editRatio);
}

void CDlgVirescenceRadio::ShowFigures(double plotArea, const AcDbObjectIdArray& inside) {
  const RoadsAndBuildings measured = MeasureRoadsAndBuildings(inside);
  const double green = plotArea - measured.roads - measured.buildings;
  m_editGreen.SetValue(green);
  m_editRatio.SetWindowText(GreenRatioText(green, plotArea));
}
