#pragma once
// CDlgAddMetafile: one library block's name, drawing and slide, either chosen
// as files or made from the current drawing (the selected entities written to
// a drawing of the library folder, and a slide of a window of the view). The
// caller copies the files into the library and writes the catalogue.
#include "ui/acui_dialog.h"
#include "ui/button.h"
#include "ui/edit.h"

class CDlgAddMetafile : public CAcUiDialog {
 public:
  explicit CDlgAddMetafile(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;

  void MakeDwgFromCurrentDrawing();
  void MakeSldFromCurrentDrawing();

  int m_nMode = 1;  // 1 adding, 2 modifying
  CString m_strName;
  CString m_strDwgPath;
  CString m_strSldPath;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void OnBrowseDwg();
  void OnBrowseSld();
  void OnSourceFile();
  void OnSourceCurrentDrawing();
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);
  // The library path of a file made from the current drawing, named after the
  // name box and ending in `extension`; empty (with the focus on the name box)
  // when the name is empty or is not a plain file name.
  CString LibraryFileFor(const wchar_t* extension);
  void Browse(CEdit& box, const wchar_t* title, const wchar_t* extension);

  CButton m_btnBrowseSld;
  CButton m_btnBrowseDwg;
  CEdit m_editName;
  CEdit m_editSld;
  CEdit m_editDwg;
};
