#include "ui/dialog.h"

#include <cstdint>
#include <mutex>

#include "rx/nocase.h"
#include "ui/controls.h"
#include "ui/ddx.h"
#include "ui/dialog_view.h"
#include "ui/menu.h"
#include "ui/message_hub.h"
#include "ui/output_sink.h"
#include "ui/typed_input.h"

namespace {

thread_local std::vector<CDialog*> modalDialogs;
std::mutex cursorMutex;
POINT cursor;

std::wstring resultName(int result) {
  switch (result) {
    case IDOK:
      return L"OK";
    case IDCANCEL:
      return L"Cancel";
    default:
      return std::to_wstring(result);
  }
}

CWnd* firstTabStop(const CWnd& dialog) {
  for (CWnd* child : dialog.children()) {
    if ((child->GetStyle() & WS_TABSTOP) && child->IsWindowVisible() && child->IsWindowEnabled()) return child;
  }
  return nullptr;
}

void collectControls(CWnd& root, int id, std::vector<CWnd*>& found) {
  for (CWnd* child : root.children()) {
    if (child->GetDlgCtrlID() == id) found.push_back(child);
    collectControls(*child, id, found);
  }
}

// Esc cancels the dialog; a line that is not an action is refused, with
// how to act on the dialog instead, and the dialog goes on waiting.
void refuseTyped(CDialog& dialog, const KorvelTyped& typed) {
  if (typed.kind == KorvelTyped::Kind::kEscape) {
    CWnd* cancel = dialog.GetDlgItem(IDCANCEL);
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel ? cancel->m_hWnd : nullptr));
    return;
  }
  CString caption;
  dialog.GetWindowText(caption);
  korvelInputSource().rejectAction(
      typed.line.empty() ? L"(Enter)" : typed.line,
      L"the dialog " + caption.str() + L" is open: act on it with @click ID (1 is OK, 2 is Cancel), @set ID TEXT, "
      L"@select ID ITEM or @check ID 0|1; @show lists its controls");
}

// A field as a user finds it: its id, the label just before it in the
// dialog's order, and what it shows.
std::wstring fieldName(const CWnd& field) {
  std::wstring name = std::to_wstring(field.GetDlgCtrlID());
  if (const CWnd* parent = field.GetParent()) {
    const std::vector<CWnd*>& siblings = parent->children();
    for (size_t k = 1; k < siblings.size(); ++k) {
      if (siblings[k] != &field || siblings[k - 1]->korvelKind() != ControlKind::Static) continue;
      CString label;
      siblings[k - 1]->GetWindowText(label);
      if (!label.IsEmpty()) name += L" " + label.str();
    }
  }
  const std::vector<std::wstring> shown = korvel_ui::shownLines(field);
  return name + L" \"" + (shown.empty() ? std::wstring() : shown.front()) + L"\"";
}

// A control of the dialog (on it or on a page of it) that a handler points
// the user at: not the button clicked, which a click gives the focus.
bool isFieldOf(const CWnd* wnd, const CWnd& dialog, const CWnd* clicked) {
  if (!wnd || wnd == &dialog || wnd == clicked || wnd->korvelKind() == ControlKind::GroupBox) return false;
  for (const CWnd* w = wnd->GetParent(); w; w = w->GetParent())
    if (w == &dialog) return true;
  return false;
}

}  // namespace

CRect korvelDialogUnitsToPixels(int x, int y, int cx, int cy) {
  auto px = [](int units) { return units * 3 / 2; };
  return CRect(px(x), px(y), px(x + cx), px(y + cy));
}

CDialog* korvelActiveDialog() { return modalDialogs.empty() ? nullptr : modalDialogs.back(); }

BOOL GetCursorPos(LPPOINT point) {
  std::lock_guard lock(cursorMutex);
  *point = cursor;
  return TRUE;
}

void korvelSetCursorPos(POINT point) {
  std::lock_guard lock(cursorMutex);
  cursor = point;
}

