#pragma once
// CButton (push button, check box, radio button, group box) and CStatic.
#include "ui/wnd.h"

class CButton : public CWnd {
 public:
  CButton() { kind_ = ControlKind::PushButton; }
  using CWnd::Create;
  BOOL Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);
  int GetCheck() const { return check_; }
  // Programmatic: no notification, as on the desktop.
  void SetCheck(int check);
  UINT GetButtonStyle() const { return style_ & BS_TYPEMASK; }
  void SetButtonStyle(UINT style, BOOL redraw = TRUE);
  // What a user's click does: focus, the automatic check change, BN_CLICKED.
  void korvelClick();
  bool korvelUserAction(const KorvelAction& action, const std::vector<std::wstring>& fields,
                        std::wstring& whyNot) override;

 protected:
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void adoptState(CWnd& from) override;

 private:
  bool isCheckable() const;
  void uncheckGroupSiblings();
  int check_ = BST_UNCHECKED;
};

class CStatic : public CWnd {
 public:
  CStatic() { kind_ = ControlKind::Static; }
  using CWnd::Create;
  BOOL Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xffff);
  // The bitmap resource shown by a picture control (an id; pictures are not drawn).
  void SetBitmapId(UINT id) { bitmapId_ = id; }
  UINT bitmapId() const { return bitmapId_; }
  bool korvelUserAction(const KorvelAction& action, const std::vector<std::wstring>& fields,
                        std::wstring& whyNot) override;

 private:
  UINT bitmapId_ = 0;
};
