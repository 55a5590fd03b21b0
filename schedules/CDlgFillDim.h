#pragma once
// CDlgFillDim: dialog 274 "填充标注", open until closed: boundaries chosen by 选择, 绘制 or 点选, filled or
// previewed with a pattern, and labels of area, perimeter and text placed, optionally on a given layer. Boundaries
// the dialog made are erased when it closes unless 生成边界 is ticked.
#include "db/objectid.h"
#include "ed/acui_color_combo.h"
#include "schedules/fill_controls.h"
#include "ui/acui_dialog.h"
#include "ui/array.h"
#include "ui/button.h"
#include "ui/combo_box.h"
#include "ui/edit.h"

class CDlgFillDim : public CAcUiDialog {
 public:
  explicit CDlgFillDim(CWnd* pParent = nullptr);
  ~CDlgFillDim() override;
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnSelect();
  void OnDraw();
  void OnPick();
  void OnFill();
  void OnPreview();
  void OnPlaceLabel();
  void OnChooseLayer();
  void OnLayerChosen();
  void OnCheckBoxes();

  CString patternName;
  AcCmColor fillColor;
  CString patternFolder;
  CStringArray patternNames;
  AcDbObjectIdArray boundaryIds;
  AcDbObjectIdArray createdBoundaryIds;
  double patternAngle = 0;
  double patternScale = 1.0;
  int movePatternOrigin = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnDestroy() override;

 private:
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);
  FillControls Controls() { return {pattern_, colour_, angle_, scale_}; }
  // After a boundary choice: the buttons that need boundaries, and the first one's area and length.
  void BoundariesChanged();
  // The fill (or its preview, erased afterwards) of the boundaries.
  void FillBoundaries(bool preview);
  // The layer of 指定层, made current; the layer current before, or null when none was given.
  AcDbObjectId UseChosenLayer();

  CButton verify_, keep_, moveOrigin_, preview_, fill_, label_;
  CButton areaCheck_, perimeterCheck_, textCheck_, layerCheck_, chooseLayer_;
  CEdit areaEdit_, perimeterEdit_, textEdit_, layerEdit_;
  CComboBox layerList_;
  CComboBox pattern_;
  CAcUiTrueColorComboBox colour_;
  CComboBox angle_;
  CComboBox scale_;
};

void CmdFillDim();
