#include "ui/input_source.h"

#include <atomic>
#include <cwctype>

#include "ui/output_sink.h"
#include "ui/typed_input.h"

namespace {
KorvelNoInput noInput;
std::atomic<KorvelInputSource*> activeSource{&noInput};
}  // namespace

void KorvelInputSource::rejectAction(const std::wstring& action, const std::wstring& reason) {
  korvelShow(L"[input] " + action + L" not taken: " + reason);
}

void KorvelQueuedInput::push(std::wstring action) {
  std::lock_guard lock(mutex_);
  actions_.push_back(std::move(action));
}

std::optional<std::wstring> KorvelQueuedInput::peekAction() {
  std::lock_guard lock(mutex_);
  if (actions_.empty() || actions_.front().empty() || actions_.front()[0] != L'@') return std::nullopt;
  return actions_.front();
}

void KorvelQueuedInput::takeAction() {
  std::lock_guard lock(mutex_);
  if (!actions_.empty()) actions_.pop_front();
}

void KorvelQueuedInput::rejectAction(const std::wstring& action, const std::wstring& reason) {
  {
    std::lock_guard lock(mutex_);
    rejected_.push_back(action + L": " + reason);
  }
  KorvelInputSource::rejectAction(action, reason);
}

void KorvelQueuedInput::requestFailed(const std::wstring& reason) {
  std::lock_guard lock(mutex_);
  failed_.push_back(reason);
}

bool KorvelQueuedInput::empty() const {
  std::lock_guard lock(mutex_);
  return actions_.empty();
}

std::deque<std::wstring> KorvelQueuedInput::rejected() const {
  std::lock_guard lock(mutex_);
  return rejected_;
}

std::deque<std::wstring> KorvelQueuedInput::failedRequests() const {
  std::lock_guard lock(mutex_);
  return failed_;
}

KorvelInputSource& korvelInputSource() { return *activeSource.load(); }

KorvelTypedInput* korvelTypedInput() { return dynamic_cast<KorvelTypedInput*>(activeSource.load()); }

KorvelInputSource* korvelSetInputSource(KorvelInputSource* source) {
  return activeSource.exchange(source ? source : &noInput);
}

std::optional<KorvelAction> korvelParseAction(const std::wstring& line) {
  size_t start = line.find_first_not_of(L" \t");
  if (start == std::wstring::npos || line[start] != L'@') return std::nullopt;
  size_t verbEnd = line.find_first_of(L" \t", start);
  KorvelAction action;
  action.verb = line.substr(start + 1, verbEnd == std::wstring::npos ? std::wstring::npos : verbEnd - start - 1);
  for (wchar_t& c : action.verb) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
  if (verbEnd != std::wstring::npos) {
    size_t restStart = line.find_first_not_of(L" \t", verbEnd);
    if (restStart != std::wstring::npos) action.rest = line.substr(restStart);
  }
  while (!action.rest.empty() && (action.rest.back() == L'\r' || action.rest.back() == L'\n')) action.rest.pop_back();
  return action;
}

bool KorvelAction::fields(int count, std::wstring* out) const {
  size_t pos = 0;
  for (int i = 0; i < count; ++i) {
    if (pos >= rest.size()) {
      // Only the last field may be empty (an empty text).
      if (i == count - 1 && i > 0) {
        out[i].clear();
        return true;
      }
      return false;
    }
    if (i == count - 1) {
      out[i] = rest.substr(pos);
      return true;
    }
    size_t end = rest.find_first_of(L" \t", pos);
    out[i] = rest.substr(pos, end == std::wstring::npos ? std::wstring::npos : end - pos);
    pos = end == std::wstring::npos ? rest.size() : rest.find_first_not_of(L" \t", end);
    if (pos == std::wstring::npos) pos = rest.size();
  }
  return true;
}
