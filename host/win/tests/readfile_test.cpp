// Reading a file whole: what is no regular file to read is told by its errno
// value, without an exception and without waiting.
#include "win/readfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "testing/temp_folder.h"

namespace {

TEST(ReadFile, ReadsARegularFileAndToldWhyNotOtherwise) {
  TempFolder folder("korvel-readfile");
  const std::string content("acad.pgp\0\xFF\r\n", 12);
  folder.write("file", content);
  folder.write("empty", "");
  std::filesystem::create_directory(folder.path() / "folder");
  ASSERT_EQ(::mkfifo(folder.file("pipe").c_str(), 0600), 0);
  folder.write("locked", "x");
  std::filesystem::permissions(folder.path() / "locked", std::filesystem::perms::owner_read,
                               std::filesystem::perm_options::remove);
  struct Case {
    const char* name;
    int error;
    std::string bytes;
  };
  const Case cases[] = {
      {"file", 0, content},
      {"empty", 0, ""},
      {"missing", ENOENT, ""},
      {"folder", EISDIR, ""},
      {"pipe", EINVAL, ""},
      // root reads a file whatever its permissions say
      {"locked", ::geteuid() == 0 ? 0 : EACCES, ::geteuid() == 0 ? "x" : ""},
  };
  for (const Case& c : cases) {
    std::string bytes = "stale";
    EXPECT_EQ(korvelReadFile(folder.file(c.name), bytes), c.error) << c.name;
    EXPECT_EQ(bytes, c.bytes) << c.name;
  }
}

}  // namespace
