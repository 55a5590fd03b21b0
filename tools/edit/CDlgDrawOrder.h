#pragma once
// CDlgDrawOrder: the dialog of ADJUSTDRAWORDER (template 220, "调整显示次序"): the drawing's layers on the left,
// the layers to stack on the right from the top down; OK stacks them, Cancel changes nothing.
#include "ui/acui_dialog.h"
#include "ui/button.h"
#include "ui/list_box.h"

class CDlgDrawOrder : public CAcUiDialog {
 public:
  enum : int {
    IDD = 220,
    IDC_ADD_LAYER = 213,
    IDC_ALL_LAYERS = 234,
    IDC_ADD_ALL = 235,
    IDC_ORDER = 236,
    IDC_REMOVE_ALL = 237,
    IDC_MOVE_UP = 238,
    IDC_REMOVE_LAYER = 240,
    IDC_MOVE_DOWN = 241,
  };

  explicit CDlgDrawOrder(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnAddLayer();
  void OnAddAllLayers();
  void OnRemoveLayer();
  void OnRemoveAllLayers();
  void OnMoveUp();
  void OnMoveDown();

  CButton m_btnOK;
  CButton m_btnCancel;
  CListBox m_listOrder;
  CListBox m_listAllLayers;
  CButton m_btnMoveUp;
  CButton m_btnRemoveAll;
  CButton m_btnRemoveLayer;
  CButton m_btnMoveDown;
  CButton m_btnAddAll;
  CButton m_btnAddLayer;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);
};

// ADJUSTDRAWORDER: the dialog on the main frame, with this module's templates.
void AdjustDrawOrder();
