#pragma once
// CPinnowApp: the add-to-library tool's start. It reads the install folder
// the installer recorded and runs the dialog; the program ends with it.
#include "ui/cstring.h"
#include "win/registry.h"

class CPinnowApp {
 public:
  // Runs the program; false, as the program ends after the dialog.
  bool InitInstance();
  // The product key's installPath.
  static bool ReadInstallPath(CString& path);
  // A value of a key under HKEY_LOCAL_MACHINE, which is created when missing.
  static bool QueryRegValue(const wchar_t* key, const wchar_t* valueName, CString& value);
};
