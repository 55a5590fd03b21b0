#include "win/folder_index.h"

#include <filesystem>
#include <list>
#include <mutex>
#include <unordered_map>

#include "rx/text_codec.h"

namespace korvel_win {

namespace {

// Folders with fewer entries are read at every look-up.
constexpr std::size_t kIndexedEntries = 256;
constexpr std::size_t kIndexedFolders = 8;

struct Index {
  std::string folder;
  dev_t device = 0;
  ino_t inode = 0;
  timespec modified{};
  std::unordered_map<std::string, std::string> byFolded;  // folded name -> first name in name order
};

std::mutex indexMutex;
std::list<Index> indexes;  // most recently used first

// The key a name is found under: its ASCII letters in upper case, and a name
// that is not UTF-8 but text of the user's locale (GBK bytes, as a shell
// under zh_CN.GBK names a file) in UTF-8, so that the name typed or given as
// its characters finds it.
std::string folded(const std::string& name) {
  const std::string& codeset = korvelLocaleCodeset();
  std::string out = codeset.empty() || korvelDecodeUtf8(name)
                        ? name
                        : korvelNameToBytes(korvelNameFromCodeset(name, codeset.c_str()));
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

void add(Index& index, const std::string& name) {
  auto [it, added] = index.byFolded.emplace(folded(name), name);
  if (!added && name < it->second) it->second = name;
}

bool stands(const Index& index, const struct stat& st) {
  return index.device == st.st_dev && index.inode == st.st_ino && index.modified.tv_sec == st.st_mtim.tv_sec &&
         index.modified.tv_nsec == st.st_mtim.tv_nsec;
}

std::string directory(const std::string& folder) { return folder.empty() ? "." : folder; }

std::list<Index>::iterator indexOf(const std::string& folder) {
  for (auto it = indexes.begin(); it != indexes.end(); ++it)
    if (it->folder == folder) return it;
  return indexes.end();
}

}  // namespace

std::string findInFolder(const std::string& folder, const std::string& name) {
  struct stat st {};
  const bool known = ::stat(directory(folder).c_str(), &st) == 0;
  {
    std::lock_guard lock(indexMutex);
    const auto it = indexOf(folder);
    if (it != indexes.end() && known && stands(*it, st)) {
      indexes.splice(indexes.begin(), indexes, it);
      const auto found = it->byFolded.find(folded(name));
      return found == it->byFolded.end() ? std::string() : found->second;
    }
  }
  Index index;
  const std::string key = folded(name);
  std::string match;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(directory(folder), ec)) {
    std::string candidate = entry.path().filename().string();
    if (folded(candidate) == key && (match.empty() || candidate < match)) match = candidate;
    add(index, candidate);
  }
  if (!known || ec || index.byFolded.size() < kIndexedEntries) return match;
  index.folder = folder;
  index.device = st.st_dev;
  index.inode = st.st_ino;
  index.modified = st.st_mtim;
  std::lock_guard lock(indexMutex);
  if (const auto it = indexOf(folder); it != indexes.end()) indexes.erase(it);
  indexes.push_front(std::move(index));
  if (indexes.size() > kIndexedFolders) indexes.pop_back();
  return match;
}

std::optional<struct stat> folderState(const std::string& folder) {
  struct stat st {};
  if (::stat(directory(folder).c_str(), &st) != 0) return std::nullopt;
  return st;
}

void noteAdded(const std::string& folder, const std::optional<struct stat>& before, const std::string& name) {
  if (!before) return;
  std::lock_guard lock(indexMutex);
  const auto it = indexOf(folder);
  if (it == indexes.end()) return;
  struct stat now {};
  if (!stands(*it, *before) || ::stat(directory(folder).c_str(), &now) != 0) {
    indexes.erase(it);
    return;
  }
  add(*it, name);
  it->modified = now.st_mtim;
}

}  // namespace korvel_win
