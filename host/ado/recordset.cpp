#include "ado/recordset.h"

#include <cwctype>
#include <utility>

#include "ado/catalogue.h"
#include "ado/sqltext.h"

namespace {

// How long a recordset's own connection waits for another's lock.
constexpr long kOwnConnectionWaitSeconds = 15;

[[noreturn]] void noCurrentRecord() {
  throw _com_error(adErrNoCurrentRecord,
                   L"Either BOF or EOF is True, or the current record has been deleted. Requested operation requires a "
                   L"current record.");
}

[[noreturn]] void closed() { throw _com_error(adErrObjectClosed, L"Operation is not allowed when the object is closed."); }

bool sameColumnName(const std::wstring& a, const std::wstring& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::towlower(a[i]) != std::towlower(b[i])) return false;
  return true;
}

}  // namespace

// --- fields ---------------------------------------------------------------

std::shared_ptr<Recordset> Field::owner() const {
  auto recordset = owner_.lock();
  if (!recordset) closed();
  return recordset;
}

_bstr_t Field::GetName() const { return owner()->columnName(column_).c_str(); }

_variant_t Field::GetValue() const { return owner()->GetCollect(_variant_t(column_)); }

void Field::PutValue(const _variant_t& value) { owner()->PutCollect(_variant_t(column_), value); }

long Fields::GetCount() const {
  auto recordset = owner_.lock();
  if (!recordset) closed();
  return recordset->columnCount();
}

FieldPtr Fields::GetItem(const _variant_t& index) const {
  auto recordset = owner_.lock();
  if (!recordset) closed();
  return std::make_shared<Field>(owner_, recordset->columnIndex(index));
}

// --- opening and closing ----------------------------------------------------

HRESULT Recordset::Open(const _variant_t& source, const _variant_t& connectionString, long, long lockType, long options) {
  reset();
  auto file = CatalogueFile::open(_bstr_t(connectionString).str(), false, kOwnConnectionWaitSeconds);
  return openStatement(file, sourceText(source, *file, options), {}, lockType);
}

HRESULT Recordset::Open(const _variant_t& source, const _ConnectionPtr& connection, long, long lockType, long options) {
  reset();
  if (!connection) closed();
  auto file = connection->file();
  return openStatement(file, sourceText(source, *file, options), {}, lockType);
}

HRESULT Recordset::Open(const AdoQuery& query, const _variant_t& connectionString, long, long lockType, long) {
  reset();
  auto file = CatalogueFile::open(_bstr_t(connectionString).str(), false, kOwnConnectionWaitSeconds);
  return openStatement(file, korvelExpandTables(query, *file), query.values(), lockType);
}

HRESULT Recordset::Open(const AdoQuery& query, const _ConnectionPtr& connection, long, long lockType, long) {
  reset();
  if (!connection) closed();
  auto file = connection->file();
  return openStatement(file, korvelExpandTables(query, *file), query.values(), lockType);
}

std::wstring Recordset::sourceText(const _variant_t& source, const CatalogueFile& file, long options) const {
  const std::wstring text = _bstr_t(source).str();
  if (options == adCmdTable || options == adCmdTableDirect) return L"SELECT * FROM " + korvelQuoteIdentifier(file.tableName(text));
  return text;
}

HRESULT Recordset::openStatement(const std::shared_ptr<CatalogueFile>& file, const std::wstring& sql,
                                 const std::vector<_variant_t>& values, long lockType) {
  const auto single = korvelSingleTableSelect(sql);
  const bool editable = single && lockType != adLockReadOnly && lockType != adLockUnspecified && file->isTable(single->table);
  CatalogueStatement statement(*file, editable ? single->sql : sql);
  statement.bindAll(values);
  const int first = editable ? 1 : 0;
  for (int c = first; c < statement.columnCount(); ++c) columns_.push_back(statement.columnName(c));
  while (statement.step()) {
    Row row;
    row.rowid = editable ? static_cast<long long>(statement.column(0)) : 0;
    for (int c = first; c < statement.columnCount(); ++c) row.values.push_back(statement.column(c));
    rows_.push_back(std::move(row));
  }
  table_ = editable ? file->tableName(single->table) : std::wstring();
  file_ = file;
  position_ = 0;
  return S_OK;
}

void Recordset::reset() {
  file_.reset();
  table_.clear();
  columns_.clear();
  rows_.clear();
  position_ = -1;
  edit_ = Edit::none;
}

