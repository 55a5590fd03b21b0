#pragma once
// CDlgDefine: chooses the category that DEFINEVENDRIX opens the browser at:
// a root catalogue, one of its level-1 categories and one of that one's
// level-2 categories. It only reads the catalogues, each fill opening and
// closing its own connection.
#include "rx/array.h"
#include "ui/acui_dialog.h"
#include "ui/button.h"
#include "ui/combo_box.h"

class CDlgDefine : public CAcUiDialog {
 public:
  explicit CDlgDefine(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;

  void FillLevel1Combo(CString root);
  void FillLevel2Combo(CString level1);

  CString m_strRoot;
  CString m_strLevel1;
  CString m_strLevel2;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void OnSelChangeRoot();
  void OnSelChangeLevel1();
  void OnSelChangeLevel2() {}
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);

  CString m_strDatabasePath;
  AcArray<int> m_arrIds;
  CButton m_btnOK;
  CButton m_btnCancel;
  CComboBox m_cmbLevel1;
  CComboBox m_cmbLevel2;
  CComboBox m_cmbRoot;
};
