/*
 * Keeps one process-wide list of resolved file names, which noted saves add to and queries search,
 * with one mutex held around both.
 */
#include "db/saved_drawing_files.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "win/paths.h"

namespace korvel {

namespace {

struct SavedFiles {
  std::mutex mutex;
  std::vector<std::string> files;  // as korvelResolvedPath names them
};

SavedFiles& saved() {
  static SavedFiles files;
  return files;
}

}  // namespace

void noteDrawingSaved(const std::string& file) {
  // The name is resolved before the lock is taken, and a drawing saved twice under one resolved
  // name takes a single entry.
  const std::string resolved = korvelResolvedPath(file);
  SavedFiles& s = saved();
  const std::lock_guard<std::mutex> hold(s.mutex);
  if (std::find(s.files.begin(), s.files.end(), resolved) == s.files.end()) s.files.push_back(resolved);
}

bool drawingSavedTo(const std::string& file) {
  SavedFiles& s = saved();
  const std::lock_guard<std::mutex> hold(s.mutex);
  return std::any_of(s.files.begin(), s.files.end(),
                     [&](const std::string& written) { return korvelLeadToOneFile(file, written); });
}

}  // namespace korvel
