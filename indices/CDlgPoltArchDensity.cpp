#include "indices/CDlgPoltArchDensity.h"

#include "indices/IndexRecords.h"
#include "indices/plot_figures.h"
#include "ui/ddx.h"

namespace {

enum : int { IDD_DIALOG = 207, IDC_SUM = 225, IDC_RATIO = 226 };

}  // namespace

CDlgPoltArchDensity::CDlgPoltArchDensity(CWnd* pParent) : CPlotPickDialog(IDD_DIALOG, pParent) {}

void CDlgPoltArchDensity::AddTemplate(HINSTANCE module) {
  korvelAddDialogTemplate(module, Template(IDD_DIALOG, L"统计地块建筑密度--单位(平方米)", IDC_SUM, L"建构筑占地面积:",
                                           IDC_RATIO, L"建筑密度:"));
}

void CDlgPoltArchDensity::DoDataExchange(CDataExchange* pDX) {
  CPlotPickDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SUM, m_editSum);
  DDX_Control(pDX, IDC_RATIO, m_editRatio);
}

void CDlgPoltArchDensity::ShowFigures(double plotArea, const AcDbObjectIdArray& inside) {
  double sum = 0.0;
  for (const AcDbObjectId& id : inside) {
    if (!IsArchEntity(id)) continue;
    CString value;
    ReadArchZDArea(id, value);
    sum += RecordNumber(value);
  }
  m_editSum.SetValue(sum);
  m_editRatio.SetWindowText(PlotRatioText(sum, plotArea));
}
