#pragma once
// CDlgPlotFillSel: FILLSPLOT's dialog: fills the closed outlines picked with button 218 (any polyline, circle
// or ellipse), and closes open polylines with button 283.
#include "plots/CPlotFillDialog.h"

class CDlgPlotFillSel : public CPlotFillDialog {
 public:
  enum { IDD = 204 };

  explicit CDlgPlotFillSel(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  // The outlines picked, in selection order.
  AcArray<AcDbObjectId> m_outlines;

 protected:
  void InitTarget() override;
  void StoreTarget() override {}
  void RunWorker(const CString& pattern, AcArray<AcDbObjectId>& hatches) override;
  bool CanPreview() const override { return !m_outlines.isEmpty(); }

 private:
  void OnPickOutlines();
  void OnCloseOutlines();
};

// Body of FILLSPLOT.
void FillSelectedPlots();
