#pragma once
// CDlgAttrModify: ROADATTRMODIFY's dialog (template 223, "道路属性查询修改"). 选择 picks a line, arc or polyline
// and shows the type, grade and total width of a road centre line; 修改 writes grade and width into the centre
// line's record, and first turns a plain line, arc or polyline into a centre line. Edges and lane widths stay.
#include "common/CNumEdit.h"
#include "db/objectid.h"
#include "ui/acui_dialog.h"
#include "ui/button.h"
#include "ui/combo_box.h"

class CDlgAttrModify : public CAcUiDialog {
 public:
  enum { IDD = 223, IDC_TYPE = 203, IDC_GRADE = 204, IDC_WIDTH = 205, IDC_MODIFY = 299, IDC_SELECT = 302 };

  explicit CDlgAttrModify(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;

  // Fills the grade list with each type's grades in turn until one holds a grade beginning with the text, and
  // selects that grade and type; a grade in no list leaves the residential grades shown with no selection.
  void SelectGradeInLists(const CString& grade);
  void OnModify();

  AcDbObjectId m_picked;  // the picked entity; null until one is picked

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  // Closing removes the highlight of the picked entity.
  void OnDestroy() override;

 private:
  void OnSelect();
  void OnTypeChange();
  void OnValueChange();
  void FillGrades(int type);
  // The picked line, arc or polyline replaced by a road centre line of the same geometry; false (nothing
  // changed) when its geometry cannot be read.
  bool MakeCenterLine();

  CButton m_btnSelect;
  CButton m_btnModify;
  CComboBox m_comboType;
  CComboBox m_comboGrade;
  CNumEdit m_editWidth;
};

// The body of ROADATTRMODIFY.
void ModifyRoadAttributes();
