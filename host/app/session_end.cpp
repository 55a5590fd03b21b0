/*
 * Has the recovery file written and puts the outcome into one line that starts with what ended the
 * session.
 */
#include "session_end.h"

#include <csignal>

#include "ed/recovery_file.h"
#include "rx/text_codec.h"

namespace korvelcad {

std::string keepUnsavedWork(int signal) {
  const std::string why = signal == SIGTERM   ? "ended by SIGTERM"
                          : signal == SIGQUIT ? "ended by SIGQUIT"
                                              : "the terminal hung up";
  const korvel::RecoveryWrite kept = korvel::writeRecoveryFile();
  // An error is reported before the file name is looked at; an empty name without an error adds
  // nothing to the reason.
  if (!kept.error.empty()) return why + "; the unsaved drawing could not be kept: " + korvelToUtf8(kept.error);
  if (kept.file.empty()) return why;
  const std::string where = why + "; the unsaved drawing was written to " + korvelToUtf8(kept.file);
  if (kept.notBeside.empty()) return where;
  return where + ", as it could not be written beside the drawing (" + korvelToUtf8(kept.notBeside) + ")";
}

}  // namespace korvelcad
