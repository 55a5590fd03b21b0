#pragma once
// CDlgWaterBank (dialog 286, "绘制水域"): a single or double water line, the
// spacing of the double one, and bank tiles along the edge: their width
// across it and the list of bank styles used in turn.
#include "common/CNumEdit.h"
#include "ui/acui_dialog.h"
#include "ui/button.h"
#include "ui/edit.h"
#include "ui/list_box.h"

class CDlgWaterBank : public CAcUiDialog {
 public:
  explicit CDlgWaterBank(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void OnSingleLine();
  void OnDoubleLine();
  void OnBanks() { EnableBankControls(m_checkBanks.GetCheck() == BST_CHECKED); }
  void OnBrowseStyle();
  void OnMoveUp() { MoveSelected(-1); }
  void OnMoveDown() { MoveSelected(1); }
  void OnRemove();
  void OnClear() { m_listStyles.ResetContent(); }
  // Shows the spacing box for a double line, hides it for a single one.
  void ShowSpacing(bool shown);
  void EnableBankControls(bool enabled);
  // Moves the selected style one place up (-1) or down (1); it stays selected.
  void MoveSelected(int by);
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);

  CButton m_radioSingle;
  CButton m_radioDouble;
  CNumEdit m_editSpacing;
  CButton m_checkBanks;
  CNumEdit m_editBankWidth;
  CEdit m_editStyle;
  CListBox m_listStyles;
};
