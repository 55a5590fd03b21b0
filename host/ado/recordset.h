#pragma once
// A recordset: the rows a statement yields, a current row, and the editing of
// that row. Opened on "SELECT * FROM table [WHERE ...]" with a lock type other
// than adLockReadOnly, it can change the current row (PutCollect, then Update
// or a move), add rows (AddNew ... Update) and delete the current row; each
// change reaches the catalogue file at once, for the row's own row id. Rows
// come in the table's order (row id) unless the statement orders them.
//
// Statements with values from a user, a drawing or a file are opened as an
// AdoQuery (ado/query.h), whose values are bound, never pasted into the text.
// With adCmdTable the source is a table name, checked against the catalogue.
// Failures throw _com_error.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "ado/adoenums.h"
#include "ado/comerror.h"
#include "ado/comptr.h"
#include "ado/connection.h"
#include "ado/query.h"
#include "ado/variant.h"

class CatalogueFile;
class Recordset;

// One field of the current row.
class Field {
public:
  Field(std::weak_ptr<Recordset> owner, int column) : owner_(std::move(owner)), column_(column) {}
  Field(const Field&) = delete;
  Field& operator=(const Field&) = delete;

  _bstr_t GetName() const;
  _variant_t GetValue() const;
  void PutValue(const _variant_t& value);

  // field->Value reads and assigns the value.
  class ValueProperty {
  public:
    explicit ValueProperty(Field& field) : field_(field) {}
    operator _variant_t() const { return field_.GetValue(); }
    template <typename Number>
      requires std::is_arithmetic_v<Number>
    operator Number() const {
      return static_cast<Number>(field_.GetValue());
    }
    ValueProperty& operator=(const _variant_t& value) {
      field_.PutValue(value);
      return *this;
    }

  private:
    Field& field_;
  } Value{*this};

private:
  std::shared_ptr<Recordset> owner() const;
  std::weak_ptr<Recordset> owner_;
  int column_;
};
using FieldPtr = std::shared_ptr<Field>;

// The fields of a recordset, by name (without regard to case) or position.
class Fields {
public:
  explicit Fields(std::weak_ptr<Recordset> owner) : owner_(std::move(owner)) {}
  long GetCount() const;
  FieldPtr GetItem(const _variant_t& index) const;

private:
  std::weak_ptr<Recordset> owner_;
};
using FieldsPtr = std::shared_ptr<Fields>;

class Recordset : public std::enable_shared_from_this<Recordset> {
public:
  static bool isClassName(const wchar_t* className) { return korvelIsClassName(className, L"ADODB.RECORDSET"); }

  Recordset() = default;
  Recordset(const Recordset&) = delete;
  Recordset& operator=(const Recordset&) = delete;

  // The active connection is a connection string (a connection of its own is
  // opened for the recordset) or an open connection. Opening a recordset that
  // is still open closes it first, dropping an unfinished edit.
  HRESULT Open(const _variant_t& source, const _variant_t& connectionString, long cursorType = adOpenUnspecified,
               long lockType = adLockUnspecified, long options = adCmdUnspecified);
  HRESULT Open(const _variant_t& source, const _ConnectionPtr& connection, long cursorType = adOpenUnspecified,
               long lockType = adLockUnspecified, long options = adCmdUnspecified);
  HRESULT Open(const AdoQuery& query, const _variant_t& connectionString, long cursorType = adOpenUnspecified,
               long lockType = adLockUnspecified, long options = adCmdText);
  HRESULT Open(const AdoQuery& query, const _ConnectionPtr& connection, long cursorType = adOpenUnspecified,
               long lockType = adLockUnspecified, long options = adCmdText);
  // Finishes an unfinished edit as Update would, then closes.
  HRESULT Close();
  long GetState() const { return file_ ? adStateOpen : adStateClosed; }

