#pragma once
// CDlgCalGHPoltArea (dialog 204, "统计总用地面积--单位(平方米)"): a running
// total of land areas (210). 选择 adds the area of the drawing's one planning
// red line, or of the red lines the user selects among several; 构造 adds the
// area of an outline the user draws and erases it again; 清空 empties the
// total. No OK or Cancel button.
#include "common/CNumEdit.h"
#include "db/objectid.h"
#include "ui/acui_dialog.h"

class CDlgCalGHPoltArea : public CAcUiDialog {
 public:
  explicit CDlgCalGHPoltArea(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnSelectRedLines();
  void OnDrawBoundary();
  void OnClear();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);
  // Adds the curve's area (0 for no curve) to the total field, read back as it
  // stands.
  void AddArea(AcDbObjectId curve);

  CNumEdit m_editTotal;
};
