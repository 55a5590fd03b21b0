#pragma once
// CDlgDrawPorch: a colonnade, a grid of centre lines inside a rectangle or a drawn outline with a column at
// every crossing of a row line and a column line. Both drawing buttons close the dialog first.
#include "common/CNumEdit.h"
#include "db/objectid.h"
#include "ge/point3d.h"
#include "ui/acui_dialog.h"
#include "ui/button.h"

class CDlgDrawPorch : public CAcUiDialog {
 public:
  enum {
    IDD = 223,
    IDC_HEIGHT = 237,
    IDC_COLUMN_SPACING = 287,
    IDC_ROW_SPACING = 288,
    IDC_RECT = 291,
    IDC_FREE = 292,
    IDC_ROUND = 293,
    IDC_SQUARE = 294,
  };

  explicit CDlgDrawPorch(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnRoundColumn();
  void OnSquareColumn();
  void OnRectColonnade();
  void OnFreeColonnade();

  // The grid and columns inside the closed outline, in one "*CoorNet" group on the layer "建筑廊柱".
  static void BuildColonnade(AcDbObjectId outline, int columnType, double columnSpacing, double rowSpacing,
                             double height);
  static AcDbObjectId MakeColumn(AcGePoint3d crossing, int columnType, int colourIndex, double height);
  static void SetLineThickness(AcDbObjectId line, double thickness);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);
  // Closes the dialog and reads its values; false (with a message) when a spacing is not above zero.
  bool TakeValues();

  CButton m_radRound, m_radSquare;
  CNumEdit m_editColumnSpacing, m_editRowSpacing, m_editHeight;
  int m_nType = 1;
  double m_dColumnSpacing = 0, m_dRowSpacing = 0, m_dHeight = 0;
};

// The body of DRAWARCHPORCH.
void DrawArchPorch();
