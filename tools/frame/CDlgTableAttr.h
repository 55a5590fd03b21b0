#pragma once
// CDlgTableAttr: dialog 214 "表格属性", the table attributes: frame and grid line widths, text height, the three
// colours and the text and number styles among the drawing's text styles. OK stores them; numbers are read
// as typed and made non-negative.
#include "common/CNumEdit.h"
#include "ui/acui_color_combo.h"
#include "ui/acui_dialog.h"
#include "ui/combo_box.h"

class CDlgTableAttr : public CAcUiDialog {
 public:
  explicit CDlgTableAttr(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);

  CNumEdit frameWidth_;
  CNumEdit gridWidth_;
  CNumEdit textHeight_;
  CAcUiColorComboBox frameColor_;
  CAcUiColorComboBox gridColor_;
  CAcUiColorComboBox textColor_;
  CComboBox textStyle_;
  CComboBox numberStyle_;
};
