#pragma once
// Recovery files: where the changes of the current drawing not yet saved go
// when the session is ended from outside (the terminal hung up, SIGTERM,
// SIGQUIT).
// Never the drawing itself: a file beside it named after it, NAME.recovered.dxf
// for NAME.dxf (NAME.recovered-2.dxf, -3 ... when that name is taken, so that
// an earlier recovery file is never written over); for an unnamed drawing
// beside the registry, named after its title (Drawing1.recovered.dxf).
// When the drawing's folder cannot take it (the user may not write there,
// or the recovery name would be longer than the system allows), it goes to
// the folder korvelcad_recovery beside the registry, named after the drawing
// and a number of its folder and name (its name cut short when it is long).
// When the drawing is opened next, the command line says that it has
// recovery files and where; they are not opened: the user decides.
#include <string>
#include <vector>

namespace korvel {

struct RecoveryWrite {
  // The file written; empty when nothing was unsaved or it could not be written.
  std::wstring file;
  // Why it could not be written.
  std::wstring error;
  // Why it is not beside the drawing, when it went to korvelcad_recovery.
  std::wstring notBeside;
};

// Writes the current drawing to a new recovery file, through its ordinary
// (atomic) save, when it has changes not yet saved.
RecoveryWrite writeRecoveryFile();

// The recovery files of the current drawing in the order of their numbers,
// as full paths.
std::vector<std::wstring> recoveryFiles();

// Says at the command line where the current drawing's recovery files are,
// when it has any.
void tellOfRecoveryFiles();

}  // namespace korvel
