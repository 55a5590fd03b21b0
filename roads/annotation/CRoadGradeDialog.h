#pragma once
// CRoadGradeDialog: what the road dialogs with a graded part share (statistics, colour fill, hint fill). They
// open contracted to the frame 232 showing 全部 (262) and 选择 (263); the toggle 264 ("分级>>"/"分级<<")
// expands them to the road type list 203 and the grade list 204, and hides 全部 and 选择 while expanded.
#include "common/CExpandingDialog.h"
#include "db/color.h"
#include "ed/acui_color_combo.h"
#include "ui/dialog_template.h"
#include "ui/combo_box.h"

class CRoadGradeDialog : public CExpandingDialog {
 public:
  enum : int { IDC_TYPE = 203, IDC_GRADE = 204, IDC_FRAME = 232, IDC_ALL = 262, IDC_SELECT = 263, IDC_TOGGLE = 264 };

  CRoadGradeDialog(UINT templateId, CWnd* pParent);

  // The template's toggle, 全部 and 选择 in a row at buttonsY, and below them the group box "分级筛选填充" at
  // groupY with the road type and grade lists (labelled with the texts given) and the button that fills or
  // counts one grade.
  static void AddGradeControls(DialogTemplate& t, int buttonsY, int groupY, const wchar_t* typeLabel,
                               const wchar_t* gradeLabel, int gradeButtonId, const wchar_t* gradeButtonText);

  // Empties the grade list and adds the grades of the road type.
  void FillGradeList(int roadType);

  CComboBox m_comboType;
  CComboBox m_comboGrade;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnExpanded(BOOL expanded) override;
  // Selects the settings record's road type and grade (a grade outside the list selects none).
  void ShowStoredGrade();
  // The road type and grade the user chose, into the settings record.
  void StoreGrade();
  // Selects the colour in the combo, adding it to the recently used colours when the list lacks it.
  static void ShowColour(CAcUiTrueColorComboBox& combo, const AcCmColor& colour);

 private:
  void OnSelchangeRoadType();
};
