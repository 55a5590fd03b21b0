#pragma once
// CDlgPoltArchCubage (dialog 208, "统计地块建筑容积率--单位(平方米)"): the floor-area ratio of a picked plot, from the
// values stored in the records of the buildings inside it.
#include "indices/CPlotPickDialog.h"

class CDlgPoltArchCubage : public CPlotPickDialog {
 public:
  explicit CDlgPoltArchCubage(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

 protected:
  void ShowFigures(double plotArea, const AcDbObjectIdArray& inside) override;
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  CNumEdit m_editSum;
  CNumEdit m_editRatio;
};
