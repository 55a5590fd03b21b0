#include "ui/message_box.h"

#include <mutex>
#include <vector>

#include "ui/input_source.h"
#include "ui/output_sink.h"
#include "ui/resources.h"
#include "ui/wnd.h"

namespace {

struct Button {
  int id;
  const wchar_t* word;  // the @msgbox answer and the printed name
};

std::vector<Button> buttonsOf(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
      return {{IDOK, L"ok"}, {IDCANCEL, L"cancel"}};
    case MB_ABORTRETRYIGNORE:
      return {{IDABORT, L"abort"}, {IDRETRY, L"retry"}, {IDIGNORE, L"ignore"}};
    case MB_YESNOCANCEL:
      return {{IDYES, L"yes"}, {IDNO, L"no"}, {IDCANCEL, L"cancel"}};
    case MB_YESNO:
      return {{IDYES, L"yes"}, {IDNO, L"no"}};
    case MB_RETRYCANCEL:
      return {{IDRETRY, L"retry"}, {IDCANCEL, L"cancel"}};
    default:
      return {{IDOK, L"ok"}};
  }
}

const wchar_t* iconName(UINT type) {
  switch (type & MB_ICONMASK) {
    case MB_ICONHAND:
      return L"error";
    case MB_ICONQUESTION:
      return L"question";
    case MB_ICONEXCLAMATION:
      return L"warning";
    case MB_ICONASTERISK:
      return L"information";
    default:
      return nullptr;
  }
}

// The answer from the next action when it is an @msgbox naming one of the buttons.
std::optional<Button> answerFromInput(const std::vector<Button>& buttons) {
  auto& source = korvelInputSource();
  auto line = source.peekAction();
  if (!line) return std::nullopt;
  auto action = korvelParseAction(*line);
  if (!action || action->verb != L"msgbox") return std::nullopt;
  source.takeAction();
  CString word = action->rest.c_str();
  word.Trim();
  for (const Button& b : buttons) {
    if (word.CompareNoCase(b.word) == 0) return b;
  }
  source.rejectAction(*line, L"the box has no such button");
  return std::nullopt;
}

std::mutex nameMutex;
std::wstring applicationName = L"KORVEL";

}  // namespace

void korvelSetApplicationName(const wchar_t* name) {
  std::lock_guard lock(nameMutex);
  applicationName = name ? name : L"";
}

const wchar_t* korvelApplicationName() {
  std::lock_guard lock(nameMutex);
  return applicationName.c_str();
}

int korvelMessageBox(CWnd* /*owner*/, const wchar_t* text, const wchar_t* caption, UINT type) {
  std::vector<Button> buttons = buttonsOf(type);
  size_t defaultIndex = std::min<size_t>((type & MB_DEFMASK) >> 8, buttons.size() - 1);
  std::optional<Button> chosen = answerFromInput(buttons);
  Button answer = chosen.value_or(buttons[defaultIndex]);

  std::wstring line = L"[message box] ";
  line += caption ? caption : korvelApplicationName();
  if (const wchar_t* icon = iconName(type)) line += std::wstring(L" (") + icon + L")";
  line += L": ";
  line += text ? text : L"";
  line += L" [";
  for (size_t i = 0; i < buttons.size(); ++i) line += (i ? L"/" : L"") + std::wstring(buttons[i].word);
  line += L"] -> ";
  line += answer.word;
  if (!chosen) line += L" (default)";
  korvelShow(line);
  return answer.id;
}

int AfxMessageBox(LPCTSTR text, UINT type, UINT) { return korvelMessageBox(nullptr, text, nullptr, type); }

int AfxMessageBox(UINT stringId, UINT type, UINT) {
  const wchar_t* text = korvelFindString(stringId);
  return korvelMessageBox(nullptr, text ? text : L"", nullptr, type);
}

int MessageBox(HWND owner, LPCTSTR text, LPCTSTR caption, UINT type) {
  // An ownerless box without a caption is titled "错误" on the desktop.
  return korvelMessageBox(CWnd::FromHandle(owner), text, caption ? caption : L"错误", type);
}
