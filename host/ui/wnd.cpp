/*
 * Implements windows without a screen: each object keeps its own text, style, rectangle and
 * children, and the message hub keeps the shared registry, focus, timers and queues. A handle is
 * the object's address and is turned back into an object only while the hub lists it. A message
 * sent on the owning thread goes through WindowProc to the registered and built-in handlers, and
 * to DefWindowProc if none takes it. From another thread it is queued, and the sender waits until
 * the owner pumps its messages. Controls report to their parent, which offers the report back to
 * the control before using its own handlers.
 */
#include "ui/wnd.h"

#include <algorithm>
#include <chrono>
#include <cwchar>

#include "ui/message_box.h"
#include "ui/message_hub.h"

using korvel_ui::MessageHub;
using korvel_ui::QueuedMessage;

namespace {

// The screen the headless windows are placed on, in pixels.
constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;

// The window is looked up again because it may have gone while the message was queued. The result
// is then 0, so a waiting sender still gets an answer.
LRESULT deliver(const MSG& m) {
  CWnd* wnd = CWnd::FromHandle(m.hwnd);
  return wnd ? wnd->SendMessage(m.message, m.wParam, m.lParam) : 0;
}

}  // namespace

CWnd::CWnd() = default;

// The flag is set first so that DestroyWindow skips PostNcDestroy, which might delete the object
// again. Children still listed when there was no window to destroy are detached afterwards.
CWnd::~CWnd() {
  destructing_ = true;
  DestroyWindow();
  detachChildren();
}

// The hub is asked whether the address is a registered window before it is handed out, so a null
// or outdated handle gives null.
CWnd* CWnd::FromHandle(HWND hwnd) {
  auto* wnd = reinterpret_cast<CWnd*>(hwnd);
  return wnd && MessageHub::instance().isWindow(wnd) ? wnd : nullptr;
}

// Turns the object into a window. The calling thread becomes its owner, and that is the thread on
// which SendMessage runs its handlers. The hub learns of the window last, when its state is
// complete.
void CWnd::attach(CWnd* parent, int id, ControlKind kind, const CString& text, DWORD style, const CRect& rect) {
  m_hWnd = reinterpret_cast<HWND>(this);
  owner_ = std::this_thread::get_id();
  parent_ = parent;
  id_ = id;
  kind_ = kind;
  text_ = text;
  style_ = style;
  enabled_ = (style & WS_DISABLED) == 0;
  visible_ = (style & WS_VISIBLE) != 0;
  rect_ = rect;
  // Only child windows are their parent's children; popups are merely owned.
  if (parent && (style & WS_CHILD)) parent->children_.push_back(this);
  MessageHub::instance().addWindow(this);
}

// Fails if the object is already a window. WM_CREATE must follow attach, because SendMessage does
// nothing without a handle.
BOOL CWnd::Create(LPCTSTR /*className*/, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  if (m_hWnd) return FALSE;
  attach(parent, static_cast<int>(id), kind_, windowName, style, rect);
  SendMessage(WM_CREATE);
  return TRUE;
}

// WM_DESTROY comes first, while the handle, text and children can still be used by its handler.
// Then the children go, and then the window itself. An object that is not a window gives FALSE.
BOOL CWnd::DestroyWindow() {
  if (!m_hWnd) return FALSE;
  SendMessage(WM_DESTROY);
  // Works on a copy, because each child removes itself from children_ as it is destroyed.
  std::vector<CWnd*> children = children_;
  for (CWnd* child : children) child->DestroyWindow();
  ownedChildren_.clear();
  children_.clear();
  // Has an effect only for child windows; an owned popup was not in its parent's list.
  if (parent_) std::erase(parent_->children_, this);
  parent_ = nullptr;
  // From here on FromHandle no longer finds the window, so messages still queued for it are
  // dropped.
  MessageHub::instance().removeWindow(this);
  m_hWnd = nullptr;
  // Nothing of this object may be touched after PostNcDestroy: it may have deleted it.
  if (!destructing_) PostNcDestroy();
  return TRUE;
}

// Children that outlive this object must not keep a pointer to it.
void CWnd::detachChildren() {
  for (CWnd* child : children_) child->parent_ = nullptr;
  children_.clear();
}

// Takes over what the window shows and allows. Its place in the dialog (parent, id, handle) is set
// by replaceChild.
void CWnd::adoptState(CWnd& from) {
  text_ = from.text_;
  style_ = from.style_;
  enabled_ = from.enabled_;
  visible_ = from.visible_;
  rect_ = from.rect_;
  kind_ = from.kind_;
}

