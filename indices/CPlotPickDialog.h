#pragma once
// The three plot statistics dialogs alike: 选择 (211) asks for a point inside a plot or planning red line, shows
// the boundary's class (223) and area (224) and the dialog's own figures over the entities wholly inside it. One
// plot per press; no OK or Cancel button.
#include "common/CNumEdit.h"
#include "db/objectid.h"
#include "ui/acui_dialog.h"
#include "ui/dialog_template.h"
#include "ui/edit.h"

class CPlotPickDialog : public CAcUiDialog {
 public:
  CPlotPickDialog(UINT resource, CWnd* pParent);

  BOOL OnInitDialog() override;
  void OnSelectPlot();

  enum : int { IDC_SELECT = 211, IDC_SORT = 223, IDC_AREA = 224 };

 protected:
  // The template: caption, the labels of the sum field and the result field and their ids.
  static DialogTemplate Template(UINT resource, const wchar_t* caption, int sumField, const wchar_t* sumLabel,
                                 int resultField, const wchar_t* resultLabel);
  // Shows the dialog's figures for a plot of that area over the entities inside it.
  virtual void ShowFigures(double plotArea, const AcDbObjectIdArray& inside) = 0;
  void DoDataExchange(CDataExchange* pDX) override;

  CEdit m_editSort;
  CNumEdit m_editArea;

 private:
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);
};
