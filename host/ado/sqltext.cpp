#include "ado/sqltext.h"

#include <cwctype>
#include <vector>

#include "ado/catalogue.h"
#include "ado/comerror.h"
#include "ado/query.h"

namespace {

// The index just past a quoted part starting at i (quotes doubled inside).
std::size_t skipQuoted(const std::wstring& text, std::size_t i) {
  const wchar_t close = text[i] == L'[' ? L']' : text[i];
  for (++i; i < text.size(); ++i) {
    if (text[i] != close) continue;
    if (close != L']' && i + 1 < text.size() && text[i + 1] == close) {
      ++i;
      continue;
    }
    return i + 1;
  }
  return text.size();
}

bool isQuote(wchar_t c) { return c == L'\'' || c == L'"' || c == L'[' || c == L'`'; }

bool isBlank(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n'; }

std::size_t skipBlanks(const std::wstring& text, std::size_t i) {
  while (i < text.size() && isBlank(text[i])) ++i;
  return i;
}

// Matches a keyword (ASCII, without regard to case) followed by a blank or the end.
bool keywordAt(const std::wstring& text, std::size_t i, const wchar_t* word) {
  std::size_t k = 0;
  for (; word[k]; ++k)
    if (i + k >= text.size() || static_cast<wchar_t>(std::towupper(text[i + k])) != word[k]) return false;
  return i + k == text.size() || isBlank(text[i + k]) || text[i + k] == L'*';
}

std::wstring unquoted(const std::wstring& name) {
  if (name.size() < 2 || !isQuote(name.front())) return name;
  const wchar_t close = name.front() == L'[' ? L']' : name.front();
  std::wstring out;
  for (std::size_t i = 1; i + 1 < name.size(); ++i) {
    out += name[i];
    if (name[i] == close && close != L']') ++i;
  }
  return out;
}

// The top-level words of the text after the table; quoted parts and
// parenthesised parts are skipped. A comma counts as a word.
std::vector<std::wstring> topLevelWords(const std::wstring& text) {
  std::vector<std::wstring> words;
  int depth = 0;
  for (std::size_t i = 0; i < text.size();) {
    const wchar_t c = text[i];
    if (isQuote(c)) {
      i = skipQuoted(text, i);
    } else if (c == L'(' || c == L')') {
      depth += c == L'(' ? 1 : -1;
      ++i;
    } else if (depth == 0 && c == L',') {
      words.emplace_back(L",");
      ++i;
    } else if (depth == 0 && (std::iswalpha(c) || c == L'_')) {
      std::wstring word;
      for (; i < text.size() && (std::iswalnum(text[i]) || text[i] == L'_'); ++i) word += static_cast<wchar_t>(std::towupper(text[i]));
      words.push_back(word);
    } else {
      ++i;
    }
  }
  return words;
}

}  // namespace

std::wstring korvelExpandTables(const AdoQuery& query, const CatalogueFile& file) {
  const std::wstring& sql = query.sql();
  std::wstring out;
  std::size_t used = 0;
  for (std::size_t i = 0; i < sql.size();) {
    if (isQuote(sql[i])) {
      const std::size_t end = skipQuoted(sql, i);
      out.append(sql, i, end - i);
      i = end;
    } else if (sql.compare(i, 2, L"%t") == 0) {
      if (used >= query.tables().size())
        throw _com_error(adErrInvalidArgument, L"The statement names more tables than were given: \"" + sql + L"\".");
      out += korvelQuoteIdentifier(file.tableName(query.tables()[used++]));
      i += 2;
    } else {
      out += sql[i++];
    }
  }
  if (used != query.tables().size())
    throw _com_error(adErrInvalidArgument, L"The statement names fewer tables than were given: \"" + sql + L"\".");
  return out;
}

std::optional<SingleTableSelect> korvelSingleTableSelect(const std::wstring& sql) {
  std::size_t i = skipBlanks(sql, 0);
  if (!keywordAt(sql, i, L"SELECT")) return std::nullopt;
  i = skipBlanks(sql, i + 6);
  if (i >= sql.size() || sql[i] != L'*') return std::nullopt;
  i = skipBlanks(sql, i + 1);
  if (!keywordAt(sql, i, L"FROM")) return std::nullopt;
  i = skipBlanks(sql, i + 4);
  const std::size_t nameStart = i;
  if (i < sql.size() && isQuote(sql[i]))
    i = skipQuoted(sql, i);
  else
    while (i < sql.size() && !isBlank(sql[i]) && sql[i] != L';' && sql[i] != L',' && sql[i] != L'(') ++i;
  if (i == nameStart) return std::nullopt;
  const std::wstring name = sql.substr(nameStart, i - nameStart);
  std::wstring rest = sql.substr(i);
  while (!rest.empty() && (isBlank(rest.back()) || rest.back() == L';')) rest.pop_back();

  bool ordered = false;
  for (const std::wstring& word : topLevelWords(rest)) {
    if (word == L"," || word == L"JOIN" || word == L"UNION" || word == L"GROUP" || word == L"INTERSECT" ||
        word == L"EXCEPT")
      return std::nullopt;
    if (word == L"ORDER" || word == L"LIMIT") ordered = true;
  }
  return SingleTableSelect{unquoted(name), L"SELECT rowid, * FROM " + name + rest + (ordered ? L"" : L" ORDER BY rowid")};
}