// Puts another object in the place of a control, with the same id, parent, owning thread and
// state. No WM_DESTROY or WM_CREATE is sent.
void CWnd::replaceChild(CWnd* old, CWnd* replacement) {
  // A window already while it takes over the state, so that what it adds to itself then (a colour list's
  // standard colours) reaches it.
  replacement->m_hWnd = reinterpret_cast<HWND>(replacement);
  replacement->owner_ = old->owner_;
  replacement->adoptState(*old);
  replacement->parent_ = this;
  replacement->id_ = old->id_;
  // Replaced in position, so the order that GetNextDlgGroupItem walks stays the same.
  std::replace(children_.begin(), children_.end(), old, replacement);
  MessageHub::instance().addWindow(replacement);
  // Asked while the old object is still registered, so the answer does not depend on what its
  // removal does to the focus.
  bool hadFocus = MessageHub::instance().focus() == old;
  // The replaced object leaves quietly: it is no longer this window.
  old->parent_ = nullptr;
  old->children_.clear();
  MessageHub::instance().removeWindow(old);
  old->m_hWnd = nullptr;
  if (hadFocus) MessageHub::instance().exchangeFocus(replacement);
  // Must come last, as it deletes the old object if this window owns it. With its handle already
  // null, its destructor destroys no window.
  std::erase_if(ownedChildren_, [old](const std::unique_ptr<CWnd>& p) { return p.get() == old; });
}

// Fails without a parent or a control of that id. If this object already is the control, nothing
// changes and the call succeeds.
BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  CWnd* old = parent ? parent->GetDlgItem(static_cast<int>(id)) : nullptr;
  if (!old) return FALSE;
  if (old != this) parent->replaceChild(old, this);
  return TRUE;
}

// Looks at direct children only; when ids are repeated, the first in the list is found.
CWnd* CWnd::GetDlgItem(int id) const {
  for (CWnd* child : children_) {
    if (child->id_ == id) return child;
  }
  return nullptr;
}

// Steps through the child list and wraps at both ends. With three children, the one before index 0
// is (0 + 3 - 1) % 3 = 2; adding n first keeps the unsigned index from going below zero.
CWnd* CWnd::GetNextDlgGroupItem(CWnd* control, BOOL previous) const {
  auto it = std::find(children_.begin(), children_.end(), control);
  if (it == children_.end() || children_.empty()) return nullptr;
  size_t i = static_cast<size_t>(it - children_.begin());
  size_t n = children_.size();
  return children_[previous ? (i + n - 1) % n : (i + 1) % n];
}

void CWnd::SetWindowText(LPCTSTR text) { SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : L"")); }

// Asks by message, so a control that answers the text messages itself is respected. The buffer has
// one character more than the length for the terminator.
void CWnd::GetWindowText(CString& text) const {
  auto* self = const_cast<CWnd*>(this);
  int length = static_cast<int>(self->SendMessage(WM_GETTEXTLENGTH));
  wchar_t* buffer = text.GetBufferSetLength(length + 1);
  self->SendMessage(WM_GETTEXT, static_cast<WPARAM>(length + 1), reinterpret_cast<LPARAM>(buffer));
  text.ReleaseBuffer();
}

// maxCount includes the terminator; the result does not.
int CWnd::GetWindowText(LPTSTR buffer, int maxCount) const {
  return static_cast<int>(
      const_cast<CWnd*>(this)->SendMessage(WM_GETTEXT, static_cast<WPARAM>(maxCount), reinterpret_cast<LPARAM>(buffer)));
}

int CWnd::GetWindowTextLength() const { return static_cast<int>(const_cast<CWnd*>(this)->SendMessage(WM_GETTEXTLENGTH)); }

void CWnd::SetDlgItemText(int id, LPCTSTR text) {
  if (CWnd* item = GetDlgItem(id)) item->SetWindowText(text);
}

// A missing control gives empty text and length 0.
int CWnd::GetDlgItemText(int id, CString& text) const {
  text.Empty();
  if (CWnd* item = GetDlgItem(id)) item->GetWindowText(text);
  return text.GetLength();
}

// The whole trimmed text must be a number: "12a" or empty text gives 0 and sets translated to
// FALSE. Without translated, a failure looks the same as a real 0. A signed "-5" comes back as the
// unsigned value 4294967291.
UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const {
  CString text;
  GetDlgItemText(id, text);
  text.Trim();
  wchar_t* end = nullptr;
  long long value = isSigned ? std::wcstoll(text, &end, 10) : static_cast<long long>(std::wcstoull(text, &end, 10));
  bool ok = !text.IsEmpty() && end && *end == 0;
  if (translated) *translated = ok;
  return ok ? static_cast<UINT>(value) : 0;
}

