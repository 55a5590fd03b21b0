#pragma once
// The AutoCAD profile "<<KORVEL V6>>" that the installer writes for each
// release it finds: the product's support folders first on the support path,
// the product's menu file, and for R19.1 the trusted paths. Texts are GBK.
#include <string>

#include "acad_releases.h"

// The install folder of QUENDAR, trimmed and ending with a backslash; FALSE
// when its "installPath" could not be read (`folder` is then empty).
BOOL ReadQuendarPath(std::string& folder);

// Writes the profile of the release below HKEY_CURRENT_USER. `installFolder`
// ends with a backslash; `acadFolder` (R15.0 only, ending with a backslash)
// is the AutoCAD folder found by FindAutoCADRelease. Failed writes are not
// reported: the profile may then be incomplete.
void WriteAcadProfile(const AcadRelease& release, const std::string& installFolder, const std::string& acadFolder);
