#pragma once
// CDlgVirescenceArea (dialog 209, "统计绿化面积--单位(平方米)"): 拾取 (211) measures the green area inside the
// drawing's one planning red line, a selected one among several, or an outline the user draws (and which is
// erased again) when there is none. No OK or Cancel button.
#include "common/CNumEdit.h"
#include "db/objectid.h"
#include "ui/acui_dialog.h"

class CDlgVirescenceArea : public CAcUiDialog {
 public:
  explicit CDlgVirescenceArea(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnPick();
  // Shows the boundary's area, the roads and pushed-out buildings inside it and what is left green.
  void CalcGreenArea(AcDbObjectId boundary);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);

  CNumEdit m_editLand;
  CNumEdit m_editRoads;
  CNumEdit m_editBuildings;
  CNumEdit m_editGreen;
};
