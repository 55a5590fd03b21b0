#pragma once
// CDlgDrawPipe (dialog 257, "管线绘制"): the width, colour and linetype of a
// pipe. The linetype list holds the drawing's linetypes and those of the
// install's linetype files (acad.lin and acadiso.lin) that the drawing lacks,
// which the pipe loads when it takes one.
#include "common/CNumEdit.h"
#include "ed/acui_color_combo.h"
#include "ui/acui_dialog.h"
#include "ui/combo_box.h"

class CDlgDrawPipe : public CAcUiDialog {
 public:
  explicit CDlgDrawPipe(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void FillLinetypes();
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);

  CNumEdit m_editWidth;
  CAcUiTrueColorComboBox m_comboColor;
  CComboBox m_comboLinetype;
};
