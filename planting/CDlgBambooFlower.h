#pragma once
// CDlgBambooFlower: dialog 219 "绘制竹类", how the grove's region is given
// and its density.
#include "ui/acui_dialog.h"
#include "ui/combo_box.h"

class CDlgBambooFlower : public CAcUiDialog {
 public:
  explicit CDlgBambooFlower(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;

  int mode = 1;
  int density = 10;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  CComboBox m_modeList;
  CComboBox m_densityList;
};
