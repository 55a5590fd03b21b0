#pragma once
// CDlgDrawArch: the building definition dialog. The user draws a new outline or selects existing geometry
// (closed polylines, block references, or loose curves joined into outlines), enters the attributes, and OK
// makes every chosen outline a building.
#include "buildings/ArchAttributePanel.h"
#include "rx/array.h"
#include "ui/acui_dialog.h"
#include "ui/button.h"

class CDlgDrawArch : public CAcUiDialog {
 public:
  enum {
    IDD = 211,
    IDC_DRAW = 215,
    IDC_APRON = 217,
    IDC_APRON_OFFSET = 218,
    IDC_DECOR = 219,
    IDC_DECOR_OFFSET = 220,
    IDC_SELECT = 232,
    IDC_STATUS_LINE = 319,
    IDC_LABEL = 332,
  };

  explicit CDlgDrawArch(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;

  // The chosen outlines; highlighted while the dialog is open.
  AcArray<AcDbObjectId> m_outlines;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnDestroy() override;

 private:
  void OnDraw();
  void OnSelect();
  void OnApron();
  void OnDecor();
  void OnFloorLabel();
  void OnAreaInputChanged();
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);
  // The list becomes `outlines`, highlighted instead of the old ones.
  void ReplaceOutlines(const AcArray<AcDbObjectId>& outlines);
  // Shows an area of drawing units in square metres (divided by 1,000,000 in a millimetre drawing).
  void ShowArea(double area);
  // Hides the dialog while the user works in the drawing, and brings it back.
  void HideForEditor();
  void BackFromEditor();
  // One round of selection; true when it chose outlines (or must end the loop).
  bool SelectOnce();
  double SquareMetres(double area) const;

  ArchAttributePanel m_fields;
  CButton m_chkApron;
  CButton m_chkDecor;
  CNumEdit m_editApronOffset;
  CNumEdit m_editDecorOffset;
  CStatic m_stStatus;
  int m_nUnitFlag = 0;
};

// The body of DRAWARCH.
void DrawArch();
// The area a building outline covers: a curve's area or a block reference's footprint, in drawing units.
double OutlineArea(AcDbObjectId outline);
