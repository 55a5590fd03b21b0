#pragma once
// CDlgVirescenceRadio (dialog 210, "统计地块绿地率--单位(平方米)"): the green area of a picked plot (its area less
// the roads and the buildings pushed outwards inside it) and its green ratio.
#include "indices/CPlotPickDialog.h"

class CDlgVirescenceRadio : public CPlotPickDialog {
 public:
  explicit CDlgVirescenceRadio(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

 protected:
  void ShowFigures(double plotArea, const AcDbObjectIdArray& inside) override;
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  CNumEdit m_editGreen;
  CNumEdit m_editRatio;
};
