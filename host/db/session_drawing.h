#pragma once
// The drawing the session has open, as the editor's document manager tells
// it: a save of any other database (a part, a style or a sheet a command
// writes) never replaces that drawing's file, and says its failure where
// the user sees it, while the session's own saves of its drawing (QSAVE,
// SAVEAS, --save, recovery files) say theirs themselves.
class AcDbDatabase;

namespace korvel {

using SessionDrawing = const AcDbDatabase* (*)();
// Registered once, when the editor's library loads; without it no drawing
// counts as open.
void setSessionDrawing(SessionDrawing drawing);
const AcDbDatabase* sessionDrawing();

}  // namespace korvel
