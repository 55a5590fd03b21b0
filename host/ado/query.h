#pragma once
// A statement with its values kept apart from its text, so that no value from
// a user, a drawing or a file ever becomes SQL:
//
//   AdoQuery(L"SELECT * FROM %t WHERE 类型=? AND 名称=?").table(table).value(type).value(name)
//
// "?" stands for a value, bound as a parameter when the statement runs.
// "%t" stands for a table name: it is looked up in the catalogue's own table
// list (without regard to case) and put in as a quoted identifier; a name the
// catalogue does not have is refused. Placeholders inside quotes are text.
#include <string>
#include <vector>

#include "ado/variant.h"

class AdoQuery {
public:
  // Texts come as the framework's text converts (CString, literals, c_str()).
  explicit AdoQuery(const wchar_t* sql) : sql_(sql ? sql : L"") {}

  AdoQuery& table(const wchar_t* name) {
    tables_.emplace_back(name ? name : L"");
    return *this;
  }
  AdoQuery& value(const _variant_t& v) {
    values_.push_back(v);
    return *this;
  }

  const std::wstring& sql() const { return sql_; }
  const std::vector<std::wstring>& tables() const { return tables_; }
  const std::vector<_variant_t>& values() const { return values_; }

private:
  std::wstring sql_;
  std::vector<std::wstring> tables_;
  std::vector<_variant_t> values_;
};
