#pragma once
// CDlgDrawShinPorch: a pergola along a path the user draws: a beam strip on each side of the path and
// cross bars laid over it at a spacing, automatically or one by one with a distance asked for each bar.
// "绘制" closes the dialog and starts the drawing.
#include <array>

#include "buildings/pergola_geometry.h"
#include "common/CNumEdit.h"
#include "db/objectid.h"
#include "ui/acui_dialog.h"
#include "ui/button.h"

class CDlgDrawShinPorch : public CAcUiDialog {
 public:
  enum {
    IDD = 225,
    IDC_SPACING = 273,
    IDC_RIGHT_WIDTH = 297,
    IDC_HEIGHT = 298,
    IDC_LEFT_WIDTH = 299,
    IDC_AUTO = 329,
    IDC_ONE_BY_ONE = 330,
  };

  explicit CDlgDrawShinPorch(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnAutoPlace();
  void OnPlaceOneByOne();

  static void DrawPergola(double spacing, double height, double leftWidth, double rightWidth, int oneByOne);
  // The bars over one segment of the path, into the group; in one-by-one mode each bar's distance from the
  // previous one is asked for, Enter keeping the spacing and Esc ending this segment.
  static void PlaceBars(const PergolaSegment& segment, double spacing, double height, double leftWidth,
                        double rightWidth, AcDbObjectId group, int oneByOne);
  // The closed 3D polyline of a bar from end1 to end2, halfWidth to each side, in model space.
  static AcDbObjectId MakePergolaBar(AcGePoint3d end1, AcGePoint3d end2, double halfWidth);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);

  CNumEdit m_editSpacing, m_editHeight, m_editLeftWidth, m_editRightWidth;
  CButton m_radAuto, m_radOneByOne;
};

// The body of DRAWARCHSHINPORCH.
void DrawArchShinPorch();