HRESULT Recordset::Close() {
  requireOpen();
  try {
    finishEdit();
  } catch (const _com_error&) {
    reset();
    throw;
  }
  reset();
  return S_OK;
}

// --- position ------------------------------------------------------------------

void Recordset::requireOpen() const {
  if (!file_) closed();
}

long Recordset::liveCount() const {
  long n = 0;
  for (const Row& row : rows_) n += row.deleted ? 0 : 1;
  return n;
}

bool Recordset::atEnd() const { return liveCount() == 0 || position_ >= static_cast<long>(rows_.size()); }

bool Recordset::atBegin() const { return liveCount() == 0 || position_ < 0; }

VARIANT_BOOL Recordset::GetadoEOF() const {
  requireOpen();
  return atEnd() ? VARIANT_TRUE : VARIANT_FALSE;
}

VARIANT_BOOL Recordset::GetBOF() const {
  requireOpen();
  return atBegin() ? VARIANT_TRUE : VARIANT_FALSE;
}

long Recordset::GetRecordCount() const {
  requireOpen();
  return liveCount();
}

HRESULT Recordset::MoveFirst() {
  requireOpen();
  finishEdit();
  position_ = 0;
  while (position_ < static_cast<long>(rows_.size()) && rows_[static_cast<std::size_t>(position_)].deleted) ++position_;
  return S_OK;
}

HRESULT Recordset::MoveLast() {
  requireOpen();
  finishEdit();
  position_ = static_cast<long>(rows_.size()) - 1;
  while (position_ >= 0 && rows_[static_cast<std::size_t>(position_)].deleted) --position_;
  return S_OK;
}

HRESULT Recordset::MoveNext() {
  requireOpen();
  if (atEnd()) noCurrentRecord();
  finishEdit();
  do ++position_;
  while (position_ < static_cast<long>(rows_.size()) && rows_[static_cast<std::size_t>(position_)].deleted);
  return S_OK;
}

HRESULT Recordset::MovePrevious() {
  requireOpen();
  if (atBegin()) noCurrentRecord();
  finishEdit();
  do --position_;
  while (position_ >= 0 && rows_[static_cast<std::size_t>(position_)].deleted);
  return S_OK;
}

// --- fields of the current row ----------------------------------------------------

long Recordset::columnCount() const {
  requireOpen();
  return static_cast<long>(columns_.size());
}

const std::wstring& Recordset::columnName(int column) const {
  requireOpen();
  return columns_.at(static_cast<std::size_t>(column));
}

int Recordset::columnIndex(const _variant_t& index) const {
  requireOpen();
  if (index.vt == VT_I2 || index.vt == VT_I4 || index.vt == VT_I8) {
    const long long i = static_cast<long long>(index);
    if (i >= 0 && i < static_cast<long long>(columns_.size())) return static_cast<int>(i);
  } else if (index.vt == VT_BSTR) {
    for (std::size_t c = 0; c < columns_.size(); ++c)
      if (sameColumnName(columns_[c], index.bstrVal)) return static_cast<int>(c);
  }
  throw _com_error(adErrItemNotFound, L"Item cannot be found in the collection corresponding to the requested name or "
                                      L"ordinal: " + (index.vt == VT_BSTR ? std::wstring(index.bstrVal) : std::wstring()));
}

const Recordset::Row& Recordset::currentRow() const {
  requireOpen();
  if (atEnd() || atBegin() || rows_[static_cast<std::size_t>(position_)].deleted) noCurrentRecord();
  return rows_[static_cast<std::size_t>(position_)];
}

Recordset::Row& Recordset::currentRow() { return const_cast<Row&>(std::as_const(*this).currentRow()); }

_variant_t Recordset::GetCollect(const _variant_t& index) const {
  const int column = columnIndex(index);
  return currentRow().values[static_cast<std::size_t>(column)];
}

void Recordset::PutCollect(const _variant_t& index, const _variant_t& value) {
  requireEditable();
  const int column = columnIndex(index);
  Row& row = currentRow();
  if (edit_ == Edit::none) {
    before_ = row;
    edit_ = Edit::changing;
    changed_.assign(columns_.size(), false);
  }
  row.values[static_cast<std::size_t>(column)] = value;
  changed_[static_cast<std::size_t>(column)] = true;
}

// --- changes ------------------------------------------------------------------------

