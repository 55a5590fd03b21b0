#pragma once
// Builds a catalogue file from SQL text (the build turns data/*.sql into the
// install folder's catalogues). The file appears whole or not at all: it is
// built under a temporary name and renamed into place.
#include <string>

// Empty on success, else a one-line reason (the SQL file's error included).
std::string korvelCreateCatalogue(const std::string& sqlPath, const std::string& dbPath);
