#pragma once
// CDlgPlotDim: PLOTATTRDIM's choices: the label layout ("左右" or "上下"), the attributes per line, the text
// height, whether the fill pattern is knocked out behind the label, and which of the eleven attributes show.
#include "common/CNumEdit.h"
#include "ui/acui_dialog.h"
#include "ui/array.h"
#include "ui/button.h"
#include "ui/list_box.h"

class CDlgPlotDim : public CAcUiDialog {
 public:
  enum {
    IDD = 215,
    IDC_PER_LINE = 222,
    IDC_HEIGHT = 223,
    IDC_ITEMS = 245,
    IDC_LEFT_RIGHT = 246,
    IDC_UP_DOWN = 247,
    IDC_KNOCK_OUT = 282,
  };

  explicit CDlgPlotDim(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;

  // The eleven attribute names, in list order: the captions of the labels.
  CStringArray m_itemNames;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void OnLeftRight();
  void OnUpDown();
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);

  CButton m_radLeftRight;
  CButton m_radUpDown;
  CButton m_chkKnockOut;
  CNumEdit m_editPerLine;
  CNumEdit m_editHeight;
  CCheckListBox m_lstItems;
};
