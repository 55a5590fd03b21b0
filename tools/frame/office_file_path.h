#pragma once
// The file an import reads: Word and Excel files are read in their zip-and-XML form, so a chosen ".doc" or
// ".xls" that is not there is looked for as ".docx" or ".xlsx".
#include <filesystem>

#include "ui/cstring.h"

std::filesystem::path OfficeFilePath(const CString& chosen);
