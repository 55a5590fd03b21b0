#pragma once
// CDlgCreate8Word: the five sizes of the figure eight (height, width, tilt, thickness, gap). OK stores the size
// of each field (its absolute value) into the module's defaults; the tilt must lie between 0 and 90 degrees
// when its field is left; Return neither closes the dialog nor presses OK.
#include "common/CNumEdit.h"
#include "ui/dialog.h"

class CDlgCreate8Word : public CDialog {
 public:
  enum {
    IDD = 102,
    IDC_HEIGHT = 207,
    IDC_WIDTH = 208,
    IDC_TILT = 209,
    IDC_THICKNESS = 210,
    IDC_GAP = 211,
  };

  explicit CDlgCreate8Word(CWnd* parent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL PreTranslateMessage(MSG* message) override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void OnHeightKillFocus();
  void OnWidthKillFocus();
  void OnThicknessKillFocus();
  void OnGapKillFocus();
  void OnTiltKillFocus();
  // True when the field holds text; else the focus goes back to it.
  bool KeepFocusWhenEmpty(CNumEdit& field);
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);

  CNumEdit m_editWidth;
  CNumEdit m_editThickness;
  CNumEdit m_editHeight;
  CNumEdit m_editGap;
  CNumEdit m_editTilt{1};
};
