#pragma once
// What the two plot fill dialogs (FILLTPLOT's class fill and FILLSPLOT's selection fill, both "地块填充")
// share: the colour-block and pattern rows, the pattern list of the install folder's pattern folder, the
// preview, and the settings they read at opening and store at fill, preview and closing. Each dialog says
// what its fills cover and what button 218 does.
#include "common/CNumEdit.h"
#include "db/objectid.h"
#include "ed/acui_color_combo.h"
#include "rx/array.h"
#include "ui/acui_dialog.h"
#include "ui/array.h"
#include "ui/button.h"
#include "ui/combo_box.h"

class CPlotFillDialog : public CAcUiDialog {
 public:
  enum {
    IDC_TARGET = 218,
    IDC_PATTERN_NAME = 220,
    IDC_PATTERN_COLOUR = 221,
    IDC_SCALE = 222,
    IDC_ANGLE = 223,
    IDC_BLOCK_COLOUR = 224,
    IDC_PREVIEW = 226,
    IDC_SUBCLASSES = 229,
    IDC_PATTERN = 243,
    IDC_BLOCK = 244,
    IDC_CLOSE_OUTLINES = 283,
  };

  CPlotFillDialog(UINT templateId, CWnd* pParent);

  BOOL OnInitDialog() override;
  void OnOK() override;

  // The ordered pattern file names of the pattern folder: the ten class patterns, the other files, then the
  // four material groups.
  void CollectPatternFiles(CStringArray& files);

  CString m_strPatternFolder;
  CStringArray m_patternNames;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnDestroy() override;

  // Opening step of the dialog's own target controls.
  virtual void InitTarget() = 0;
  // What the dialog stores of its target at fill and preview.
  virtual void StoreTarget() = 0;
  // Runs the dialog's fill worker with the pattern name.
  virtual void RunWorker(const CString& pattern, AcArray<AcDbObjectId>& hatches) = 0;
  virtual bool CanPreview() const = 0;

  void ShowColour(CAcUiTrueColorComboBox& combo, const AcCmColor& colour);

  CButton m_btnTarget;
  CButton m_btnPreview;
  CButton m_btnFill;
  CButton m_chkBlock;
  CButton m_chkPattern;
  CComboBox m_cmbPattern;
  CAcUiTrueColorComboBox m_cmbPatternColour;
  CAcUiTrueColorComboBox m_cmbBlockColour;
  CNumEdit m_editScale;
  CNumEdit m_editAngle;

 private:
  void OnPreview();
  void OnPatternBox();
  void OnBlockBox();
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);
  // Stores what the ticked rows use and runs them, the pattern first; the hatches of both runs.
  void RunFills(AcArray<AcDbObjectId>& hatches);
  void FillPatternList();
};
