#pragma once
// CDlgFlower: dialog 231 "绘制花", how the flower bed's region is given, its
// density and the flower colours. The colour list opens with "白色 7" alone.
#include "ge/arrays.h"
#include "ui/acui_color_combo.h"
#include "ui/acui_dialog.h"
#include "ui/combo_box.h"
#include "ui/list_box.h"

class CDlgFlower : public CAcUiDialog {
 public:
  explicit CDlgFlower(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;

  int density = 10;
  int mode = 1;
  AcGeIntArray colours;  // valid after IDOK

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void OnAddColor();
  void OnRemoveColor();
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);

  CComboBox m_modeList;
  CComboBox m_densityList;
  CAcUiColorComboBox m_colorBox;
  CListBox m_colorList;
};

// The colour index of a colour-list entry: the text after its first blank read as a whole number; none for an
// entry without a blank.
bool FlowerColourOfEntry(const CString& entry, int& colour);
