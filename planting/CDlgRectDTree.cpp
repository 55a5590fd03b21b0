/*
 * Supplies the rectangular-array page of the tree layout: OnInitDialog fills rows, columns and
 * spacings, using TarvoSoftData, and the code that owns the page reads the public edit members.
 * Nothing is validated or stored back here.
 */
#include "planting/CDlgRectDTree.h"

#include "common/drawing_scale.h"
#include "planting/AsdkDataManager.h"
#include "planting/layout_page.h"
#include "planting/resource.h"
#include "ui/ddx.h"

CDlgRectDTree::CDlgRectDTree(CWnd* pParent) : CAcUiDialog(IDD_RECTDTREE, pParent) {}

void CDlgRectDTree::AddTemplate(HINSTANCE module) {
  AddLayoutPageTemplate(module, IDD_RECTDTREE,
                        {{IDC_RECTDTREE_ROWS, L"行数:"},
                         {IDC_RECTDTREE_COLUMNS, L"列数:"},
                         {IDC_RECTDTREE_ROWSPACING, L"行间距:"},
                         {IDC_RECTDTREE_COLUMNSPACING, L"列间距:"},
                         {IDC_RECTDTREE_ANGLE, L"列阵角度:"}});
}

void CDlgRectDTree::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_RECTDTREE_ROWS, m_rows);
  DDX_Control(pDX, IDC_RECTDTREE_COLUMNS, m_columns);
  DDX_Control(pDX, IDC_RECTDTREE_ROWSPACING, m_rowSpacing);
  DDX_Control(pDX, IDC_RECTDTREE_COLUMNSPACING, m_columnSpacing);
  DDX_Control(pDX, IDC_RECTDTREE_ANGLE, m_angle);
}

BOOL CDlgRectDTree::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  const CDocData& data = TarvoSoftData();
  m_rows.SetValue(data.layoutRows);
  m_columns.SetValue(data.layoutColumns);
  // The angle is not taken from the record, so it starts at 0 whenever the page is created.
  m_angle.SetWindowText(L"0");
  const bool millimetre = IsMillimetreDrawing();
  // A millimetre drawing opens both spacings at 3000, which is 3 m, and passes over the stored
  // values; those apply in other units.
  m_rowSpacing.SetValue(millimetre ? 3000 : data.layoutRowSpacing);
  m_columnSpacing.SetValue(millimetre ? 3000 : data.layoutColumnSpacing);
  return TRUE;
}
