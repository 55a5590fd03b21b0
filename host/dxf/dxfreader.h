#pragma once
// The DXF reader: DXF text or binary DXF (any release that has HEADER, TABLES,
// BLOCKS, ENTITIES and OBJECTS sections) into a database. Objects of
// unknown types are kept as proxies and written back unchanged.
#include <string>
#include <string_view>

#include "db/database.h"

namespace korvel::dxf {

// Reads into `db`, which must be empty (made without a default drawing).
// On failure returns a status and a one-line message naming the line; the
// database may then hold part of the drawing and should be discarded.
Acad::ErrorStatus readDatabase(AcDbDatabase& db, std::string_view text, std::wstring& error);
// Reads a file into a fresh database and hands it to `db` only when the
// whole file was read: a damaged file leaves `db` as it was.
Acad::ErrorStatus loadDatabase(AcDbDatabase& db, const std::string& path, std::wstring& error);

}  // namespace korvel::dxf
