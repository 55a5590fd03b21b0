#pragma once
// CDlgDispLamp (dialog 265, "沿线布置路灯"): the lamp list of DISLAMPONLINE
// (lamp drawings from the block library, each with its height and the
// interval to the next lamp) in a grid, the offset of the two lamp rows from
// the curve and the set-back from its ends.
#include "common/CDWGStatic.h"
#include "common/CNumEdit.h"
#include "ui/acui_dialog.h"
#include "ui/edit.h"
#include "ui/grid_ctrl.h"

class CDlgDispLamp : public CAcUiDialog {
 public:
  explicit CDlgDispLamp(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void OnBrowseLamp();
  void OnMoveUp();
  void OnMoveDown();
  void OnRemoveLamp();
  void OnClearLamps();
  // Fills the grid from the settings record.
  void InitLampGrid();
  void ShowLampPreview(const CString& path);
  // Appends a lamp row with the path, the height and the interval.
  void AppendLampRow(const CString& path, const CString& height, const CString& interval);
  // Exchanges the texts of two lamp rows, all but their numbers.
  void SwapRows(int a, int b);
  // Refuses OK at a cell that holds no usable value: the focus goes to it, and the line says its row and
  // column and why.
  void FocusCell(int row, int col, const wchar_t* why);
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);

  int m_unitFlag = 0;
  CEdit m_editLamp;
  CGridCtrl m_grid;
  CNumEdit m_editOffset;
  CNumEdit m_editSetback;
  CDWGStatic m_preview;
};
