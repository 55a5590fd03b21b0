#pragma once
// CDlgFillDimSet: dialog 104 "文字设置", the text settings of the area labels: the font of the text style
// "面积统计", the label colour, text height and leader width. OK stores the three values in the module's
// defaults and keeps the chosen font for the caller, which sets up the style.
#include "common/CFontCombo.h"
#include "common/CNumEdit.h"
#include "ed/acui_color_combo.h"
#include "ui/acui_dialog.h"

class CDlgFillDimSet : public CAcUiDialog {
 public:
  enum : UINT { IDD = 104 };
  enum : int { IDC_COLOR = 225, IDC_HEIGHT = 207, IDC_WIDTH = 302, IDC_FONT = 356 };

  explicit CDlgFillDimSet(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;

  // The font chosen at OK; empty when none was chosen.
  CString m_strFontName;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);

  CFontCombo m_font;
  CAcUiColorComboBox m_color;
  CNumEdit m_height;
  CNumEdit m_width;
};
