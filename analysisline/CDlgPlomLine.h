#pragma once
// CDlgPlomLine (dialog 200, "景观分析线"): the band's width, dash, gap and
// line-width factors, shadow length and direction, fill colour and the four
// show flags. 绘制 draws a new path, 选择 picks a curve to convert or an
// analysis line to change; OK makes the line (or changes the picked one).
#include "common/CNumEdit.h"
#include "db/objectid.h"
#include "ed/acui_color_combo.h"
#include "ui/acui_dialog.h"
#include "ui/combo_box.h"

class CDlgPlomLine : public CAcUiDialog {
 public:
  explicit CDlgPlomLine(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnDraw();
  void OnSelect();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);
  void HideForEditor();
  void BackFromEditor();
  // Fills the controls from a picked analysis line.
  void ShowLine(AcDbObjectId line);
  // The dialog's values; false, with the box of the first bad one selected,
  // when the band could not be drawn with them.
  bool ReadValues();

  AcDbObjectId m_sourceId;
  CNumEdit m_editWidth, m_editLongDash, m_editGap, m_editShortDash, m_editLineWidth, m_editShadowLength;
  CAcUiTrueColorComboBox m_fillColor;
  CComboBox m_arrow, m_fill, m_shadow, m_border, m_direction;

  double m_width = 0.0, m_longDash = 0.0, m_gap = 0.0, m_shortDash = 0.0, m_lineWidth = 0.0, m_shadowLength = 0.0;
  int m_shadowDirection = 0;
  AcCmColor m_color;
};
