#pragma once
// The view a drawing is saved with. A drawing file keeps it in the viewport
// record "*Active": the view direction and target in world coordinates and the
// twist. While the drawing is the document's, the view variables hold it
// (VIEWDIR and TARGET in the UCS, VIEWTWIST).
class AcDbDatabase;

namespace korvel {

// Writes the current view into the drawing's "*Active" record, before the
// drawing is saved; a record that holds it already is left untouched.
void keepCurrentView(AcDbDatabase& db);
// Makes the view of the drawing's "*Active" record the current one, as the
// drawing becomes the document's.
void showSavedView(AcDbDatabase& db);

}  // namespace korvel
