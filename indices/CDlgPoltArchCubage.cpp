#include "indices/CDlgPoltArchCubage.h"

#include "indices/IndexRecords.h"
#include "indices/plot_figures.h"
#include "ui/ddx.h"

namespace {

enum : int { IDD_DIALOG = 208, IDC_SUM = 228, IDC_RATIO = 226 };

}  // namespace

CDlgPoltArchCubage::CDlgPoltArchCubage(CWnd* pParent) : CPlotPickDialog(IDD_DIALOG, pParent) {}

void CDlgPoltArchCubage::AddTemplate(HINSTANCE module) {
  korvelAddDialogTemplate(
      module, Template(IDD_DIALOG, L"统计地块建筑容积率--单位(平方米)", IDC_SUM, L"建筑面积:", IDC_RATIO, L"容积率:"));
}

void CDlgPoltArchCubage::DoDataExchange(CDataExchange* pDX) {
  CPlotPickDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SUM, m_editSum);
  DDX_Control(pDX, IDC_RATIO, m_editRatio);
}

void CDlgPoltArchCubage::ShowFigures(double plotArea, const AcDbObjectIdArray& inside) {
  double sum = 0.0;
  for (const AcDbObjectId& id : inside) {
    if (!IsArchEntity(id)) continue;
    CString value;
    ReadArchJZArea(id, value);
    sum += RecordNumber(value);
  }
  m_editSum.SetValue(sum);
  m_editRatio.SetWindowText(PlotRatioText(sum, plotArea));
}
