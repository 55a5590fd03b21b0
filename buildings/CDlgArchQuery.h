#pragma once
// CDlgArchQuery: shows the record of a picked building and writes the edited values back ("修改"); the
// dialog stays open for the next pick until "取消".
#include "buildings/ArchAttributePanel.h"
#include "ui/acui_dialog.h"
#include "ui/button.h"

class CDlgArchQuery : public CAcUiDialog {
 public:
  enum { IDD = 213, IDC_PICK = 232 };

  explicit CDlgArchQuery(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;

  // The building shown; null until one is picked.
  AcDbObjectId m_current;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnDestroy() override;

 private:
  void OnPick();
  void OnFieldChanged();
  void OnAreaInputChanged();
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);

  ArchAttributePanel m_fields;
  CButton m_btnModify;
};

// The body of QUERYMODIFYARCH.
void QueryModifyArch();
