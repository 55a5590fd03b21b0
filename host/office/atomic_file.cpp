#include "office/atomic_file.h"

#include <fstream>
#include <iterator>

#include "win/atomicfile.h"

namespace korvel::office {
namespace fs = std::filesystem;

bool saveAtomically(const fs::path& target, const FileWriter& write, std::string* error) {
  const std::string why = korvelSaveAtomically(target.string(), [&write, &target](const std::string& temporary) {
    std::string reason;
    if (write(temporary, reason)) return std::string();
    return reason.empty() ? "cannot write " + target.string() : reason;
  });
  if (!why.empty() && error) *error = why;
  return why.empty();
}

bool readFileBytes(const fs::path& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

}  // namespace korvel::office
