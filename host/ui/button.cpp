#include "ui/button.h"

#include <algorithm>

#include "ui/dialog.h"

BOOL CButton::Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  DWORD type = style & BS_TYPEMASK;
  if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE) {
    kind_ = ControlKind::CheckBox;
  } else if (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON) {
    kind_ = ControlKind::RadioButton;
  } else if (type == BS_GROUPBOX) {
    kind_ = ControlKind::GroupBox;
  }
  return CWnd::Create(L"BUTTON", caption, style, rect, parent, id);
}

void CButton::SetCheck(int check) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(check)); }

void CButton::SetButtonStyle(UINT style, BOOL) { style_ = (style_ & ~BS_TYPEMASK) | (style & BS_TYPEMASK); }

void CButton::adoptState(CWnd& from) {
  CWnd::adoptState(from);
  if (auto* b = dynamic_cast<CButton*>(&from)) check_ = b->check_;
}

bool CButton::isCheckable() const {
  return kind_ == ControlKind::CheckBox || kind_ == ControlKind::RadioButton;
}

void CButton::uncheckGroupSiblings() {
  CWnd* parent = GetParent();
  if (!parent) return;
  const auto& siblings = parent->children();
  auto self = std::find(siblings.begin(), siblings.end(), this);
  // The group runs from the last WS_GROUP control at or before this one to the next WS_GROUP control.
  auto first = self;
  while (first != siblings.begin() && !((*first)->GetStyle() & WS_GROUP)) --first;
  for (auto it = first; it != siblings.end(); ++it) {
    if (it != first && ((*it)->GetStyle() & WS_GROUP)) break;
    auto* radio = dynamic_cast<CButton*>(*it);
    if (radio && radio != this && (radio->GetButtonStyle() == BS_AUTORADIOBUTTON)) radio->SetCheck(BST_UNCHECKED);
  }
}

void CButton::korvelClick() {
  if (kind_ != ControlKind::GroupBox) SetFocus();
  switch (GetButtonStyle()) {
    case BS_AUTOCHECKBOX:
      SetCheck(check_ == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
      break;
    case BS_AUTO3STATE:
      SetCheck((check_ + 1) % 3);
      break;
    case BS_AUTORADIOBUTTON:
      SetCheck(BST_CHECKED);
      uncheckGroupSiblings();
      break;
    default:
      break;
  }
  NotifyParent(BN_CLICKED);
}

bool CButton::korvelUserAction(const KorvelAction& action, const std::vector<std::wstring>& fields,
                               std::wstring& whyNot) {
  if (kind_ == ControlKind::GroupBox) return CWnd::korvelUserAction(action, fields, whyNot);
  if (action.verb == L"click") {
    korvelClick();
    return true;
  }
  if (action.verb != L"check" || !isCheckable()) return CWnd::korvelUserAction(action, fields, whyNot);
  int wanted = fields.size() > 1 && fields[1] == L"1" ? BST_CHECKED : BST_UNCHECKED;
  if (check_ == wanted) return true;
  if (kind_ == ControlKind::RadioButton && wanted == BST_UNCHECKED) {
    whyNot = L"a radio button is cleared by checking another one";
    return false;
  }
  korvelClick();
  return true;
}

LRESULT CButton::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case BM_GETCHECK:
      return check_;
    case BM_SETCHECK:
      check_ = static_cast<int>(wParam);
      Invalidate();
      return 0;
    case BM_CLICK:
      korvelClick();
      return 0;
    default:
      return CWnd::DefWindowProc(message, wParam, lParam);
  }
}

BOOL CStatic::Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"STATIC", text, style, rect, parent, id);
}

bool CStatic::korvelUserAction(const KorvelAction& action, const std::vector<std::wstring>& fields,
                               std::wstring& whyNot) {
  // Only a static with SS_NOTIFY tells its parent about clicks and double clicks.
  const bool twice = action.verb == L"dblclick";
  if ((action.verb != L"click" && !twice) || !(style_ & SS_NOTIFY))
    return CWnd::korvelUserAction(action, fields, whyNot);
  NotifyParent(twice ? STN_DBLCLK : STN_CLICKED);
  return true;
}
