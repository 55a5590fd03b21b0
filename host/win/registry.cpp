#include "win/registry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <type_traits>
#include <unordered_map>

#include "rx/text_codec.h"
#include "win/atomicfile.h"
#include "win/file_lock.h"
#include "win/file_stamp.h"
#include "win/readfile.h"
#include "win/regtree.h"

namespace {

constexpr std::uintptr_t kFirstHive = 0x80000000u;

// How long a change waits for the lock on the registry. A change of another
// korvelcad holds it for the milliseconds of a rewrite; a lock held for
// seconds is another program's (a backup that copies the folder, a process
// that is stuck), which no wait outlasts.
constexpr auto kLockWait = std::chrono::seconds(5);

// An exclusive lock on PATH.lock for the length of one change, so that two
// processes never both read, change and rewrite the file at the same time.
// It waits at most `wait` for another holder; busy() then tells that
// another still holds it.
class FileLock {
public:
  FileLock(const std::string& path, std::chrono::milliseconds wait) {
    std::error_code ec;
    const auto folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    fd_ = ::open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ >= 0) busy_ = !korvelLockBefore(fd_, std::chrono::steady_clock::now() + wait);
  }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock() {
    if (fd_ >= 0) ::close(fd_);
  }

  bool busy() const { return busy_; }

private:
  int fd_ = -1;
  bool busy_ = false;
};

// An open key: its hive and the names of the keys leading to it.
struct OpenKey {
  std::size_t hive = 0;
  std::vector<std::wstring> path;
  REGSAM access = 0;
};

std::vector<std::wstring> splitKeyPath(LPCWSTR subKey) {
  std::vector<std::wstring> parts;
  if (!subKey) return parts;
  std::wstring part;
  for (const wchar_t* p = subKey;; ++p) {
    if (*p == L'\\' || *p == 0) {
      if (!part.empty()) parts.push_back(std::move(part));
      part.clear();
      if (*p == 0) break;
    } else {
      part += *p;
    }
  }
  return parts;
}

std::string defaultRegistryPath() {
  if (const char* env = std::getenv("KORVEL_REGISTRY"); env && *env) return env;
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.config/korvel/registry";
}

// Why the registry cannot be kept at path: something that is there and is not a file (a folder named by a slip
// of the hand, a device); empty when it can.
std::string pathRefusal(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return {};
  return "the registry " + path + (S_ISDIR(st.st_mode) ? " is a folder, not a file" : " is not a file");
}

class Registry {
public:
  static Registry& instance() {
    static Registry registry;
    return registry;
  }

  std::mutex mutex;

  void setPath(const std::string& path) {
    explicitPath_ = path;
    loaded_ = false;
    lockGivenUp_ = false;
  }

  std::string path() const { return explicitPath_ ? *explicitPath_ : defaultRegistryPath(); }

  // Brings the tree up to the file's current content.
  void refresh() {
    const std::string file = path();
    const std::optional<KorvelFileStamp> now = korvelFileStamp(file);
    if (loaded_ && file == loadedPath_ && now == stamp_) return;
    load(file, now);
  }

  // Runs a change under the file lock on the file's current content, then
  // rewrites the file when the change altered anything.
  template <typename Change>
  LONG change(Change&& apply) {
    const std::string file = path();
    // Not even a lock file is made beside what is not a registry file.
    if (const std::string refusal = pathRefusal(file); !refusal.empty()) {
      std::fprintf(stderr, "registry: %s; the change is refused\n", refusal.c_str());
      return ERROR_ACCESS_DENIED;
    }
    // Once a wait has run out, later changes only try the lock: the session
    // goes on, waiting no more.
    FileLock lock(file, lockGivenUp_ ? std::chrono::milliseconds(0) : kLockWait);
    if (lock.busy() && !lockGivenUp_) {
      std::fprintf(stderr, "registry: %s is busy: another program holds %s.lock; settings are not saved while it does\n",
                   file.c_str(), file.c_str());
      lockGivenUp_ = true;
    }
    refresh();
    if (writesRefused_) {
      std::fprintf(stderr, "registry: %s is damaged; the change is refused\n", file.c_str());
      return ERROR_ACCESS_DENIED;
    }
    bool changed = false;
    const LONG status = apply(changed);
    if (status != ERROR_SUCCESS || !changed) return status;
    // Not saved: the next read takes the file as it is.
    if (lock.busy()) {
      loaded_ = false;
      return ERROR_SHARING_VIOLATION;
    }
    const std::string failure = korvelWriteFileAtomically(file, regTreeToText(tree_));
    if (!failure.empty()) {
      std::fprintf(stderr, "registry: %s\n", failure.c_str());
      loaded_ = false;
      return ERROR_WRITE_FAULT;
    }
    stamp_ = korvelFileStamp(file);
    return ERROR_SUCCESS;
  }

