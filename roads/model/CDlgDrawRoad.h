#pragma once
// CDlgDrawRoad: the road dialog of DRAWROAD (template 200, "道路绘制对话框"). The user chooses the road's period,
// type and grade, the carriageway, sidewalk and total widths, the crossing and corner types with their radii
// and the line widths, and ends with 绘制 (draw point by point) or 线转 (convert lines). The dialog keeps its
// values in the module's settings record and in its dialog data, converting lengths between metre and
// millimetre drawings.
#include "common/CExpandingDialog.h"
#include "common/CNumEdit.h"
#include "ui/button.h"
#include "ui/combo_box.h"

class CDlgDrawRoad : public CExpandingDialog {
 public:
  explicit CDlgDrawRoad(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;

  // What the caller reads after the dialog ends.
  int m_nAction = 0;  // 0 none, 1 绘制, 2 线转
  CString m_strGrade;
  double m_dTotalWidth = 0.0;
  double m_dLeftCarriageway = 0.0;
  double m_dRightCarriageway = 0.0;
  double m_dLeftSidewalk = 0.0;
  double m_dRightSidewalk = 0.0;
  int m_nCrossingType = 0;
  int m_nCornerType = 0;
  int m_nUnitFlag = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void OnDraw();
  void OnConvert();
  void OnTypeChange();
  void OnGradeChange();
  void OnLeftCarriagewayChange();
  void OnRightCarriagewayChange();
  void OnRightCarriagewayKillFocus();
  void OnLeftSidewalkChange();
  void OnLeftSidewalkKillFocus();
  void OnRightSidewalkChange();
  void OnRightSidewalkKillFocus();
  void OnJunctionKerbChange();
  void OnCornerKerbChange();
  void OnCrossingSlides();
  void OnCornerSlides();
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);

  void FillGrades(int type);
  void WriteStandardWidths(int type, int grade);
  // Stores every value, then ends the dialog with the action unless the parts exceed the total width, which a
  // message says.
  void Act(int action);
  void StoreValues();
  void PickFromSlides(CComboBox& list, const wchar_t* caption);
  // A length of the dialog data in this drawing's unit.
  double ConvertUnit(double value) const;
  // The control member of an edit or list id.
  CNumEdit& Edit(int id);
  CComboBox& List(int id);
  bool Symmetric() const { return m_checkSymmetric.GetCheck() == BST_CHECKED; }
  void UpdateCornerCentreRadius();
  void UpdateRedLineRadii();
  // Both sidewalks (carriageways) from the total less both carriageways (sidewalks).
  void SplitRestInto(CNumEdit& first, CNumEdit& second, double taken);

  CComboBox m_listTime, m_listType, m_listGrade, m_listCrossing, m_listCorner;
  CButton m_checkSymmetric;
  CNumEdit m_editTotal, m_editLeftCarriageway, m_editRightCarriageway, m_editLeftSidewalk, m_editRightSidewalk;
  CNumEdit m_editJunctionKerb, m_editJunctionRedLine, m_editCornerCentre, m_editCornerKerb, m_editCornerRedLine;
  CNumEdit m_editCentreLine, m_editCarriagewayLine, m_editSidewalkLine;
};
