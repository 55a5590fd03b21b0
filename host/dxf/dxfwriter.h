#pragma once
// The DXF writer: a whole database as DXF 2013 (AC1027) text in UTF-8, with
// HEADER, CLASSES, TABLES, BLOCKS, ENTITIES and OBJECTS sections. Handles
// are the objects' own, so they survive a save and a load.
#include <string>

#include "db/database.h"

namespace korvel::dxf {

// eInvalidInput (and why, in error) when a value is not a finite number:
// the text is then not a faithful drawing and must not be kept.
Acad::ErrorStatus writeDatabase(AcDbDatabase& db, std::string& out, std::wstring* error = nullptr);
// Writes through a temporary file beside the target and renames it over the
// target, so a failed save leaves the old file as it was; given a backup
// name, the file replaced is kept under it (korvelSaveAtomically).
Acad::ErrorStatus saveDatabase(AcDbDatabase& db, const std::string& path, const std::string& backup,
                               std::wstring& error);

}  // namespace korvel::dxf