  RegNode* node(const OpenKey& key) {
    RegNode* n = &tree_.hives[key.hive];
    for (const std::wstring& part : key.path)
      if (!(n = n->child(part))) return nullptr;
    return n;
  }

  LONG resolve(HKEY key, OpenKey& out) const {
    const auto value = reinterpret_cast<std::uintptr_t>(key);
    if (value >= kFirstHive && value < kFirstHive + 6 && value != kFirstHive + 4) {
      out = OpenKey{value == kFirstHive + 5 ? 4 : value - kFirstHive, {}, KEY_ALL_ACCESS};
      return ERROR_SUCCESS;
    }
    const auto it = handles_.find(value);
    if (it == handles_.end()) return ERROR_INVALID_HANDLE;
    out = it->second;
    return ERROR_SUCCESS;
  }

  HKEY newHandle(OpenKey key) {
    const std::uintptr_t value = nextHandle_++;
    handles_.emplace(value, std::move(key));
    return reinterpret_cast<HKEY>(value);
  }

  bool closeHandle(HKEY key) { return handles_.erase(reinterpret_cast<std::uintptr_t>(key)) > 0; }

private:
  void load(const std::string& file, const std::optional<KorvelFileStamp>& now) {
    tree_ = RegTree{};
    loadedPath_ = file;
    stamp_ = now;
    loaded_ = true;
    writesRefused_ = false;
    if (!now) return;
    std::string content;
    if (const int error = korvelReadFile(file, content); error != 0) {
      // Not a file (a folder, a device): nothing of ours to read or to keep.
      if (const std::string refusal = pathRefusal(file); !refusal.empty()) {
        std::fprintf(stderr, "registry: %s; it reads as empty and is left as it is\n", refusal.c_str());
        return;
      }
      std::fprintf(stderr, "registry: cannot read %s: %s; changes are refused\n", file.c_str(), std::strerror(error));
      writesRefused_ = true;
      return;
    }
    RegParseResult parsed = regTreeFromText(content);
    if (parsed.error.empty()) {
      tree_ = std::move(parsed.tree);
      return;
    }
    setAside(file, parsed.error);
  }

  // Keeps a damaged file under a new name so that no later change overwrites it.
  void setAside(const std::string& file, const std::string& reason) {
    std::string bad = file + ".bad";
    for (int n = 2; korvelFileStamp(bad); ++n) bad = file + ".bad." + std::to_string(n);
    if (::rename(file.c_str(), bad.c_str()) == 0) {
      std::fprintf(stderr, "registry: %s is damaged (%s); starting empty, the damaged file is kept as %s\n",
                   file.c_str(), reason.c_str(), bad.c_str());
      stamp_ = korvelFileStamp(file);
      return;
    }
    std::fprintf(stderr, "registry: %s is damaged (%s); starting empty, changes are refused\n", file.c_str(),
                 reason.c_str());
    writesRefused_ = true;
  }

  std::optional<std::string> explicitPath_;
  std::string loadedPath_;
  std::optional<KorvelFileStamp> stamp_;
  bool loaded_ = false;
  bool writesRefused_ = false;
  // A wait for the lock ran out (another program holds it).
  bool lockGivenUp_ = false;
  RegTree tree_;
  std::unordered_map<std::uintptr_t, OpenKey> handles_;
  std::uintptr_t nextHandle_ = 0x1000;
};

std::wstring valueNameOf(LPCWSTR name) { return name ? name : L""; }

