#pragma once
// CDlgTurnAround: dialog 200 "绘制回车场", one of six turnaround shapes (a click on its picture) and the
// dimensions A, B, C, D, L and R the shape uses; "绘制" stores them for the road ends picked afterwards.
#include "common/CNumEdit.h"
#include "ui/acui_dialog.h"
#include "ui/edit.h"

class CDlgTurnAround : public CAcUiDialog {
 public:
  enum {
    IDD = 200,
    IDC_A = 200,
    IDC_D = 201,
    IDC_SHAPE = 202,
    IDC_B = 203,
    IDC_L = 204,
    IDC_C = 205,
    IDC_R = 206,
    IDC_SHAPE1 = 207,
    IDC_SHAPE2 = 208,
    IDC_SHAPE3 = 209,
    IDC_SHAPE4 = 210,
    IDC_SHAPE5 = 211,
    IDC_SHAPE6 = 214,
  };

  explicit CDlgTurnAround(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;
  // Enables the dimensions the shape uses; a number outside 1..6 changes nothing.
  void EnableDimensionEdits(int shape);
  void OnShape1() { ChooseShape(1); }
  void OnShape2() { ChooseShape(2); }
  void OnShape3() { ChooseShape(3); }
  void OnShape4() { ChooseShape(4); }
  void OnShape5() { ChooseShape(5); }
  void OnShape6() { ChooseShape(6); }

  int m_nUnitFlag = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  // The shape's number and default dimensions into the edits.
  void ChooseShape(int shape);
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);

  CEdit m_editShape;
  CNumEdit m_editR, m_editL, m_editD, m_editC, m_editB, m_editA;
};

// The body of DRAWTURNAROUND.
void DrawTurnAround();
