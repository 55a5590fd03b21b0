#pragma once
// CDlgContourDim: dialog 278 "标注设置", the font, height and colour of the contour and Z labels; the height and
// colour go to the module's settings, the font to the caller.
#include "common/CFontCombo.h"
#include "common/CNumEdit.h"
#include "ed/acui_color_combo.h"
#include "ui/dialog.h"

class CDlgContourDim : public CDialog {
 public:
  explicit CDlgContourDim(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;

  CString fontName;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  CNumEdit heightEdit_;
  CFontCombo fontCombo_;
  CAcUiTrueColorComboBox colourCombo_;
};
