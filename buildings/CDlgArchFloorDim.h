#pragma once
// CDlgArchFloorDim: the look of floor labels (font of the style "层数标注", dot radius, text height, dot
// spacing and colour), read from and written to the module's settings.
#include "common/CFontCombo.h"
#include "common/CNumEdit.h"
#include "ed/acui_color_combo.h"
#include "ui/acui_dialog.h"

class CDlgArchFloorDim : public CAcUiDialog {
 public:
  enum { IDD = 103, IDC_DOT_RADIUS = 215, IDC_DOT_SPACING = 217, IDC_FONT = 222, IDC_TEXT_HEIGHT = 237, IDC_COLOUR = 272 };

  explicit CDlgArchFloorDim(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;

  // The font chosen for the style; empty until OK.
  CString m_strFontName;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);

  CFontCombo m_cmbFont;
  CNumEdit m_editDotRadius;
  CNumEdit m_editTextHeight;
  CNumEdit m_editDotSpacing;
  CAcUiTrueColorComboBox m_cmbColour;
};

// Updates the style "层数标注" from a confirmed dialog: its font and the label height (scaled for millimetre
// drawings).
void UpdateFloorLabelStyle(const CDlgArchFloorDim& dlg);