// The same bits can show differently: 4294967295 appears as -1 when signed.
void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned) {
  CString text;
  if (isSigned) {
    text.Format(L"%d", static_cast<int>(value));
  } else {
    text.Format(L"%u", value);
  }
  SetDlgItemText(id, text);
}

void CWnd::CheckDlgButton(int id, UINT check) { SendDlgItemMessage(id, BM_SETCHECK, check); }

UINT CWnd::IsDlgButtonChecked(int id) const {
  return static_cast<UINT>(const_cast<CWnd*>(this)->SendDlgItemMessage(id, BM_GETCHECK));
}

// Goes through every id in the range, so the group's ids must lie together; ids without a control
// are passed over.
void CWnd::CheckRadioButton(int firstId, int lastId, int checkId) {
  for (int id = firstId; id <= lastId; ++id) CheckDlgButton(id, id == checkId ? BST_CHECKED : BST_UNCHECKED);
}

// The first checked button wins, and 0 means that none is checked.
int CWnd::GetCheckedRadioButton(int firstId, int lastId) const {
  for (int id = firstId; id <= lastId; ++id) {
    if (IsDlgButtonChecked(id) == BST_CHECKED) return id;
  }
  return 0;
}

// Returns whether the window was disabled before. WM_ENABLE is sent only on a change, after the
// flag and the style bit agree, so its handler sees the new state.
BOOL CWnd::EnableWindow(BOOL enable) {
  BOOL wasDisabled = !enabled_;
  if (enabled_ != (enable != 0)) {
    enabled_ = enable != 0;
    style_ = enabled_ ? style_ & ~WS_DISABLED : style_ | WS_DISABLED;
    SendMessage(WM_ENABLE, static_cast<WPARAM>(enable));
  }
  return wasDisabled;
}

// Every command except SW_HIDE shows the window. The result is the earlier visibility.
BOOL CWnd::ShowWindow(int command) {
  BOOL wasVisible = visible_;
  visible_ = command != SW_HIDE;
  style_ = visible_ ? style_ | WS_VISIBLE : style_ & ~WS_VISIBLE;
  if (wasVisible != visible_) SendMessage(WM_SHOWWINDOW, static_cast<WPARAM>(visible_));
  return wasVisible;
}

// One hidden container hides everything inside it, and an object that is not a window is never
// visible.
BOOL CWnd::IsWindowVisible() const {
  for (const CWnd* w = this; w; w = w->containerOf()) {
    if (!w->visible_) return FALSE;
  }
  return m_hWnd != nullptr;
}

// The hub's focus changes before the messages go out, so a handler that calls GetFocus already
// sees the new window. The old window is told first, and setting the focus where it already is
// sends nothing.
CWnd* CWnd::SetFocus() {
  CWnd* old = MessageHub::instance().exchangeFocus(this);
  if (old == this) return old;
  if (old && FromHandle(old->m_hWnd)) old->SendMessage(WM_KILLFOCUS, reinterpret_cast<WPARAM>(m_hWnd));
  SendMessage(WM_SETFOCUS, reinterpret_cast<WPARAM>(old ? old->m_hWnd : nullptr));
  return old;
}

CWnd* CWnd::GetFocus() { return MessageHub::instance().focus(); }

// A pure move sends no message. WM_SIZE comes after rect_ is set, so its handler can read the new
// size.
void CWnd::MoveWindow(int x, int y, int width, int height, BOOL /*repaint*/) {
  bool resized = width != rect_.Width() || height != rect_.Height();
  rect_ = CRect(x, y, x + width, y + height);
  // The width goes in the low 16 bits and the height in the high 16: 300 by 200 is 200 * 65536 +
  // 300 = 13107500. OnWndMsg takes them apart again.
  if (resized) SendMessage(WM_SIZE, 0, MAKELPARAM(static_cast<WORD>(width), static_cast<WORD>(height)));
}

void CWnd::MoveWindow(const RECT& rect, BOOL repaint) {
  MoveWindow(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, repaint);
}

