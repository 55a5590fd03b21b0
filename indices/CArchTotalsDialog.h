#pragma once
// The two building statistics dialogs alike: 统计 (202) totals one value of
// every building's record, overall (210) and by class (215 "居住", 216 "公建",
// 217 "工业"). They have no OK or Cancel button: the close box or Esc ends
// them.
#include "common/CNumEdit.h"
#include "db/objectid.h"
#include "ui/acui_dialog.h"
#include "ui/dialog_template.h"

class CArchTotalsDialog : public CAcUiDialog {
 public:
  // The reader gives the record's text of one building.
  using AreaReader = int (*)(AcDbObjectId, CString&);
  CArchTotalsDialog(UINT resource, AreaReader reader, CWnd* pParent);

  BOOL OnInitDialog() override;
  void OnStatistics();

 protected:
  // The template of the resource: caption and the four field labels, total
  // first.
  static DialogTemplate Template(UINT resource, const wchar_t* caption, const wchar_t* const (&labels)[4]);
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);

  AreaReader m_reader;
  CNumEdit m_editTotal;
  CNumEdit m_editResidential;
  CNumEdit m_editPublic;
  CNumEdit m_editIndustrial;
};
