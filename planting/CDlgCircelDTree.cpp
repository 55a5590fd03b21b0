/*
 * Supplies the starting values of a child page and leaves the settings record unchanged. The
 * owning layout dialog reads the public edits on OK and stores the counts and the spacing, which
 * feed the next opening. The angles are not stored and start again at 0 and 360.
 */
#include "planting/CDlgCircelDTree.h"

#include "planting/AsdkDataManager.h"
#include "planting/layout_page.h"
#include "planting/resource.h"
#include "ui/ddx.h"

CDlgCircelDTree::CDlgCircelDTree(CWnd* pParent) : CDialog(IDD_CIRCELDTREE, pParent) {}

void CDlgCircelDTree::AddTemplate(HINSTANCE module) {
  AddLayoutPageTemplate(module, IDD_CIRCELDTREE,
                        {{IDC_CIRCELDTREE_RINGS, L"环数:"},
                         {IDC_CIRCELDTREE_ITEMS, L"项目数:"},
                         {IDC_CIRCELDTREE_SPACING, L"环间距:"},
                         {IDC_CIRCELDTREE_STARTANGLE, L"填充起角:"},
                         {IDC_CIRCELDTREE_ENDANGLE, L"填充终角:"}});
}

void CDlgCircelDTree::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_CIRCELDTREE_RINGS, m_rings);
  DDX_Control(pDX, IDC_CIRCELDTREE_ITEMS, m_items);
  DDX_Control(pDX, IDC_CIRCELDTREE_SPACING, m_spacing);
  DDX_Control(pDX, IDC_CIRCELDTREE_STARTANGLE, m_startAngle);
  DDX_Control(pDX, IDC_CIRCELDTREE_ENDANGLE, m_endAngle);
}

BOOL CDlgCircelDTree::OnInitDialog() {
  CDialog::OnInitDialog();
  const CDocData& data = TarvoSoftData();
  m_rings.SetValue(data.layoutRingCount);
  m_items.SetValue(data.layoutRingItems);
  m_startAngle.SetWindowText(L"0");
  m_endAngle.SetWindowText(L"360");
  // A millimetre drawing opens at 3000 whatever spacing was stored; other drawings show the stored
  // value.
  m_spacing.SetValue(IsMillimetreDrawing() ? 3000 : data.layoutRingSpacing);
  return TRUE;
}
