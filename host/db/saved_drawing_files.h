#pragma once
// The files that saves of drawings wrote in this process (the session's own
// drawing, or a part, a sheet a command wrote), so that a file written at
// the end of a run, the drawing's picture, is never written over one of
// them: a drawing saved and then closed for another is still the user's.
#include <string>

namespace korvel {

// Noted by every save that wrote a drawing to `file` (a path of this file
// system).
void noteDrawingSaved(const std::string& file);
// Whether `file` leads, by any name (see korvelLeadToOneFile), to a file a
// save of this process wrote a drawing to.
bool drawingSavedTo(const std::string& file);

}  // namespace korvel
