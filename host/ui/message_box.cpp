#include "ui/message_box.h"

#include <cwctype>
#include <mutex>
#include <vector>

#include "ui/input_source.h"
#include "ui/output_sink.h"
#include "ui/resources.h"
#include "ui/typed_input.h"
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

std::wstring buttonWords(const std::vector<Button>& buttons) {
  std::wstring words;
  for (size_t i = 0; i < buttons.size(); ++i) words += (i ? L"|" : L"") + std::wstring(buttons[i].word);
  return words;
}

std::optional<Button> buttonNamed(const std::vector<Button>& buttons, CString word, bool initialToo) {
  word.Trim();
  for (const Button& b : buttons) {
    if (word.CompareNoCase(b.word) == 0) return b;
    if (initialToo && word.GetLength() == 1 && std::towlower(static_cast<wint_t>(word[0])) == static_cast<wint_t>(b.word[0])) return b;
  }
  return std::nullopt;
}

// The answer from the next action when it is an @msgbox naming one of the
// buttons. At a terminal a button's name or first letter typed alone answers
// too; Esc takes Cancel (where the box has one), Enter the default button,
// and anything else is refused and asked again.
std::optional<Button> answerFromInput(const std::vector<Button>& buttons) {
  auto& source = korvelInputSource();
  KorvelTypedInput* typedInput = korvelTypedInput();
  const bool asking = typedInput && typedInput->interactive();
  for (;;) {
    if (auto line = source.peekAction()) {
      auto action = korvelParseAction(*line);
      if (!action || action->verb != L"msgbox") return std::nullopt;
      source.takeAction();
      if (auto chosen = buttonNamed(buttons, action->rest.c_str(), false)) return chosen;
      source.rejectAction(*line, L"the box has no such button");
      if (!asking) return std::nullopt;
      continue;
    }
    if (!asking) return std::nullopt;
    auto typed = typedInput->takeTyped();
    if (!typed || typed->line.empty()) return std::nullopt;
    if (typed->kind == KorvelTyped::Kind::kEscape) return buttonNamed(buttons, L"cancel", false);
    if (auto chosen = buttonNamed(buttons, typed->line.c_str(), true)) return chosen;
    source.rejectAction(typed->line, L"answer the box with " + buttonWords(buttons) + L" (or @msgbox " + buttonWords(buttons) + L")");
  }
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

  std::wstring line = L"[message box] ";
  line += caption ? caption : korvelApplicationName();
  if (const wchar_t* icon = iconName(type)) line += std::wstring(L" (") + icon + L")";
  line += L": ";
  line += text ? text : L"";
  line += L" [";
  for (size_t i = 0; i < buttons.size(); ++i) line += (i ? L"/" : L"") + std::wstring(buttons[i].word);
  line += L"]";
  // A person at a terminal sees the question before answering it.
  const KorvelTypedInput* typedInput = korvelTypedInput();
  const bool asking = typedInput && typedInput->interactive();
  if (asking) korvelShow(line);

  std::optional<Button> chosen = answerFromInput(buttons);
  Button answer = chosen.value_or(buttons[defaultIndex]);
  std::wstring result = std::wstring(L" -> ") + answer.word + (chosen ? L"" : L" (default)");
  korvelShow(asking ? L"[message box]" + result : line + result);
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
