#pragma once
// CDlgRandomDTree: page 254 of the tree layout, the number of trees placed at random in the region.
#include "common/CNumEdit.h"
#include "ui/dialog.h"

class CDlgRandomDTree : public CDialog {
 public:
  explicit CDlgRandomDTree(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);
  BOOL OnInitDialog() override;

  CNumEdit m_count;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
};
