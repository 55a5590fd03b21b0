// The line scanner gives the lines a plain split at each newline gives, for
// texts that end on either side of its 64-byte blocks, lines shorter and
// longer than a block, blank lines and a last line without a newline.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dxf/line_scanner.h"

namespace {

using korvel::dxf::LineScanner;

std::vector<std::string> splitAtNewlines(const std::string& text) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < text.size()) {
    const size_t newline = text.find('\n', at);
    const size_t end = newline == std::string::npos ? text.size() : newline;
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

// The text is copied into a buffer of exactly its size, so that a read past
// its end is one the address sanitizer sees.
std::vector<std::string> scan(const std::string& text) {
  auto buffer = std::make_unique<char[]>(text.size());
  text.copy(buffer.get(), text.size());
  LineScanner lines(buffer.get(), buffer.get() + text.size());
  std::vector<std::string> found;
  for (std::string_view line; lines.next(line);) found.emplace_back(line);
  EXPECT_TRUE(lines.atEnd());
  return found;
}

TEST(LineScanner, GivesTheLinesOfASplitAtEachNewline) {
  const std::vector<std::string> pieces = {"0", "  10", "SECTION\r", "", std::string(63, 'x'), std::string(64, 'y'),
                                           std::string(130, 'z')};
  for (size_t first = 0; first < pieces.size(); ++first) {
    std::string text;
    for (size_t k = 0; text.size() < 300; ++k) {
      text += pieces[(first + k) % pieces.size()];
      const std::string ended = text + "\n";
      SCOPED_TRACE(text.size());
      EXPECT_EQ(scan(text), splitAtNewlines(text));
      EXPECT_EQ(scan(ended), splitAtNewlines(ended));
      text += "\n";
    }
  }
}

TEST(LineScanner, EmptyTextsAndNewlinesAlone) {
  const std::vector<std::string> texts = {"", "\n", "\n\n", std::string(64, '\n'), std::string(65, '\n')};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.size());
    EXPECT_EQ(scan(text), splitAtNewlines(text));
  }
}

TEST(LineScanner, PositionIsWhereTheNextLineStarts) {
  const std::string text = std::string(70, 'a') + "\nb\n";
  LineScanner lines(text.data(), text.data() + text.size());
  std::string_view line;
  ASSERT_TRUE(lines.next(line));
  EXPECT_EQ(lines.position(), text.data() + 71);
  EXPECT_FALSE(lines.atEnd());
  ASSERT_TRUE(lines.next(line));
  EXPECT_EQ(line, "b");
  EXPECT_TRUE(lines.atEnd());
  EXPECT_FALSE(lines.next(line));
}

}  // namespace
