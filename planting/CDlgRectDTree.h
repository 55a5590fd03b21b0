#pragma once
// CDlgRectDTree: page 252 of the tree layout, the rectangular array: rows,
// trees per row, their spacings and the array angle (degrees).
#include "common/CNumEdit.h"
#include "ui/acui_dialog.h"

class CDlgRectDTree : public CAcUiDialog {
 public:
  explicit CDlgRectDTree(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);
  BOOL OnInitDialog() override;

  CNumEdit m_rows, m_columns, m_rowSpacing, m_columnSpacing, m_angle;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
};
