/*
 * Parses a keyword specification into parallel local and global lists and finds the keyword that
 * typed input selects. match() relies on index(), which picks the list and searches it through
 * findKeyword() and keywordMatches(); the position found is valid in both lists.
 */
#include "ed/keywords.h"

#include <sstream>

#include "rx/nocase.h"

namespace korvel {
namespace {

bool isCapital(wchar_t c) { return c >= L'A' && c <= L'Z'; }

// Starts of the capitals of a keyword and their count.
struct Capitals {
  std::wstring letters;
  size_t first = std::wstring::npos;
  bool contiguous = true;
};

Capitals capitalsOf(const std::wstring& keyword) {
  Capitals caps;
  size_t last = std::wstring::npos;
  for (size_t i = 0; i < keyword.size(); ++i) {
    if (!isCapital(keyword[i])) continue;
    if (caps.first == std::wstring::npos) caps.first = i;
    // A gap between capitals, as in "LineType", rules out prefix matching, so only "LT"
    // abbreviates it.
    if (last != std::wstring::npos && i != last + 1) caps.contiguous = false;
    caps.letters += keyword[i];
    last = i;
  }
  return caps;
}

bool isPrefixNoCase(const std::wstring& prefix, const std::wstring& text) {
  return prefix.size() <= text.size() && equalsNoCase(prefix, std::wstring_view(text).substr(0, prefix.size()));
}

int findKeyword(const std::vector<std::wstring>& words, const std::wstring& input) {
  // Whole words get a pass of their own: with "LType LT", input "lt" selects position 1, though it
  // also abbreviates the first.
  for (size_t i = 0; i < words.size(); ++i)
    if (equalsNoCase(words[i], input)) return static_cast<int>(i);
  for (size_t i = 0; i < words.size(); ++i)
    if (keywordMatches(words[i], input)) return static_cast<int>(i);
  return -1;
}

}  // namespace

bool keywordMatches(const std::wstring& keyword, const std::wstring& input) {
  if (input.empty()) return false;
  if (equalsNoCase(keyword, input)) return true;
  Capitals caps = capitalsOf(keyword);
  if (caps.letters.empty()) return false;
  // For "LType" the capitals are "LT": "l" is too short, "lty" matches, "ltx" is no prefix.
  if (caps.first == 0 && caps.contiguous) return input.size() >= caps.letters.size() && isPrefixNoCase(input, keyword);
  return equalsNoCase(caps.letters, input);
}

KeywordList::KeywordList(const std::wstring& spec) {
  std::wistringstream words(spec);
  std::wstring word;
  bool global = false;
  while (words >> word) {
    if (word == L"_") {
      global = true;
      continue;
    }
    (global ? globals_ : locals_).push_back(word);
  }
  // Without a "_" part, or with unequal counts, the local names serve as global ones, which keeps
  // each position valid in both lists.
  if (globals_.size() != locals_.size()) globals_ = locals_;
}

std::optional<size_t> KeywordList::index(const std::wstring& input) const {
  bool global = !input.empty() && input[0] == L'_';
  int i = global ? findKeyword(globals_, input.substr(1)) : findKeyword(locals_, input);
  if (i < 0) return std::nullopt;
  return static_cast<size_t>(i);
}

std::optional<std::wstring> KeywordList::match(const std::wstring& input) const {
  auto i = index(input);
  if (!i) return std::nullopt;
  return global(*i);
}

}  // namespace korvel
