#pragma once
// CDlgStepRoad (dialog 245, "绘制台阶道路"): road width, tread width, treads
// per flight and landing width of DRAWSTEPROAD, written straight into the
// settings record on "绘制" and on "预览". The preview drags a stepped path
// of those values in the drawing and takes it away again.
#include "common/CNumEdit.h"
#include "ui/acui_dialog.h"

class CDlgStepRoad : public CAcUiDialog {
 public:
  explicit CDlgStepRoad(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void OnPreview();
  // The four boxes into the settings record, the tread count cut to an integer; false, with nothing stored,
  // for more treads than a drawing holds.
  bool StoreValues();
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);

  CNumEdit m_editRoadWidth;
  CNumEdit m_editTreadWidth;
  CNumEdit m_editLandingWidth;
  CNumEdit m_editTreadCount;
};