// Copies name and its terminator into a buffer of *chars characters.
LONG copyName(const std::wstring& name, LPWSTR buffer, LPDWORD chars) {
  if (!buffer || !chars) return ERROR_INVALID_PARAMETER;
  if (*chars <= name.size()) return ERROR_MORE_DATA;
  std::wmemcpy(buffer, name.c_str(), name.size() + 1);
  *chars = static_cast<DWORD>(name.size());
  return ERROR_SUCCESS;
}

// The size rules shared by value queries and value enumeration.
LONG copyData(const RegValueData& value, LPDWORD type, LPBYTE data, LPDWORD size) {
  if (type) *type = value.type;
  if (!size) return data ? ERROR_INVALID_PARAMETER : ERROR_SUCCESS;
  const auto needed = static_cast<DWORD>(value.bytes.size());
  if (data && *size < needed) {
    *size = needed;
    return ERROR_MORE_DATA;
  }
  if (data && needed > 0) std::memcpy(data, value.bytes.data(), needed);
  *size = needed;
  return ERROR_SUCCESS;
}

// Runs read on the node of an open key (and the key), under the registry's
// lock and on the file's current content.
template <typename Read>
LONG readKey(HKEY key, Read&& read) {
  Registry& reg = Registry::instance();
  std::lock_guard guard(reg.mutex);
  OpenKey opened;
  if (const LONG status = reg.resolve(key, opened); status != ERROR_SUCCESS) return status;
  reg.refresh();
  RegNode* n = reg.node(opened);
  if (!n) return ERROR_KEY_DELETED;
  if constexpr (std::is_invocable_v<Read, RegNode&, OpenKey&>)
    return read(*n, opened);
  else
    return read(*n);
}

// Runs change on the values of an open key that was opened to set values.
template <typename Change>
LONG changeValues(HKEY key, Change&& change) {
  Registry& reg = Registry::instance();
  std::lock_guard guard(reg.mutex);
  OpenKey opened;
  if (const LONG status = reg.resolve(key, opened); status != ERROR_SUCCESS) return status;
  if (!(opened.access & KEY_SET_VALUE)) return ERROR_ACCESS_DENIED;
  return reg.change([&](bool& changed) {
    RegNode* n = reg.node(opened);
    if (!n) return ERROR_KEY_DELETED;
    const LONG status = change(*n);
    changed = status == ERROR_SUCCESS;
    return status;
  });
}

LONG openOrCreate(HKEY key, LPCWSTR subKey, REGSAM access, PHKEY result, LPDWORD disposition) {
  if (!result) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  Registry& reg = Registry::instance();
  std::lock_guard guard(reg.mutex);
  OpenKey base;
  if (const LONG status = reg.resolve(key, base); status != ERROR_SUCCESS) return status;
  const auto parts = splitKeyPath(subKey);
  if (!parts.empty() && !(base.access & KEY_CREATE_SUB_KEY)) return ERROR_ACCESS_DENIED;
  OpenKey opened{base.hive, base.path, access};
  bool created = false;
  const LONG status = reg.change([&](bool& changed) {
    RegNode* n = reg.node(base);
    if (!n) return ERROR_KEY_DELETED;
    for (const std::wstring& part : parts) {
      RegNode* next = n->child(part);
      if (!next) {
        next = &n->addChild(part);
        changed = created = true;
      }
      opened.path.push_back(next->name);
      n = next;
    }
    return ERROR_SUCCESS;
  });
  if (status != ERROR_SUCCESS) return status;
  if (disposition) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
  *result = reg.newHandle(std::move(opened));
  return ERROR_SUCCESS;
}

}  // namespace

void korvelSetRegistryPath(const std::string& path) {
  Registry& reg = Registry::instance();
  std::lock_guard guard(reg.mutex);
  reg.setPath(path);
}

std::string korvelRegistryPath() {
  Registry& reg = Registry::instance();
  std::lock_guard guard(reg.mutex);
  return reg.path();
}

std::string korvelRegistryPathRefusal() { return pathRefusal(korvelRegistryPath()); }

LONG RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD, REGSAM access, PHKEY result) {
  if (!result) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  return readKey(key, [&](RegNode& base, OpenKey& opened) {
    RegNode* n = &base;
    for (const std::wstring& part : splitKeyPath(subKey)) {
      if (!(n = n->child(part))) return ERROR_FILE_NOT_FOUND;
      opened.path.push_back(n->name);
    }
    opened.access = access;
    *result = Registry::instance().newHandle(std::move(opened));
    return ERROR_SUCCESS;
  });
}

