/*
 * Lets tests of controls compare notifications as plain strings. The parent window turns each
 * command or notification into one entry of `events`, in order of arrival, and answers
 * notifications with `answer`, which a test sets beforehand. `userAction` is the driving side: it
 * parses an action line and hands it straight to a control, without a dialog.
 */
#pragma once
// A top-level window that records the notifications its child controls send.
#include <string>
#include <vector>

#include "ui/grid_ctrl.h"
#include "ui/tree_ctrl.h"
#include "ui/wnd.h"

class RecordingParent : public CWnd {
 public:
  RecordingParent() { Create(L"", L"parent", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0); }
  std::vector<std::wstring> events;
  LRESULT answer = 0;  // what notifications are answered with

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM) override {
    // The low word is the control's id and the high word its notification code.
    events.push_back(L"command " + std::to_wstring(LOWORD(wParam)) + L" " + std::to_wstring(HIWORD(wParam)));
    return TRUE;
  }
  BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
    auto* h = reinterpret_cast<NMHDR*>(lParam);
    std::wstring e = std::to_wstring(h->idFrom) + L" " + name(h->code);
    // The code alone does not prove what lParam points to, so the sender has to be a grid before
    // it is read as GV_DISPINFO.
    if (h->code == GVN_ENDLABELEDIT && dynamic_cast<CGridCtrl*>(CWnd::FromHandle(h->hwndFrom))) e += L" " + reinterpret_cast<GV_DISPINFO*>(lParam)->item.strText.str();
    if (h->code == TVN_SELCHANGED || h->code == TVN_DELETEITEM) {
      auto* tv = reinterpret_cast<NMTREEVIEW*>(lParam);
      // A selection change carries its item in itemNew, a deletion in itemOld.
      e += L" " + CString(h->code == TVN_SELCHANGED ? tv->itemNew.pszText : tv->itemOld.pszText).str();
    }
    events.push_back(e);
    *result = answer;
    return TRUE;
  }

 private:
  static std::wstring name(UINT code) {
    switch (code) {
      case NM_CLICK: return L"NM_CLICK";
      case NM_DBLCLK: return L"NM_DBLCLK";
      case NM_SETFOCUS: return L"NM_SETFOCUS";
      case NM_KILLFOCUS: return L"NM_KILLFOCUS";
      case TVN_SELCHANGING: return L"TVN_SELCHANGING";
      case TVN_SELCHANGED: return L"TVN_SELCHANGED";
      case TVN_ITEMEXPANDING: return L"TVN_ITEMEXPANDING";
      case TVN_ITEMEXPANDED: return L"TVN_ITEMEXPANDED";
      case TVN_DELETEITEM: return L"TVN_DELETEITEM";
      case LVN_ITEMCHANGING: return L"LVN_ITEMCHANGING";
      case LVN_ITEMCHANGED: return L"LVN_ITEMCHANGED";
      case LVN_BEGINLABELEDIT: return L"LVN_BEGINLABELEDIT";
      case LVN_ENDLABELEDIT: return L"LVN_ENDLABELEDIT";
      case TCN_SELCHANGING: return L"TCN_SELCHANGING";
      case TCN_SELCHANGE: return L"TCN_SELCHANGE";
      // The cast shows an unlisted code as -5, say, instead of 4294967291.
      default: return std::to_wstring(static_cast<int>(code));
    }
  }
};

// Runs a user action on a control as the dialog loop does.
inline bool userAction(CWnd& control, const std::wstring& line, std::wstring* whyNot = nullptr) {
  // `line` has to be a valid action, as the result is used at once.
  auto action = korvelParseAction(line);
  std::wstring fields[2];
  action->fields(2, fields);
  std::wstring reason;
  bool ok = control.korvelUserAction(*action, {fields[0], fields[1]}, reason);
  if (whyNot) *whyNot = reason;
  return ok;
}
