#pragma once
// String values of the registry under HKEY_LOCAL_MACHINE and HKEY_CURRENT_USER, and the install folders of
// the CAD releases that the system knows. Every operation returns 1 on success and 0 on failure; a failed
// read leaves its output "".
#include "base/base_export.h"
#include "ui/cstring.h"

class KORVEL_BASE_EXPORT ArxRegedit {
  KORVEL_BASE_STATIC_CLASS(ArxRegedit)

  // Reads a value as text, whatever its stored type. A read never creates or changes a key.
  static int Arx_GetValueToReg(CString keyPath, CString valueName, CString& value);
  static int Arx_GetValueToRegUser(CString keyPath, CString valueName, CString& value);
  // Stores a string value, creating the key when it is missing. Key path, value name and text are limited
  // to 4095 characters each, as the reads are.
  static int Arx_SetValueToReg(CString keyPath, CString valueName, CString value);
  static int Arx_SetValueToRegUser(CString keyPath, CString valueName, CString value);

  // Install folders of the releases R15.0 to R18.0, with a trailing backslash.
  static int Arx_GetCAD2000Path(CString& folder);
  static int Arx_GetCAD2004Path(CString& folder);
  static int Arx_GetCAD2005Path(CString& folder);
  static int Arx_GetCAD2006Path(CString& folder);
  static int Arx_GetCAD2007Path(CString& folder);
  static int Arx_GetCAD2008Path(CString& folder);
  static int Arx_GetCAD2009Path(CString& folder);
  static int Arx_GetCAD2010Path(CString& folder);
  // Install folder of the map edition of R15.0, with a trailing backslash.
  static int Arx_GetMap2000Path(CString& folder);
};