bool CDialog::build(CWnd* parent) {
  template_ = templateModule_ ? korvelFindDialogTemplateIn(templateModule_, templateId_) : nullptr;
  if (!template_) template_ = korvelFindDialogTemplate(templateId_);
  if (!template_) return false;
  ended_ = false;
  result_ = IDCANCEL;
  refusedAt_.clear();
  CRect rect = korvelDialogUnitsToPixels(0, 0, template_->cx, template_->cy);
  if (parent && (template_->style & WS_CHILD)) rect.OffsetRect(template_->x * 3 / 2, template_->y * 3 / 2);
  attach(parent, 0, ControlKind::Custom, template_->caption.c_str(), template_->style | WS_VISIBLE, rect);
  for (const ControlTemplate& t : template_->controls) {
    std::unique_ptr<CWnd> control = korvel_ui::createControl(t.kind);
    control->attach(this, t.id, t.kind, t.caption.c_str(), t.style | WS_CHILD,
                    korvelDialogUnitsToPixels(t.x, t.y, t.cx, t.cy));
    for (const std::wstring& item : t.items) control->SendMessage(t.kind == ControlKind::ComboBox ? CB_ADDSTRING : LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    ownedChildren_.push_back(std::move(control));
  }
  if (template_->menuId) {
    dialogMenu_ = std::make_unique<CMenu>();
    if (dialogMenu_->LoadMenu(template_->menuId)) SetMenu(dialogMenu_.get());
  }
  return true;
}

INT_PTR CDialog::DoModal() {
  if (!build(parentWnd_)) {
    korvelShow(L"[dialog " + std::to_wstring(templateId_) + L"] no such dialog template");
    return -1;
  }
  CenterWindow();
  running_ = true;
  modalDialogs.push_back(this);
  BOOL focusFirst = static_cast<BOOL>(SendMessage(WM_INITDIALOG));
  if (focusFirst && !ended_) {
    if (CWnd* first = firstTabStop(*this)) first->SetFocus();
  }
  korvelShow(L"[dialog " + std::to_wstring(templateId_) + L"] " + text_.str());
  showChanges();
  runLoop();
  modalDialogs.pop_back();
  running_ = false;
  korvelShow(L"[dialog " + std::to_wstring(templateId_) + L"] " + text_.str() + L" -> " + resultName(result_));
  DestroyWindow();
  return result_;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
  templateId_ = templateId;
  if (!build(parent ? parent : parentWnd_)) return FALSE;
  SendMessage(WM_INITDIALOG);
  return TRUE;
}

void CDialog::runLoop() {
  auto& hub = korvel_ui::MessageHub::instance();
  while (!ended_) {
    hub.waitForWorkers();
    if (ended_) break;
    korvelFireTimers();
    korvelPumpMessages();
    if (ended_) break;
    takeNextAction();
  }
}

void CDialog::takeNextAction() {
  auto& source = korvelInputSource();
  auto line = source.peekAction();
  if (!line) {
    KorvelTypedInput* typedInput = korvelTypedInput();
    if (auto typed = typedInput ? typedInput->takeTyped() : std::nullopt) return refuseTyped(*this, *typed);
    endWithoutInput();
    return;
  }
  source.takeAction();
  const std::uint64_t focusSettings = korvel_ui::MessageHub::instance().focusSettings();
  clickingOk_ = false;
  clicked_ = nullptr;
  refusal_.clear();
  applyAction(*line);
  if (ended_) return;
  // A click that takes the focus to the button does not move it on; a
  // handler that refuses does.
  CWnd* focus = GetFocus();
  if (clickingOk_ && korvel_ui::MessageHub::instance().focusSettings() != focusSettings &&
      isFieldOf(focus, *this, clicked_)) {
    refusedAt_ = fieldName(*focus);
    sayRefusedOk();
  }
  showChanges();
}

void CDialog::sayRefusedOk() {
  korvelShow(L"[dialog " + std::to_wstring(templateId_) + L"] " + text_.str() + L": OK refused at " + refusedAt_ +
             L": " + (refusal_.empty() ? L"the dialog does not take it" : refusal_));
}

void CDialog::korvelRefuseOk(CWnd& field, std::wstring why) {
  field.SetFocus();
  refusal_ = std::move(why);
}

void CDialog::showChanges() {
  for (const std::wstring& shown : view_.changes(*this)) korvelShow(shown);
}

void CDialog::showOnDemand(const std::wstring& line, const std::wstring& which) {
  int id = 0;
  if (!which.empty()) {
    wchar_t* end = nullptr;
    id = static_cast<int>(std::wcstol(which.c_str(), &end, 10));
    if (*end || id == 0) return korvelInputSource().rejectAction(line, L"the control id is not a number");
  }
  std::vector<std::wstring> lines;
  if (!view_.show(*this, id, lines)) return korvelInputSource().rejectAction(line, L"no control " + which);
  korvelShow(L"[dialog " + std::to_wstring(templateId_) + L"] " + text_.str() + L" shows:");
  for (const std::wstring& shown : lines) korvelShow(shown);
}

void CDialog::endWithoutInput() {
  const std::wstring dialog = L"[dialog " + std::to_wstring(templateId_) + L"] " + text_.str();
  korvelShow(dialog + L": no more input, cancelled");
  CWnd* cancel = GetDlgItem(IDCANCEL);
  SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel ? cancel->m_hWnd : nullptr));
  if (!ended_) EndDialog(IDCANCEL);
  // What the user asked by OK was left undone.
  if (!refusedAt_.empty()) korvelInputSource().requestFailed(dialog + L" left open, its OK refused at " + refusedAt_);
}

