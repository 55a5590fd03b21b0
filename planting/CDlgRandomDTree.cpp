/*
 * Builds the one-field page of the random layout and starts its count at 10; the entry is not
 * checked here, which leaves that to whoever reads m_count.
 */
#include "planting/CDlgRandomDTree.h"

#include "planting/layout_page.h"
#include "planting/resource.h"
#include "ui/ddx.h"

CDlgRandomDTree::CDlgRandomDTree(CWnd* pParent) : CDialog(IDD_RANDOMDTREE, pParent) {}

void CDlgRandomDTree::AddTemplate(HINSTANCE module) {
  AddLayoutPageTemplate(module, IDD_RANDOMDTREE, {{IDC_RANDOMDTREE_COUNT, L"布置棵数:"}});
}

void CDlgRandomDTree::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_RANDOMDTREE_COUNT, m_count);
}

BOOL CDlgRandomDTree::OnInitDialog() {
  CDialog::OnInitDialog();
  m_count.SetWindowText(L"10");
  return TRUE;
}