// A part excluded by its flag keeps its present value. Showing or hiding comes after the move, so
// those handlers see the final rectangle.
BOOL CWnd::SetWindowPos(const CWnd* /*insertAfter*/, int x, int y, int cx, int cy, UINT flags) {
  int nx = flags & SWP_NOMOVE ? rect_.left : x;
  int ny = flags & SWP_NOMOVE ? rect_.top : y;
  int w = flags & SWP_NOSIZE ? rect_.Width() : cx;
  int h = flags & SWP_NOSIZE ? rect_.Height() : cy;
  MoveWindow(nx, ny, w, h);
  if (flags & SWP_SHOWWINDOW) ShowWindow(SW_SHOW);
  if (flags & SWP_HIDEWINDOW) ShowWindow(SW_HIDE);
  return TRUE;
}

// rect_ is relative to the container, so it is converted for a contained window and is already in
// screen coordinates for others.
void CWnd::GetWindowRect(LPRECT rect) const {
  CRect r = rect_;
  if (CWnd* container = containerOf()) container->ClientToScreen(&r);
  *rect = r;
}

// No frame or caption is taken off: the client area is as large as the window.
void CWnd::GetClientRect(LPRECT rect) const { *rect = CRect(0, 0, rect_.Width(), rect_.Height()); }

// Adds the offsets of all containers: for a control at (10, 20) in a dialog at (100, 50), the
// point (0, 0) becomes (110, 70).
void CWnd::ClientToScreen(LPPOINT point) const {
  for (const CWnd* w = this; w; w = w->containerOf()) point->x += w->rect_.left, point->y += w->rect_.top;
}

void CWnd::ScreenToClient(LPPOINT point) const {
  for (const CWnd* w = this; w; w = w->containerOf()) point->x -= w->rect_.left, point->y -= w->rect_.top;
}

// Only the position is converted; the size stays the same.
void CWnd::ClientToScreen(LPRECT rect) const {
  CPoint offset;
  ClientToScreen(&offset);
  CRect r(*rect);
  r.OffsetRect(offset.x, offset.y);
  *rect = r;
}

void CWnd::ScreenToClient(LPRECT rect) const {
  CPoint offset;
  ClientToScreen(&offset);
  CRect r(*rect);
  r.OffsetRect(-offset.x, -offset.y);
  *rect = r;
}

// Centres on the alternate window, else the parent, else the screen. A 200 by 100 window centred
// on the 1920 by 1080 screen goes to (860, 490).
void CWnd::CenterWindow(CWnd* alternate) {
  CWnd* around = alternate ? alternate : parent_;
  CRect area(0, 0, kScreenWidth, kScreenHeight);
  if (around && around->m_hWnd) around->GetWindowRect(&area);
  CPoint centre = area.CenterPoint();
  int x = centre.x - rect_.Width() / 2;
  int y = centre.y - rect_.Height() / 2;
  CPoint origin(x, y);
  // The position was worked out on the screen, but MoveWindow expects it relative to the
  // container.
  if (CWnd* container = containerOf()) container->ScreenToClient(&origin);
  MoveWindow(origin.x, origin.y, rect_.Width(), rect_.Height());
}

// Nothing is painted; requests are only counted.
void CWnd::Invalidate(BOOL) { ++invalidations_; }
void CWnd::InvalidateRect(const RECT*, BOOL) { ++invalidations_; }

// Bits are removed before others are added, so a bit in both ends up set. The enabled and visible
// flags are derived again from the style, without WM_ENABLE or WM_SHOWWINDOW.
BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT) {
  DWORD before = style_;
  style_ = (style_ & ~remove) | add;
  enabled_ = (style_ & WS_DISABLED) == 0;
  visible_ = (style_ & WS_VISIBLE) != 0;
  return before != style_;
}

HICON CWnd::SetIcon(HICON icon, BOOL big) {
  return reinterpret_cast<HICON>(SendMessage(WM_SETICON, big ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
}

HICON CWnd::GetIcon(BOOL big) const {
  return reinterpret_cast<HICON>(const_cast<CWnd*>(this)->SendMessage(WM_GETICON, big ? ICON_BIG : ICON_SMALL));
}

BOOL CWnd::SetMenu(CMenu* menu) {
  menu_ = menu;
  return TRUE;
}

// The interval and callback are not used: timers go off when korvelFireTimers is called. A result
// of 0 means that there is no window.
UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT /*elapseMs*/, void* /*callback*/) {
  if (!m_hWnd) return 0;
  MessageHub::instance().setTimer(this, id);
  return id;
}

BOOL CWnd::KillTimer(UINT_PTR id) { return MessageHub::instance().killTimer(this, id); }

// On the owning thread this is a direct call. Otherwise it returns only after the owner has pumped
// the message; two threads sending to each other would wait for ever if neither pumped meanwhile.
LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!m_hWnd) return 0;
  if (owner_ == std::this_thread::get_id()) return WindowProc(message, wParam, lParam);
  // Another thread's window: queue the message for its thread and wait,
  // delivering what others send to this thread meanwhile (as the desktop does).
  auto reply = std::make_shared<std::promise<LRESULT>>();
  auto result = reply->get_future();
  MessageHub::instance().post(owner_, QueuedMessage{MSG{m_hWnd, message, wParam, lParam, {}}, reply});
  while (result.wait_for(std::chrono::milliseconds(2)) != std::future_status::ready) korvelPumpMessages();
  return result.get();
}

