#pragma once
// CDlgPlotFill: FILLTPLOT's dialog: fills every plot of one land-use class (chosen with the class picker on
// button 218), with its subclasses when "填充子项" is ticked.
#include "plots/CPlotFillDialog.h"

class CDlgPlotFill : public CPlotFillDialog {
 public:
  enum { IDD = 202 };

  explicit CDlgPlotFill(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void InitTarget() override;
  void StoreTarget() override;
  void RunWorker(const CString& pattern, AcArray<AcDbObjectId>& hatches) override;
  bool CanPreview() const override { return true; }

 private:
  void OnChooseClass();

  CButton m_chkSubclasses;
};

// Body of FILLTPLOT.
void FillPlotsOfClass();