void Recordset::requireEditable() const {
  requireOpen();
  if (table_.empty())
    throw _com_error(adErrFeatureNotAvailable,
                     L"Current Recordset does not support updating: it is read-only, or its statement is not a SELECT * "
                     L"over one table.");
}

HRESULT Recordset::AddNew() {
  requireEditable();
  finishEdit();
  rows_.push_back(Row{0, std::vector<_variant_t>(columns_.size(), _variant_t::null()), false});
  position_ = static_cast<long>(rows_.size()) - 1;
  edit_ = Edit::adding;
  changed_.assign(columns_.size(), false);
  return S_OK;
}

HRESULT Recordset::Update() {
  requireOpen();
  finishEdit();
  return S_OK;
}

HRESULT Recordset::UpdateBatch(long) { return Update(); }

HRESULT Recordset::Delete(long affect) {
  requireEditable();
  if (affect != adAffectCurrent) throw _com_error(adErrFeatureNotAvailable, L"Only the current record can be deleted.");
  if (edit_ == Edit::adding) {
    cancelEdit();
    return S_OK;
  }
  cancelEdit();
  Row& row = currentRow();
  CatalogueStatement statement(*file_, L"DELETE FROM " + korvelQuoteIdentifier(table_) + L" WHERE rowid = ?");
  statement.bindAll({_variant_t(row.rowid)});
  statement.step();
  row.deleted = true;
  return S_OK;
}

void Recordset::cancelEdit() {
  if (edit_ == Edit::adding) {
    rows_.pop_back();
    position_ = static_cast<long>(rows_.size());
  } else if (edit_ == Edit::changing) {
    rows_[static_cast<std::size_t>(position_)] = before_;
  }
  edit_ = Edit::none;
}

// Writes the edited or added row. A row the catalogue refuses is dropped from
// the recordset's edit, so that the error is reported once.
void Recordset::finishEdit() {
  if (edit_ == Edit::none) return;
  Row& row = rows_[static_cast<std::size_t>(position_)];
  try {
    if (edit_ == Edit::adding)
      insertRow(row);
    else
      updateRow(row);
    reloadRow(row);
  } catch (const _com_error&) {
    cancelEdit();
    throw;
  }
  edit_ = Edit::none;
}

void Recordset::insertRow(Row& row) {
  std::wstring names, marks;
  std::vector<_variant_t> values;
  for (std::size_t c = 0; c < columns_.size(); ++c) {
    if (!changed_[c]) continue;
    names += (values.empty() ? L"" : L", ") + korvelQuoteIdentifier(columns_[c]);
    marks += values.empty() ? L"?" : L", ?";
    values.push_back(row.values[c]);
  }
  const std::wstring table = korvelQuoteIdentifier(table_);
  CatalogueStatement statement(*file_, values.empty() ? L"INSERT INTO " + table + L" DEFAULT VALUES"
                                                      : L"INSERT INTO " + table + L" (" + names + L") VALUES (" + marks + L")");
  statement.bindAll(values);
  statement.step();
  row.rowid = sqlite3_last_insert_rowid(file_->db());
}

void Recordset::updateRow(Row& row) {
  std::wstring assignments;
  std::vector<_variant_t> values;
  for (std::size_t c = 0; c < columns_.size(); ++c) {
    if (!changed_[c]) continue;
    assignments += (values.empty() ? L"" : L", ") + korvelQuoteIdentifier(columns_[c]) + L" = ?";
    values.push_back(row.values[c]);
  }
  values.push_back(_variant_t(row.rowid));
  CatalogueStatement statement(*file_, L"UPDATE " + korvelQuoteIdentifier(table_) + L" SET " + assignments + L" WHERE rowid = ?");
  statement.bindAll(values);
  statement.step();
  if (sqlite3_changes(file_->db()) == 0)
    throw _com_error(E_FAIL, L"Row cannot be located for updating: it was deleted since it was read.");
}

// Reads the row back, so that it shows what the catalogue stored (defaults,
// the column's type).
void Recordset::reloadRow(Row& row) {
  CatalogueStatement statement(*file_, L"SELECT * FROM " + korvelQuoteIdentifier(table_) + L" WHERE rowid = ?");
  statement.bindAll({_variant_t(row.rowid)});
  if (!statement.step()) return;
  for (int c = 0; c < statement.columnCount() && c < static_cast<int>(row.values.size()); ++c)
    row.values[static_cast<std::size_t>(c)] = statement.column(c);
}
