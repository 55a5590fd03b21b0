#pragma once
// CDlgDrawStep: the width of a flight of steps and the depth of its treads; "绘制" closes the dialog and
// draws flights between picked centre-line ends until a prompt is cancelled.
#include "common/CNumEdit.h"
#include "ge/point3d.h"
#include "ui/acui_dialog.h"

class CDlgDrawStep : public CAcUiDialog {
 public:
  enum { IDD = 226, IDC_WIDTH = 299, IDC_DEPTH = 300 };

  explicit CDlgDrawStep(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;

  // One flight between two points of the world, in its own "*CoorNet" group on the layer "建筑台阶".
  static void DrawSteps(AcGePoint3d start, AcGePoint3d end, double width, double treadDepth);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);

  CNumEdit m_editWidth;
  CNumEdit m_editDepth;
};

// The body of DRAWARCHSTEP.
void DrawArchStep();