// The null reply marks that nobody waits for a result. Whatever lParam points to must live until
// the message is delivered.
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!m_hWnd) return FALSE;
  MessageHub::instance().post(owner_, QueuedMessage{MSG{m_hWnd, message, wParam, lParam, {}}, nullptr});
  return TRUE;
}

LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* item = GetDlgItem(id);
  return item ? item->SendMessage(message, wParam, lParam) : 0;
}

int CWnd::MessageBox(LPCTSTR text, LPCTSTR caption, UINT type) { return korvelMessageBox(this, text, caption, type); }

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

// The base window takes no user action and gives the reason, for example "control 1001 does not
// take @check".
bool CWnd::korvelUserAction(const KorvelAction& action, const std::vector<std::wstring>&, std::wstring& whyNot) {
  whyNot = L"control " + std::to_wstring(id_) + L" does not take @" + action.verb;
  return false;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Handlers may send further messages to the same window, so the outer message is kept and put
  // back for Default.
  MSG outer = std::exchange(current_, MSG{m_hWnd, message, wParam, lParam, {}});
  LRESULT result = 0;
  if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
  // A window that destroyed itself (WM_CLOSE, DestroyWindow) may already be deleted.
  if (MessageHub::instance().isWindow(this)) current_ = outer;
  return result;
}

// Lets a handler run the default processing of the message it is handling, with the parameters it
// came with.
LRESULT CWnd::Default() { return DefWindowProc(current_.message, current_.wParam, current_.lParam); }

// A handler registered for a message replaces the built-in treatment below, even for WM_COMMAND
// and WM_NOTIFY. FALSE makes WindowProc go on to DefWindowProc.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (auto it = messages_.find(message); it != messages_.end()) {
    *result = it->second(wParam, lParam);
    return TRUE;
  }
  switch (message) {
    case WM_COMMAND:
      return OnCommand(wParam, lParam);
    case WM_NOTIFY:
      return OnNotify(wParam, lParam, result);
    case WM_TIMER:
      OnTimer(wParam);
      return TRUE;
    case WM_SETFOCUS:
      OnSetFocus(FromHandle(reinterpret_cast<HWND>(wParam)));
      return TRUE;
    case WM_KILLFOCUS:
      OnKillFocus(FromHandle(reinterpret_cast<HWND>(wParam)));
      return TRUE;
    case WM_SIZE:
      OnSize(static_cast<UINT>(wParam), LOWORD(static_cast<std::uintptr_t>(lParam)),
             HIWORD(static_cast<std::uintptr_t>(lParam)));
      return TRUE;
    case WM_DESTROY:
      OnDestroy();
      return TRUE;
    default:
      return FALSE;
  }
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETTEXT:
      // The text is read through the pointer, so it must not be null; SetWindowText passes an
      // empty string instead.
      text_ = reinterpret_cast<const wchar_t*>(lParam);
      return TRUE;
    case WM_GETTEXTLENGTH:
      return text_.GetLength();
    case WM_GETTEXT: {
      if (wParam == 0) return 0;
      auto* buffer = reinterpret_cast<wchar_t*>(lParam);
      // wParam counts the terminator: for "abcdef" and 4, n is min(6, 3) = 3 and "abc" is copied.
      // A wParam of 0 has returned already, since subtracting 1 would wrap round.
      size_t n = std::min(static_cast<size_t>(text_.GetLength()), static_cast<size_t>(wParam) - 1);
      std::wmemcpy(buffer, text_.GetString(), n);
      buffer[n] = 0;
      return static_cast<LRESULT>(n);
    }
    case WM_GETICON:
      return reinterpret_cast<LRESULT>(icons_[wParam == ICON_BIG ? 1 : 0]);
    case WM_SETICON:
      return reinterpret_cast<LRESULT>(std::exchange(icons_[wParam == ICON_BIG ? 1 : 0], reinterpret_cast<HICON>(lParam)));
    case WM_CLOSE:
      // This may delete the object, so no member may be used after it.
      DestroyWindow();
      return 0;
    default:
      return 0;
  }
}

