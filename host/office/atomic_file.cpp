#include "office/atomic_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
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

std::optional<fs::path> saveUnderFreeName(const CandidateName& candidate, const FileWriter& write, std::string* error) {
  const auto failed = [error](std::string why) {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  const fs::path folder = candidate(1).parent_path();
  std::error_code ec;
  if (!folder.empty() && !fs::create_directories(folder, ec) && ec)
    return failed("cannot create " + folder.string() + ": " + ec.message());
  KorvelTemporaryFile written(folder.string());
  if (written.path().empty())
    return failed("cannot make a temporary file in " + folder.string() + ": " + std::strerror(errno));
  std::string reason;
  if (!write(written.path(), reason)) return failed(reason.empty() ? "cannot write " + written.path() : reason);
  std::string name;
  if (!korvelCreateFreeName([&candidate](int n) { return candidate(n).string(); }, name))
    return failed("cannot save " + name + ": " + std::strerror(errno));
  if (!written.replace(name)) {
    const int why = errno;
    ::unlink(name.c_str());  // the empty file that held the name
    return failed("cannot save " + name + ": " + std::strerror(why));
  }
  return name;
}

bool readFileBytes(const fs::path& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

}  // namespace korvel::office
