#pragma once
// CDlgBeltFill: the dialog of FILLBELT (template 228, "分隔带填充"): picked separator belts get a solid fill, a
// pattern fill from the install folder's "填充图案", or both, one hatch per belt and kind on the layer
// "分隔带填充". 预览 shows the fills until the user answers and takes them back; 填充 keeps them.
#include "common/CNumEdit.h"
#include "db/objectid.h"
#include "ed/acui_color_combo.h"
#include "ui/acui_dialog.h"
#include "ui/array.h"
#include "ui/button.h"
#include "ui/combo_box.h"

inline constexpr const ACHAR* kBeltFillLayer = L"分隔带填充";

class CDlgBeltFill : public CAcUiDialog {
 public:
  enum : int {
    IDD = 228,
    IDC_PATTERN = 220,
    IDC_SOLID_COLOUR = 224,
    IDC_PREVIEW = 226,
    IDC_ANGLE = 238,
    IDC_PATTERN_FILL = 243,
    IDC_SOLID_FILL = 244,
    IDC_SCALE = 249,
    IDC_SELECT = 302,
    IDC_PATTERN_COLOUR = 304,
  };

  explicit CDlgBeltFill(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;
  // The pattern files of the pattern folder: all others in the order found, then those named after the four
  // preferred materials (预制砼板, 砼地砖, 石料, 粘土砖), in that order.
  void ListPatternFiles(CStringArray& files);

  CString m_strPatternFolder;
  CStringArray m_patterns;
  AcDbObjectIdArray m_belts;

  CButton m_chkSolid;
  CButton m_chkPattern;
  CAcUiColorComboBox m_comboSolidColour;
  CAcUiColorComboBox m_comboPatternColour;
  CComboBox m_comboPattern;
  CNumEdit m_editScale;
  CNumEdit m_editAngle;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void OnSelectBelts();
  void OnPreview();
  void OnPatternFillCheck();
  void OnSolidFillCheck();
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);
  // The fills of the picked belts as the dialog stands, the settings stored first; the new hatches' ids.
  AcDbObjectIdArray MakeFills();
  void EnableFillButtons();
};

// FILLBELT: the dialog, in the module's resource scope.
void FillBelts();
// Hatches each belt with the pattern ("SOLID" for a solid fill) in the settings' colour, scale and angle, on the
// fill layer; hatches receives one id per belt, null where no hatch could be made.
void HatchBelts(CString pattern, const AcDbObjectIdArray& belts, AcDbObjectIdArray& hatches);
