#pragma once
// CDlgPoltArchDensity (dialog 207, "统计地块建筑密度--单位(平方米)"): the building density of a picked plot, from the
// values stored in the records of the buildings inside it.
#include "indices/CPlotPickDialog.h"

class CDlgPoltArchDensity : public CPlotPickDialog {
 public:
  explicit CDlgPoltArchDensity(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

 protected:
  void ShowFigures(double plotArea, const AcDbObjectIdArray& inside) override;
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  CNumEdit m_editSum;
  CNumEdit m_editRatio;
};
