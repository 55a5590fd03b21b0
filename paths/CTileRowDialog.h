#pragma once
// What the gravel path and stepping stone dialogs share: the style box (231)
// with its "..." (232), the width box (233), "路边线" (234), "创建样式" (246)
// and the two closing buttons "绘线" (IDOK, mode 0) and "选线" (399, mode 1).
#include "common/CNumEdit.h"
#include "ui/acui_dialog.h"
#include "ui/button.h"
#include "ui/edit.h"

class CTileRowDialog : public CAcUiDialog {
 public:
  // The style folder's kind ("碎石路", "汀步"), its first style, the prefix of the numbered
  // style drawings, the title of the style file chooser, the prompt of the
  // style's base point and the message that a style was made.
  struct Texts {
    const wchar_t* kind;
    const wchar_t* defaultStyle;
    const wchar_t* prefix;
    const wchar_t* browseTitle;
    const wchar_t* pointPrompt;
    const wchar_t* madeFormat;
  };
  CTileRowDialog(UINT templateId, CWnd* pParent, const Texts& texts);

  void OnOK() override { Close(0); }

  int edgeLines = 0;
  int mode = 0;
  CString styleFolder;

 protected:
  enum : unsigned { IDC_STYLE = 231, IDC_BROWSE = 232, IDC_WIDTH = 233, IDC_EDGE_LINES = 234, IDC_CREATE_STYLE = 246,
                    IDC_SELECT_LINE = 399 };
  void DoDataExchange(CDataExchange* pDX) override;
  // The stored style completed to the style folder when it is a bare file
  // name, shown in the style box; the completed path.
  CString ShowStyle(const CString& stored);
  // Whether the boxes of the dialog are usable; the first that is not gets the focus.
  virtual bool Usable();
  // Stores the dialog's values into the settings record.
  virtual void Store() = 0;
  // The focus on a box with all its text selected.
  static void Refocus(CEdit& box);

  CEdit m_editStyle;
  CNumEdit m_editWidth;
  CButton m_checkEdgeLines;

 private:
  void OnSelectLine() { Close(1); }
  void OnBrowseStyle();
  void OnCreateStyle();
  void Close(int closingMode);
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);

  Texts texts_;
};
