#pragma once
// CDlgVirescenceDisp: the dialog of DISPOSETREEONTHELINE (template 222, "绿化沿线布置"): the tree list with its
// offset and setback, 确定 and 取消.
#include "roads/annotation/CTreeListDialog.h"
#include "ui/acui_dialog.h"

class CDlgVirescenceDisp : public CTreeListDialog<CAcUiDialog> {
 public:
  enum : int { IDD = 222 };

  explicit CDlgVirescenceDisp(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;
};
