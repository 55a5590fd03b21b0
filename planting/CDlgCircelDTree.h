#pragma once
// CDlgCircelDTree: page 253 of the tree layout, the circular array: rings,
// places per ring, ring spacing and the start and end angles (degrees).
#include "common/CNumEdit.h"
#include "ui/dialog.h"

class CDlgCircelDTree : public CDialog {
 public:
  explicit CDlgCircelDTree(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);
  BOOL OnInitDialog() override;

  CNumEdit m_rings, m_items, m_spacing, m_startAngle, m_endAngle;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
};