LONG RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD, LPWSTR, DWORD, REGSAM access, const SECURITY_ATTRIBUTES*,
                     PHKEY result, LPDWORD disposition) {
  return openOrCreate(key, subKey, access, result, disposition);
}

LONG RegCreateKeyW(HKEY key, LPCWSTR subKey, PHKEY result) {
  return openOrCreate(key, subKey, KEY_ALL_ACCESS, result, nullptr);
}

LONG RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD, LPDWORD type, LPBYTE data, LPDWORD size) {
  return readKey(key, [&](RegNode& n) {
    const RegValueData* value = n.value(valueNameOf(valueName));
    return value ? copyData(*value, type, data, size) : ERROR_FILE_NOT_FOUND;
  });
}

LONG RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD, DWORD type, const BYTE* data, DWORD size) {
  if (!data && size > 0) return ERROR_INVALID_PARAMETER;
  return changeValues(key, [&](RegNode& n) {
    n.setValue(valueNameOf(valueName), RegValueData{type, std::vector<BYTE>(data, data + size)});
    return ERROR_SUCCESS;
  });
}

LONG RegDeleteValueW(HKEY key, LPCWSTR valueName) {
  return changeValues(key, [&](RegNode& n) { return n.removeValue(valueNameOf(valueName)) ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND; });
}

LONG RegDeleteKeyW(HKEY key, LPCWSTR subKey) {
  Registry& reg = Registry::instance();
  std::lock_guard guard(reg.mutex);
  OpenKey parent;
  if (const LONG status = reg.resolve(key, parent); status != ERROR_SUCCESS) return status;
  auto parts = splitKeyPath(subKey);
  parent.path.insert(parent.path.end(), parts.begin(), parts.end());
  if (parent.path.empty()) return ERROR_ACCESS_DENIED;
  const std::wstring name = parent.path.back();
  parent.path.pop_back();
  return reg.change([&](bool& changed) {
    RegNode* n = reg.node(parent);
    RegNode* target = n ? n->child(name) : nullptr;
    if (!target) return ERROR_FILE_NOT_FOUND;
    if (!target->children.empty()) return ERROR_ACCESS_DENIED;
    n->removeChild(name);
    changed = true;
    return ERROR_SUCCESS;
  });
}

LONG RegDeleteKeyA(HKEY key, LPCSTR subKey) {
  const std::wstring wide = korvelFromUtf8(subKey ? subKey : "");
  return RegDeleteKeyW(key, wide.c_str());
}

LONG RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, LPDWORD nameChars, LPDWORD, LPWSTR keyClass, LPDWORD classChars,
                   PFILETIME lastWrite) {
  return readKey(key, [&](RegNode& n) {
    if (index >= n.children.size()) return ERROR_NO_MORE_ITEMS;
    if (const LONG status = copyName(n.children[index]->name, name, nameChars); status != ERROR_SUCCESS) return status;
    if (keyClass && classChars && *classChars > 0) *keyClass = 0;
    if (classChars) *classChars = 0;
    if (lastWrite) *lastWrite = FILETIME{0, 0};
    return ERROR_SUCCESS;
  });
}

LONG RegEnumValueW(HKEY key, DWORD index, LPWSTR name, LPDWORD nameChars, LPDWORD, LPDWORD type, LPBYTE data,
                   LPDWORD size) {
  return readKey(key, [&](RegNode& n) {
    if (index >= n.values.size()) return ERROR_NO_MORE_ITEMS;
    const auto& [valueName, value] = n.values[index];
    if (const LONG status = copyName(valueName, name, nameChars); status != ERROR_SUCCESS) return status;
    return copyData(value, type, data, size);
  });
}

LONG RegCloseKey(HKEY key) {
  Registry& reg = Registry::instance();
  std::lock_guard guard(reg.mutex);
  OpenKey opened;
  if (const LONG status = reg.resolve(key, opened); status != ERROR_SUCCESS) return status;
  reg.closeHandle(key);
  return ERROR_SUCCESS;
}
