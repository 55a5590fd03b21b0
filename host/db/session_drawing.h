#pragma once
// The drawing the session has open, as the editor's document manager tells
// it: a save of any other database (a part, a style or a sheet a command
// writes) never replaces that drawing's file, nor keeps its backup over it,
// and says its failure where the user sees it, while the session's own
// saves of its drawing (QSAVE, SAVEAS, --save, recovery files) say theirs
// themselves. Nor is a slide written over it.
#include <string>
#include <string_view>

class AcDbDatabase;

namespace korvel {

using SessionDrawing = const AcDbDatabase* (*)();
// Registered once, when the editor's library loads; without it no drawing
// counts as open.
void setSessionDrawing(SessionDrawing drawing);
const AcDbDatabase* sessionDrawing();

// Whether `file` (a path of this file system), as written or as found
// without regard to case, leads to the file of the drawing the session has
// open (see AcDbDatabase::isDiskFile).
bool leadsToSessionDrawing(const std::string& file);

// Why a write over that file is refused.
inline constexpr std::wstring_view kSessionDrawingRefusal = L"it is the file of the drawing open in this session";

}  // namespace korvel
