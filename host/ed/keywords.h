#pragma once
// Keyword lists of prompts, as given to acedInitGet: words separated by
// blanks, capital letters marking the abbreviation ("Arc Close Dist"), and
// optionally local names, a lone "_", then the global names in the same
// order ("Ja Nein _ Yes No").
#include <optional>
#include <string>
#include <vector>

namespace korvel {

// Whether typed input selects keyword: the whole keyword without regard to
// case; or, when its capitals lead it ("LType"), any longer prefix of it that
// covers them ("lt", "LTY"); or, when they stand inside it ("eXit"), exactly
// those capitals ("x").
bool keywordMatches(const std::wstring& keyword, const std::wstring& input);

class KeywordList {
 public:
  KeywordList() = default;
  explicit KeywordList(const std::wstring& spec);

  bool empty() const { return locals_.empty(); }
  // The global form of the keyword the input selects: a whole-word match
  // wins over an abbreviation, the earlier keyword over a later one. Input
  // starting with "_" is compared with the global names.
  std::optional<std::wstring> match(const std::wstring& input) const;
  // The position in the list of the keyword the input selects.
  std::optional<size_t> index(const std::wstring& input) const;
  // The global name of the keyword at a position index gave.
  const std::wstring& global(size_t i) const { return globals_[i]; }

 private:
  std::vector<std::wstring> locals_;
  std::vector<std::wstring> globals_;
};

}  // namespace korvel
