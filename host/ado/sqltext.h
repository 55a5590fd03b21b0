#pragma once
// Internal to host/ado: what the recordset needs to know of a statement's text.
#include <optional>
#include <string>

class AdoQuery;
class CatalogueFile;

// The query's text with each "%t" replaced by its checked, quoted table name.
std::wstring korvelExpandTables(const AdoQuery& query, const CatalogueFile& file);

// A "SELECT * FROM table ..." over one table, which a recordset can edit.
struct SingleTableSelect {
  std::wstring table;  // the name as written, unquoted
  std::wstring sql;    // the statement with the row id as its first column, in row id order unless it orders itself
};
std::optional<SingleTableSelect> korvelSingleTableSelect(const std::wstring& sql);
