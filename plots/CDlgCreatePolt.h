#pragma once
// CDlgCreatePolt: the plot creation dialog. The user gets an outline (draws a polyline, builds a boundary around
// a point or picks a polyline), sees its area in hectares, and fills in the plot's number, class and
// attributes; OK stores them in the settings record and the body makes the outline a plot.
#include "common/CNumEdit.h"
#include "db/objectid.h"
#include "ui/acui_dialog.h"
#include "ui/button.h"
#include "ui/combo_box.h"
#include "ui/edit.h"

class CDlgCreatePolt : public CAcUiDialog {
 public:
  enum {
    IDD = 200,
    IDC_NUMBER = 205,
    IDC_AREA = 207,
    IDC_ELEVATION = 208,
    IDC_SLOPE = 209,
    IDC_BUILD_DENSITY = 210,
    IDC_HEIGHT_LIMIT = 211,
    IDC_PLOT_RATIO = 212,
    IDC_GREEN_RATIO = 213,
    IDC_POP_DENSITY = 214,
    IDC_ROAD_OPENING = 215,
    IDC_CLASS = 216,
    IDC_DRAW = 218,
    IDC_LAND_KIND = 220,
    IDC_LAND_STATUS = 221,
    IDC_BUILD = 226,
    IDC_SELECT = 233,
  };

  explicit CDlgCreatePolt(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;

  // The drawing's plot counter, the named-object dictionary entry "地块" / "地块编号": the number the next
  // dialog proposes. Read gives 1 without the record (result 0); the last value of the record wins.
  static int ReadPlotCounter(int& next);
  static int WritePlotCounter(int next);
  // 1 when a plot in the new outline's box has the same vertices (it is brought to the top and flashed) or lies
  // with every vertex inside the new outline.
  static int ExistingPlotConflicts(AcDbObjectId outline);

  // 0 for a drawing in metres, otherwise millimetres; read when the dialog opens.
  int m_nUnitFlag = 0;
  // The plot number OK accepted.
  CString m_strPlotNo;
  int m_nColorIndex = 1;
  // The outline the dialog holds; highlighted while the dialog is open.
  AcDbObjectId m_outlineId;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnDestroy() override;

 private:
  void OnClassButton();
  void OnDrawOutline();
  void OnBuildOutline();
  void OnSelectOutline();
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);
  void HideForEditor();
  void BackFromEditor();
  // Shows the area of the outline (its own area in drawing units given) in hectares.
  void ShowArea(double outlineArea);
  // The dialog holds `outline` (null for none) in place of its outline, which loses its highlight and stays in
  // the drawing; `made` tells whether the dialog made the new one.
  void HoldOutline(AcDbObjectId outline, bool made);

  // Whether the dialog made its outline (绘制, 构造), as against one the user picked that was there before.
  bool m_bMadeOutline = false;
  CButton m_btnBuild;
  CButton m_btnSelect;
  CButton m_btnDraw;
  CButton m_btnClass;
  CButton m_btnOK;
  CButton m_btnCancel;
  CComboBox m_cmbLandKind;
  CComboBox m_cmbLandStatus;
  CNumEdit m_numEdits[8];
  CEdit m_editNumber;
  CEdit m_editRoadOpening;
};
