#pragma once
// CDlgDrawFence: site walls with piers, and gates cut into them. "绘制" draws a wall, "开门" cuts a gate
// with two posts into a wall, "关闭" ends the command; the dialog stays open between drawings.
#include "common/CDWGStatic.h"
#include "common/CNumEdit.h"
#include "db/objectid.h"
#include "ge/point3d.h"
#include "ed/acui_color_combo.h"
#include "ui/acui_dialog.h"

class CDlgDrawFence : public CAcUiDialog {
 public:
  enum {
    IDD = 221,
    IDC_COLOUR = 272,
    IDC_PREVIEW = 271,
    IDC_PIER_SPACING = 273,
    IDC_WALL_WIDTH = 275,
    IDC_PIER_LENGTH = 276,
    IDC_POST_LENGTH = 277,
    IDC_POST_WIDTH = 278,
    IDC_WALL_HEIGHT = 279,
    IDC_GATE = 281,
    IDC_PIER_HEIGHT = 283,
    IDC_POST_HEIGHT = 284,
    IDC_DRAW = 215,
  };

  explicit CDlgDrawFence(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnDrawFence();
  void OnOpenGate();

  // Cuts the gate between the two points (world) into the wall and draws the posts, also when the points
  // do not lie inside the wall's segments (the wall then stays whole).
  static void MakeFenceGate(AcDbObjectId wall, AcGePoint3d left, AcGePoint3d right, double postLength,
                            double postWidth, double postHeight, const AcCmColor& colour);
  // Erases the piers whose base or end lies on the segment a-b (world).
  static void EraseFencePiersBetween(AcGePoint3d a, AcGePoint3d b);
  // 0.5, or the width of the first segment of a lightweight polyline.
  static void GetFenceWidth(AcDbObjectId polyline, double& width);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);
  double Value(CNumEdit& field) const;

  AcCmColor m_colour;
  CAcUiTrueColorComboBox m_cmbColour;
  CDWGStatic m_preview;
  CNumEdit m_editWallWidth, m_editWallHeight, m_editPierSpacing, m_editPierLength, m_editPierHeight;
  CNumEdit m_editPostWidth, m_editPostLength, m_editPostHeight;
};

// The body of DRAWARCHFENCE.
void DrawArchFence();
