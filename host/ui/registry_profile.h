#pragma once
// The profile store kept in the registry, so that dialog placements and dialog data outlive a run: each section
// is a key under HKEY_CURRENT_USER "Software\Brenmoor\KORVEL\Profiles", each entry a string value of it.
#include "ui/acui_dialog.h"

class KorvelRegistryProfile : public KorvelProfileStore {
 public:
  // "" when the section or the entry is missing.
  CString read(const CString& section, const CString& entry) override;
  void write(const CString& section, const CString& entry, const CString& value) override;
};
