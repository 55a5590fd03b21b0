#include "office/zip_package.h"

#include <zip.h>

#include "office/atomic_file.h"

namespace korvel::office {
namespace fs = std::filesystem;
namespace {

// No part of a table document comes near this; a larger one is a damaged or hostile file.
constexpr zip_uint64_t kMaxPartSize = 256u << 20;

class Archive {
 public:
  explicit Archive(zip_t* archive) : archive_(archive) {}
  ~Archive() {
    if (archive_) zip_discard(archive_);
  }
  Archive(const Archive&) = delete;
  Archive& operator=(const Archive&) = delete;
  zip_t* get() const { return archive_; }
  // Closing writes the archive; afterwards there is nothing left to discard.
  bool close(std::string& error) {
    if (zip_close(archive_) == 0) {
      archive_ = nullptr;
      return true;
    }
    error = zip_strerror(archive_);
    return false;
  }

 private:
  zip_t* archive_;
};

std::string openError(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

bool readPart(zip_t* archive, zip_uint64_t index, std::string& bytes, std::string& error) {
  zip_stat_t stat;
  if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
    error = "unreadable entry";
    return false;
  }
  if (stat.size > kMaxPartSize) {
    error = "entry too large";
    return false;
  }
  zip_file_t* file = zip_fopen_index(archive, index, 0);
  if (!file) {
    error = zip_strerror(archive);
    return false;
  }
  bytes.resize(stat.size);
  const zip_int64_t got = zip_fread(file, bytes.data(), stat.size);
  zip_fclose(file);
  if (got < 0 || static_cast<zip_uint64_t>(got) != stat.size) {
    error = "damaged entry";
    return false;
  }
  return true;
}

}  // namespace

bool ZipPackage::open(const fs::path& path, std::string* error) {
  parts_.clear();
  int code = 0;
  Archive archive(zip_open(path.c_str(), ZIP_RDONLY, &code));
  std::string why;
  if (!archive.get()) {
    if (error) *error = path.string() + ": " + openError(code);
    return false;
  }
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* name = zip_get_name(archive.get(), i, ZIP_FL_ENC_GUESS);
    std::string bytes;
    if (!name || !readPart(archive.get(), i, bytes, why)) {
      if (error) *error = path.string() + ": " + why;
      parts_.clear();
      return false;
    }
    parts_.emplace_back(name, std::move(bytes));
  }
  return true;
}

bool ZipPackage::save(const fs::path& path, std::string* error) const {
  return saveAtomically(
      path,
      [this](const fs::path& temporary, std::string& why) {
        int code = 0;
        Archive archive(zip_open(temporary.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code));
        if (!archive.get()) {
          why = openError(code);
          return false;
        }
        for (const auto& [name, bytes] : parts_) {
          zip_source_t* source = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
          if (!source || zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            if (source) zip_source_free(source);
            why = zip_strerror(archive.get());
            return false;
          }
        }
        return archive.close(why);
      },
      error);
}

const std::string* ZipPackage::find(std::string_view name) const {
  for (const auto& part : parts_)
    if (part.first == name) return &part.second;
  return nullptr;
}

void ZipPackage::put(std::string_view name, std::string bytes) {
  for (auto& part : parts_) {
    if (part.first == name) {
      part.second = std::move(bytes);
      return;
    }
  }
  parts_.emplace_back(std::string(name), std::move(bytes));
}

}  // namespace korvel::office