CWnd* CDialog::findControl(int id) {
  std::vector<CWnd*> found;
  collectControls(*this, id, found);
  for (CWnd* c : found) {
    if (c->IsWindowVisible()) return c;
  }
  return found.empty() ? nullptr : found.front();
}

namespace {

// The keys "@key ID NAME" can press, by name without regard to case.
UINT virtualKey(const std::wstring& name) {
  static const std::pair<const wchar_t*, UINT> keys[] = {{L"left", VK_LEFT},   {L"right", VK_RIGHT}, {L"up", VK_UP},
                                                        {L"down", VK_DOWN},   {L"escape", VK_ESCAPE}};
  for (const auto& [keyName, code] : keys) {
    if (korvel::equalsNoCase(name, keyName)) return code;
  }
  return 0;
}

}  // namespace

void CDialog::applyAction(const std::wstring& line) {
  auto& source = korvelInputSource();
  auto action = korvelParseAction(line);
  if (!action) return source.rejectAction(line, L"not an action");
  if (action->verb == L"msgbox" || action->verb == L"file" || action->verb == L"folder") {
    return source.rejectAction(line, L"nothing of that kind is asking");
  }
  if (action->verb == L"show") {
    std::wstring which;
    action->fields(1, &which);
    return showOnDemand(line, which);
  }
  std::wstring fields[2];
  if (!action->fields(2, fields) && !action->fields(1, fields)) return source.rejectAction(line, L"no control id");
  wchar_t* end = nullptr;
  long id = std::wcstol(fields[0].c_str(), &end, 10);
  if (fields[0].empty() || *end) return source.rejectAction(line, L"the control id is not a number");
  CWnd* control = findControl(static_cast<int>(id));
  clickingOk_ = action->verb == L"click" && (id == IDOK || id == static_cast<long>(defaultId_));
  clicked_ = control;
  if (action->verb == L"click" && !control) {
    // Enter and Esc reach OK and Cancel without their buttons; menu commands have no control.
    bool isCommand = id == IDOK || id == IDCANCEL || (GetMenu() && GetMenu()->korvelHasCommand(static_cast<UINT>(id)));
    if (!isCommand) return source.rejectAction(line, L"no control " + fields[0]);
    SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), 0);
    return;
  }
  if (!control) return source.rejectAction(line, L"no control " + fields[0]);
  if (!control->IsWindowEnabled()) return source.rejectAction(line, L"control " + fields[0] + L" is disabled");
  if (!control->IsWindowVisible()) return source.rejectAction(line, L"control " + fields[0] + L" is hidden");
  CRect r;
  control->GetWindowRect(&r);
  korvelSetCursorPos(r.CenterPoint());
  if (action->verb == L"click" || action->verb == L"key") {
    UINT key = 0;
    if (action->verb == L"key" && !(key = virtualKey(fields[1]))) return source.rejectAction(line, L"no key " + fields[1]);
    MSG press{control->m_hWnd, key ? WM_KEYDOWN : WM_LBUTTONDOWN, key, 0, r.CenterPoint()};
    for (CWnd* w = control; w; w = w->GetParent()) {
      if (w->PreTranslateMessage(&press)) return;
      if (w == this) break;
    }
    // A key that no window took on its way goes to the control that has it.
    if (key) {
      control->SendMessage(WM_KEYDOWN, key, 0);
      return;
    }
  }
  std::wstring whyNot;
  if (!control->korvelUserAction(*action, {fields[0], fields[1]}, whyNot)) source.rejectAction(line, whyNot);
}

void CDialog::EndDialog(int result) {
  result_ = result;
  ended_ = true;
}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
  CDataExchange dx(this, saveAndValidate);
  DoDataExchange(&dx);
  return !dx.failed();
}

void CDialog::MapDialogRect(LPRECT rect) const {
  *rect = korvelDialogUnitsToPixels(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
}

void CDialog::NextDlgCtrl() {
  CWnd* focus = GetFocus();
  if (CWnd* next = focus ? GetNextDlgGroupItem(focus) : firstTabStop(*this)) next->SetFocus();
}

void CDialog::GotoDlgCtrl(CWnd* control) {
  if (control) control->SetFocus();
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  if (UpdateData(TRUE)) EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (CWnd::OnCommand(wParam, lParam)) return TRUE;
  if (HIWORD(wParam) != BN_CLICKED) return FALSE;
  if (LOWORD(wParam) == IDOK) {
    OnOK();
    return TRUE;
  }
  if (LOWORD(wParam) == IDCANCEL) {
    OnCancel();
    return TRUE;
  }
  return FALSE;
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      return OnInitDialog();
    case WM_CLOSE:
      return SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    default:
      return CWnd::DefWindowProc(message, wParam, lParam);
  }
}
