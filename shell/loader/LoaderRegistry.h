#pragma once
// The loader's registry helpers and the per-release profile values it writes when AutoCAD unloads it.
#include "ui/cstring.h"
#include "win/wintypes.h"

// A string value of a key below HKEY_CURRENT_USER or HKEY_LOCAL_MACHINE (the key is created when missing);
// value is "" and the answer false when the key or the value cannot be read.
BOOL GetUserStringValue(const CString& key, const CString& valueName, CString& value);
BOOL GetMachineStringValue(const CString& key, const CString& valueName, CString& value);
// Writes a REG_SZ or REG_DWORD value below HKEY_CURRENT_USER, creating the key when missing.
BOOL SetUserStringValue(const CString& key, const CString& valueName, const CString& text);
BOOL SetUserDwordValue(const CString& key, const CString& valueName, DWORD value);

// For AutoCAD R18.0, R18.1 and R18.2: names profileName as the current profile of the release's product
// (its "Profiles" key's default value) and sets "NoStartUpDialog" of the profile "<<PLOM V7>>" to 1.
void ResetAcadProfile2010(const CString& profileName);
void ResetAcadProfile2011(const CString& profileName);
void ResetAcadProfile2012(const CString& profileName);

// The install folder the installer recorded (HKEY_LOCAL_MACHINE "SOFTWARE\\Brenmoor\\KORVEL\\V6" value
// "installPath"), ending with a separator; false and "" when it is not recorded.
BOOL GetInstallPath(CString& folder);
