#pragma once
// CDlgCreateTransect: the dialog of DRAWTRANSECT (template 209, "道路断面生成器"): the section type, the nine
// element widths and their total, the section label and scale; expanded, the lamp and tree drawings and
// scales, each drawing picked from the 立面 catalogue's previews. Every value but the label and the scale is
// kept in the module's settings record.
#include "common/CExpandingDialog.h"
#include "ui/combo_box.h"

class CDlgCreateTransect : public CExpandingDialog {
 public:
  enum : int {
    IDD = 209,
    IDC_TOTAL = 205,
    IDC_FRAME = 232,
    IDC_LABEL = 236,
    IDC_MOTOR_LEFT = 241,
    IDC_MOTOR_RIGHT = 242,
    IDC_NONMOTOR_LEFT = 244,
    IDC_NONMOTOR_RIGHT = 245,
    IDC_SIDEWALK_LEFT = 246,
    IDC_SIDEWALK_RIGHT = 247,
    IDC_SCALE = 249,
    IDC_BELT_LEFT = 250,
    IDC_BELT_RIGHT = 251,
    IDC_BELT_MIDDLE = 252,
    IDC_TOGGLE = 253,
    IDC_MIDDLE_LAMP = 255,
    IDC_PICK_MIDDLE_LAMP = 256,
    IDC_SIDE_LAMP = 257,
    IDC_PICK_SIDE_LAMP = 258,
    IDC_LAMP_SCALE_X = 259,
    IDC_LAMP_SCALE_Y = 260,
    IDC_MIDDLE_TREE = 261,
    IDC_PICK_MIDDLE_TREE = 262,
    IDC_SIDE_TREE = 263,
    IDC_PICK_SIDE_TREE = 264,
    IDC_TREE_SCALE_X = 265,
    IDC_TREE_SCALE_Y = 266,
    IDC_SECTION_TYPE = 267,
  };

  explicit CDlgCreateTransect(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;

  // Enables the width fields of the section type (0..3; any other value counts as 3) and selects it.
  void ApplySectionType(int type);
  // Shows in 205 the sum of the enabled width fields' absolute values.
  void UpdateTotalWidth();
  // The fields into the settings record, the label and the scale into the dialog.
  void SaveSettings();

  CString m_strLabel = L"A-A";
  double m_dScale = 500.0;
  int m_nUnitFlag = 0;
  CString m_strInstallPath;
  CComboBox m_comboType;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void OnWidthChanged();
  void OnSectionTypeChanged();
  void OnPickMiddleLamp();
  void OnPickSideLamp();
  void OnPickMiddleTree();
  void OnPickSideTree();
  // Picks a drawing of the catalogue type into the field through the slide picker.
  void PickDrawing(int field, const wchar_t* type, const wchar_t* caption, const wchar_t* label);
  double FieldValue(int id) const;
  void ShowValue(int id, double value);
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);
};

// DRAWTRANSECT: the dialog, then the section dragged into place.
void DrawTransect();
