#pragma once
// CDlgPipeDim (dialog 312, "管线标注"): 选择 picks a pipe; the ticked contents
// of its record, length and slope compose the label text; 标注 draws it along
// the pipe (侧面标注) or at the end of a leader (引出标注) in the chosen font
// and height. It has no OK or Cancel button: its close box or Esc ends it.
#include "common/CFontCombo.h"
#include "common/CNumEdit.h"
#include "db/objectid.h"
#include "ge/point3d.h"
#include "pipes/PipeLabels.h"
#include "ui/acui_dialog.h"
#include "ui/button.h"
#include "ui/edit.h"

class CDlgPipeDim : public CAcUiDialog {
 public:
  explicit CDlgPipeDim(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnSelect();
  void OnLabel();
  void OnSide();
  void OnLeader();
  void OnContent(UINT id);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);
  void RebuildLabelText();
  const CString& ContentOf(int item) const;

  PipeLabelContents m_contents;
  AcDbObjectId m_pipe;
  AcGePoint3d m_labelPoint;
  int m_unitFlag = 0;
  CButton m_side, m_leader;
  CButton m_checks[7];
  CEdit m_editText;
  CFontCombo m_font;
  CNumEdit m_editHeight;
};

// PIPEDIM's body: the dialog, modal, with the module's resources.
void PipeDim();