  // Each move first finishes an unfinished edit as Update would.
  HRESULT MoveFirst();
  HRESULT MoveLast();
  HRESULT MoveNext();
  HRESULT MovePrevious();
  VARIANT_BOOL GetadoEOF() const;
  VARIANT_BOOL GetBOF() const;
  // The rows not deleted.
  long GetRecordCount() const;

  _variant_t GetCollect(const _variant_t& index) const;
  void PutCollect(const _variant_t& index, const _variant_t& value);
  FieldsPtr GetFields() { return std::make_shared<::Fields>(weak_from_this()); }

  // Starts a new row; it is added by Update, by a move or by the next AddNew.
  HRESULT AddNew();
  HRESULT Update();
  // Only adAffectCurrent: deletes the current row.
  HRESULT Delete(long affect = adAffectCurrent);
  HRESULT UpdateBatch(long affect = adAffectAll);

  // rs->adoEOF and rs->BOF, VARIANT_TRUE or VARIANT_FALSE.
  class FlagProperty {
  public:
    FlagProperty(const Recordset& owner, VARIANT_BOOL (Recordset::*get)() const) : owner_(owner), get_(get) {}
    operator VARIANT_BOOL() const { return (owner_.*get_)(); }

  private:
    const Recordset& owner_;
    VARIANT_BOOL (Recordset::*get_)() const;
  };
  const FlagProperty adoEOF{*this, &Recordset::GetadoEOF};
  const FlagProperty BOF{*this, &Recordset::GetBOF};

  // rs->Collect[name] reads and assigns a field of the current row.
  class CollectProperty {
  public:
    class Item {
    public:
      Item(Recordset& owner, _variant_t index) : owner_(owner), index_(std::move(index)) {}
      operator _variant_t() const { return owner_.GetCollect(index_); }
      template <typename Number>
        requires std::is_arithmetic_v<Number>
      operator Number() const {
        return static_cast<Number>(owner_.GetCollect(index_));
      }
      Item& operator=(const _variant_t& value) {
        owner_.PutCollect(index_, value);
        return *this;
      }

    private:
      Recordset& owner_;
      _variant_t index_;
    };
    explicit CollectProperty(Recordset& owner) : owner_(owner) {}
    Item operator[](const _variant_t& index) const { return Item(owner_, index); }

  private:
    Recordset& owner_;
  };
  const CollectProperty Collect{*this};

  // rs->Fields->GetItem(name)->Value.
  class FieldsProperty {
  public:
    explicit FieldsProperty(Recordset& owner) : owner_(owner) {}
    FieldsPtr operator->() const { return owner_.GetFields(); }

  private:
    Recordset& owner_;
  };
  const FieldsProperty Fields{*this};

  // For Fields and Field.
  long columnCount() const;
  int columnIndex(const _variant_t& index) const;
  const std::wstring& columnName(int column) const;

private:
  struct Row {
    long long rowid = 0;
    std::vector<_variant_t> values;
    bool deleted = false;
  };
  enum class Edit { none, changing, adding };

  HRESULT openStatement(const std::shared_ptr<CatalogueFile>& file, const std::wstring& sql,
                        const std::vector<_variant_t>& values, long lockType);
  std::wstring sourceText(const _variant_t& source, const CatalogueFile& file, long options) const;
  void reset();
  void requireOpen() const;
  void requireEditable() const;
  Row& currentRow();
  const Row& currentRow() const;
  bool atEnd() const;
  bool atBegin() const;
  long liveCount() const;
  void finishEdit();
  void cancelEdit();
  void insertRow(Row& row);
  void updateRow(Row& row);
  void reloadRow(Row& row);

  std::shared_ptr<CatalogueFile> file_;
  std::wstring table_;  // empty for a recordset that cannot be edited
  std::vector<std::wstring> columns_;
  std::vector<Row> rows_;
  long position_ = -1;
  Edit edit_ = Edit::none;
  std::vector<bool> changed_;
  Row before_;
};

using _RecordsetPtr = KorvelComPtr<Recordset>;