// The low word is the id and the high word the notification code. When lParam names a control,
// that control has the first chance, and the parent's handler runs only if it declines.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  UINT id = LOWORD(wParam);
  UINT code = HIWORD(wParam);
  if (CWnd* child = FromHandle(reinterpret_cast<HWND>(lParam))) {
    if (child->OnChildNotify(WM_COMMAND, wParam, lParam, nullptr)) return TRUE;
  }
  auto it = commands_.find({code, id});
  if (it == commands_.end()) return FALSE;
  it->second();
  return TRUE;
}

// Follows the same order as OnCommand, with the sender and code taken from the header.
BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  auto* header = reinterpret_cast<NMHDR*>(lParam);
  if (!header) return FALSE;
  if (CWnd* child = FromHandle(header->hwndFrom)) {
    if (child->OnChildNotify(WM_NOTIFY, wParam, lParam, result)) return TRUE;
  }
  auto it = notifies_.find({header->code, static_cast<UINT>(header->idFrom)});
  if (it == notifies_.end()) return FALSE;
  it->second(header, result);
  return TRUE;
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message == WM_COMMAND) {
    auto it = reflects_.find(HIWORD(wParam));
    // The reflected handler decides: if it returns false, the parent still gets the command.
    return it != reflects_.end() && it->second();
  }
  if (message == WM_NOTIFY) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    auto it = notifyReflects_.find(header->code);
    if (it == notifyReflects_.end()) return FALSE;
    // Gives the handler somewhere to write when the caller wants no result. Unlike a command, a
    // reflected notification always ends here.
    LRESULT ignored = 0;
    it->second(header, result ? result : &ignored);
    return TRUE;
  }
  return FALSE;
}

void CWnd::OnTimer(UINT_PTR) {}
void CWnd::OnSetFocus(CWnd*) {}
void CWnd::OnKillFocus(CWnd*) {}
void CWnd::OnSize(UINT, int, int) {}

// The handle in lParam is what lets the parent's OnCommand offer the command back to this control.
void CWnd::NotifyParent(UINT code) {
  if (parent_) parent_->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id_), static_cast<WORD>(code)),
                                    reinterpret_cast<LPARAM>(m_hWnd));
}

// Fills in the sender; the caller sets the code. The header can be a local variable, because the
// send finishes before this returns.
LRESULT CWnd::NotifyParent(NMHDR& header) {
  header.hwndFrom = m_hWnd;
  header.idFrom = static_cast<UINT_PTR>(id_);
  return parent_ ? parent_->SendMessage(WM_NOTIFY, static_cast<WPARAM>(id_), reinterpret_cast<LPARAM>(&header)) : 0;
}

// Delivers until no window message is left for this thread, including those that handlers add
// meanwhile, and returns how many it took.
int korvelPumpMessages() {
  int delivered = 0;
  while (auto m = MessageHub::instance().takeWindowMessage()) {
    LRESULT r = deliver(m->msg);
    // Set only after the handler has finished, which is what releases the thread waiting in
    // SendMessage.
    if (m->reply) m->reply->set_value(r);
    ++delivered;
  }
  return delivered;
}

// One call sends at most one WM_TIMER for each entry in the calling thread's timer list, whatever
// interval was asked for.
void korvelFireTimers() {
  auto& hub = MessageHub::instance();
  for (const auto& t : hub.timersOf(std::this_thread::get_id())) {
    // A handler may kill later timers or destroy their windows.
    if (hub.hasTimer(t.wnd, t.id)) t.wnd->SendMessage(WM_TIMER, t.id);
  }
}

DWORD korvelCurrentThreadId() { return MessageHub::instance().threadNumber(); }

// The null window handle marks a message to the thread itself. A number that belongs to no known
// thread gives FALSE.
BOOL korvelPostThreadMessage(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam) {
  auto thread = MessageHub::instance().threadOf(threadId);
  if (!thread) return FALSE;
  MessageHub::instance().post(*thread, QueuedMessage{MSG{nullptr, message, wParam, lParam, {}}, nullptr});
  return TRUE;
}

// A worker's message loop passes true and ends when the result is empty or is WM_QUIT.
std::optional<MSG> korvelTakeThreadMessage(bool wait) { return MessageHub::instance().takeThreadMessage(wait); }
