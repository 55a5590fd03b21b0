#pragma once
// CWnd: a headless window. It keeps what a user would see of it (text,
// style, enabled, visible, place) and dispatches messages through a message
// map that C++ can state without macros: a class registers its handlers in
// its constructor with MapCommand, MapControl, MapNotify, MapMessage and the
// Map*Reflect family. Messages sent from another thread wait until the
// window's thread delivers them; posted messages are queued for it.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "ui/cstring.h"
#include "ui/dialog_template.h"
#include "ui/geometry_types.h"
#include "ui/input_source.h"
#include "ui/messages.h"
#include "ui/object.h"

struct KorvelIcon;
using HICON = KorvelIcon*;
class CMenu;

// SetWindowPos flags.
constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOACTIVATE = 0x0010;
constexpr UINT SWP_SHOWWINDOW = 0x0040;
constexpr UINT SWP_HIDEWINDOW = 0x0080;

class CWnd : public CObject {
 public:
  CWnd();
  ~CWnd() override;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  HWND m_hWnd = nullptr;
  HWND GetSafeHwnd() const { return m_hWnd; }
  operator HWND() const { return m_hWnd; }
  // The live window of a handle; null for a handle that was never or is no longer a window.
  static CWnd* FromHandle(HWND hwnd);

  // Creation and destruction. Create makes a window in code (kit controls,
  // tips); dialogs create their controls from their template.
  virtual BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                      UINT id);
  BOOL DestroyWindow();
  // Makes this object the dialog's control `id`, taking over its state.
  BOOL SubclassDlgItem(UINT id, CWnd* parent);

  int GetDlgCtrlID() const { return id_; }
  void SetDlgCtrlID(int id) { id_ = id; }
  CWnd* GetParent() const { return parent_; }
  CWnd* GetOwner() const { return parent_; }
  CWnd* GetDlgItem(int id) const;
  // Children in creation (tab) order.
  const std::vector<CWnd*>& children() const { return children_; }
  CWnd* GetNextDlgGroupItem(CWnd* control, BOOL previous = FALSE) const;

  void SetWindowText(LPCTSTR text);
  void GetWindowText(CString& text) const;
  int GetWindowText(LPTSTR buffer, int maxCount) const;
  int GetWindowTextLength() const;
  void SetDlgItemText(int id, LPCTSTR text);
  int GetDlgItemText(int id, CString& text) const;
  UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
  void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
  void CheckDlgButton(int id, UINT check);
  UINT IsDlgButtonChecked(int id) const;
  void CheckRadioButton(int firstId, int lastId, int checkId);
  int GetCheckedRadioButton(int firstId, int lastId) const;

  BOOL EnableWindow(BOOL enable = TRUE);
  BOOL IsWindowEnabled() const { return enabled_; }
  BOOL ShowWindow(int command);
  BOOL IsWindowVisible() const;
  BOOL IsWindow() const { return m_hWnd != nullptr; }
  CWnd* SetFocus();
  static CWnd* GetFocus();

  void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
  void MoveWindow(const RECT& rect, BOOL repaint = TRUE);
  BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
  // Window rectangles are in the parent's client coordinates for children
  // and in screen coordinates for top-level windows.
  void GetWindowRect(LPRECT rect) const;
  void GetClientRect(LPRECT rect) const;
  void ScreenToClient(LPPOINT point) const;
  void ScreenToClient(LPRECT rect) const;
  void ClientToScreen(LPPOINT point) const;
  void ClientToScreen(LPRECT rect) const;
  void CenterWindow(CWnd* alternate = nullptr);
  void Invalidate(BOOL erase = TRUE);
  void InvalidateRect(const RECT* rect, BOOL erase = TRUE);
  void UpdateWindow() {}
  // How many times the window was invalidated: a painting front end's cue.
  int invalidations() const { return invalidations_; }

  DWORD GetStyle() const { return style_; }
  BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
  HICON SetIcon(HICON icon, BOOL big);
  HICON GetIcon(BOOL big) const;
  BOOL SetMenu(CMenu* menu);
  CMenu* GetMenu() const { return menu_; }

  UINT_PTR SetTimer(UINT_PTR id, UINT elapseMs, void* callback = nullptr);
  BOOL KillTimer(UINT_PTR id);

  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  int MessageBox(LPCTSTR text, LPCTSTR caption = nullptr, UINT type = 0);

  virtual BOOL PreTranslateMessage(MSG* message);
  // Applies one user action aimed at this control; false with a reason when
  // the control cannot take it. Controls override it for the verbs they take.
  virtual bool korvelUserAction(const KorvelAction& action, const std::vector<std::wstring>& fields,
                                std::wstring& whyNot);
  // The kind of control, from the template, for the runtime's own decisions.
  ControlKind korvelKind() const { return kind_; }
  std::thread::id korvelOwnerThread() const { return owner_; }

 protected:
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // Default processing of the message being handled (for handlers that add to it).
  LRESULT Default();
  const MSG* GetCurrentMessage() const { return &current_; }
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
  // A child's notification reaches the child first; TRUE stops it there.
  virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  virtual void OnTimer(UINT_PTR id);
  virtual void OnSetFocus(CWnd* oldWnd);
  virtual void OnKillFocus(CWnd* newWnd);
  virtual void OnSize(UINT type, int cx, int cy);
  virtual void OnDestroy() {}
  // Called last when the window has been destroyed; self-deleting windows delete themselves here.
  virtual void PostNcDestroy() {}
  // Takes over the state of the template-made control this object replaces.
  virtual void adoptState(CWnd& from);

  // Notifications to the parent, as a control sends them.
  void NotifyParent(UINT code);
  LRESULT NotifyParent(NMHDR& header);

  template <class D>
  void MapCommand(UINT id, void (D::*fn)()) {
    commands_[{BN_CLICKED, id}] = [this, fn] { (static_cast<D*>(this)->*fn)(); };
  }
  template <class D>
  void MapCommandRange(UINT first, UINT last, void (D::*fn)(UINT)) {
    for (UINT id = first; id <= last; ++id) commands_[{BN_CLICKED, id}] = [this, fn, id] { (static_cast<D*>(this)->*fn)(id); };
  }
  template <class D>
  void MapControl(UINT code, UINT id, void (D::*fn)()) {
    commands_[{code, id}] = [this, fn] { (static_cast<D*>(this)->*fn)(); };
  }
  template <class D>
  void MapNotify(UINT code, UINT id, void (D::*fn)(NMHDR*, LRESULT*)) {
    notifies_[{code, id}] = [this, fn](NMHDR* h, LRESULT* r) { (static_cast<D*>(this)->*fn)(h, r); };
  }
  template <class D>
  void MapMessage(UINT message, LRESULT (D::*fn)(WPARAM, LPARAM)) {
    messages_[message] = [this, fn](WPARAM w, LPARAM l) { return (static_cast<D*>(this)->*fn)(w, l); };
  }
  // A control handling its own notification; the parent no longer sees it.
  template <class D>
  void MapReflect(UINT code, void (D::*fn)()) {
    reflects_[code] = [this, fn] { return (static_cast<D*>(this)->*fn)(), TRUE; };
  }
  // As MapReflect, but the handler's FALSE lets the parent see it too.
  template <class D>
  void MapReflectEx(UINT code, BOOL (D::*fn)()) {
    reflects_[code] = [this, fn] { return (static_cast<D*>(this)->*fn)(); };
  }
  template <class D>
  void MapNotifyReflect(UINT code, void (D::*fn)(NMHDR*, LRESULT*)) {
    notifyReflects_[code] = [this, fn](NMHDR* h, LRESULT* r) { (static_cast<D*>(this)->*fn)(h, r); };
  }

  // Registers this object as a window of the current thread with `parent`.
  void attach(CWnd* parent, int id, ControlKind kind, const CString& text, DWORD style, const CRect& rect);
  void detachChildren();

  CString text_;
  DWORD style_ = 0;
  bool enabled_ = true;
  bool visible_ = true;
  CRect rect_;
  ControlKind kind_ = ControlKind::Custom;
  std::vector<std::unique_ptr<CWnd>> ownedChildren_;

 private:
  friend class CDialog;
  friend void korvelFireTimers();
  void replaceChild(CWnd* old, CWnd* replacement);
  // The window whose client area holds this one: the parent of a child window.
  CWnd* containerOf() const { return (style_ & WS_CHILD) ? parent_ : nullptr; }

  int id_ = 0;
  CWnd* parent_ = nullptr;
  std::vector<CWnd*> children_;
  std::thread::id owner_;
  HICON icons_[2] = {nullptr, nullptr};
  CMenu* menu_ = nullptr;
  int invalidations_ = 0;
  MSG current_;
  bool destructing_ = false;
  std::map<std::pair<UINT, UINT>, std::function<void()>> commands_;
  std::map<std::pair<UINT, UINT>, std::function<void(NMHDR*, LRESULT*)>> notifies_;
  std::map<UINT, std::function<LRESULT(WPARAM, LPARAM)>> messages_;
  std::map<UINT, std::function<BOOL()>> reflects_;
  std::map<UINT, std::function<void(NMHDR*, LRESULT*)>> notifyReflects_;
};

// Delivers the messages queued for the calling thread (posted, or sent from
// other threads). Returns how many were delivered.
int korvelPumpMessages();
// Fires each pending timer of the calling thread's windows once, in the order
// the timers were set.
void korvelFireTimers();
// A number for the calling thread, as the desktop's thread ids are numbers.
DWORD korvelCurrentThreadId();
BOOL korvelPostThreadMessage(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam);
// The next message queued for the calling thread for no window (thread
// messages such as WM_QUIT); waits for one when `wait` is set.
std::optional<MSG> korvelTakeThreadMessage(bool wait);
