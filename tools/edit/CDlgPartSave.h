#pragma once
// CDlgPartSave: the dialog of PARKSAVE (template 222, "部分保存"): the file to write, typed or put together with
// the folder picker; "选择范围" accepts it and closes the dialog, whose caller then asks for the rectangle.
#include "ui/acui_dialog.h"
#include "ui/button.h"
#include "ui/edit.h"

class CDlgPartSave : public CAcUiDialog {
 public:
  enum : int { IDD = 222, IDC_BROWSE = 206, IDC_FILE = 242, IDC_RANGE = 244, IDS_FOLDER_TITLE = 101 };

  explicit CDlgPartSave(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnBrowse();
  void OnSelectRange();

  CEdit m_editFile;
  CButton m_btnRange;
  CButton m_btnBrowse;
  // The drawing file to write, once "选择范围" accepted the typed path.
  CString m_strPath;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);
};

// PARKSAVE: the dialog on the main frame with this module's templates, then the rectangle and the file.
void ParkSave();
// Cuts out what the rectangle of two picked corners holds and writes it to the file; the drawing is left as it
// was. Nothing happens when a corner is not given.
void SavePartInRectangle(const CString& path);
