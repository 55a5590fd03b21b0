#pragma once
// _com_error: what the catalogue classes throw when an operation fails.
#include "ado/bstr.h"
#include "ado/comtypes.h"

class _com_error {
public:
  _com_error(HRESULT code, std::wstring description) : code_(code), description_(std::move(description)) {}

  HRESULT Error() const { return code_; }
  _bstr_t Description() const { return description_; }
  const wchar_t* ErrorMessage() const { return description_; }

private:
  HRESULT code_;
  _bstr_t description_;
};

// ADO's codes for the failures callers tell apart.
constexpr HRESULT adErrInvalidArgument = static_cast<HRESULT>(0x800A0BB9u);
constexpr HRESULT adErrNoCurrentRecord = static_cast<HRESULT>(0x800A0BCDu);
constexpr HRESULT adErrFeatureNotAvailable = static_cast<HRESULT>(0x800A0CB3u);
constexpr HRESULT adErrItemNotFound = static_cast<HRESULT>(0x800A0CC1u);
constexpr HRESULT adErrObjectClosed = static_cast<HRESULT>(0x800A0E78u);

// The host's own codes (customer bit set) that tell a catalogue file that is not there (or a folder in its place)
// from one that is there but cannot be read as a catalogue: empty, not a catalogue at all, truncated, or with a
// damaged page; from one that another program holds locked longer than a statement waits; and from one the system
// does not let this program open or read (no permission, a read error). The open says which for the file, and any
// later statement that meets damage, the lock or a read error says so too.
constexpr HRESULT korvelErrCatalogueMissing = static_cast<HRESULT>(0xA0040001u);
constexpr HRESULT korvelErrCatalogueDamaged = static_cast<HRESULT>(0xA0040002u);
constexpr HRESULT korvelErrCatalogueBusy = static_cast<HRESULT>(0xA0040003u);
constexpr HRESULT korvelErrCatalogueUnreadable = static_cast<HRESULT>(0xA0040004u);
