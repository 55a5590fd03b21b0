// The line scanner gives the lines a plain reading gives, for texts that end
// on either side of its 64-byte blocks, lines shorter and longer than a
// block, blank lines, a last line without a line end, and every line end:
// a line feed, carriage returns before one, and a carriage return alone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dxf/line_scanner.h"

namespace {

using korvel::dxf::LineScanner;

// A line ends at a line feed, the returns right before it being part of its
// end, or at a return that no such run holds.
std::vector<std::string> plainLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  bool open = false;
  for (size_t k = 0; k < text.size(); ++k) {
    size_t run = k;
    while (run < text.size() && text[run] == '\r') ++run;
    const bool feedEnds = run < text.size() && text[run] == '\n';
    if (text[k] == '\n' || text[k] == '\r') {
      lines.push_back(line);
      line.clear();
      open = false;
      if (feedEnds) k = run;
      continue;
    }
    line += text[k];
    open = true;
  }
  if (open) lines.push_back(line);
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

const std::vector<std::string> kLineEnds = {"\n", "\r\n", "\r", "\r\r\n", "\r\r"};

TEST(LineScanner, GivesTheLinesOfAPlainReading) {
  const std::vector<std::string> pieces = {"0", "  10", "SECTION", "", std::string(63, 'x'), std::string(64, 'y'),
                                           std::string(130, 'z')};
  for (const std::string& lineEnd : kLineEnds) {
    for (size_t first = 0; first < pieces.size(); ++first) {
      std::string text;
      for (size_t k = 0; text.size() < 300; ++k) {
        text += pieces[(first + k) % pieces.size()];
        const std::string ended = text + lineEnd;
        SCOPED_TRACE(text.size());
        EXPECT_EQ(scan(text), plainLines(text));
        EXPECT_EQ(scan(ended), plainLines(ended));
        text += lineEnd;
      }
    }
  }
}

// A line end on either side of a block's last byte, or across it.
TEST(LineScanner, LineEndsAtTheEdgeOfABlock) {
  for (const std::string& lineEnd : kLineEnds) {
    for (size_t before = 56; before <= 72; ++before) {
      for (const std::string& after : {std::string(), std::string("b"), std::string("\n"), lineEnd}) {
        const std::string text = std::string(before, 'a') + lineEnd + after;
        SCOPED_TRACE(before);
        EXPECT_EQ(scan(text), plainLines(text));
      }
    }
  }
}

TEST(LineScanner, EmptyTextsAndLineEndsAlone) {
  const std::vector<std::string> texts = {"",   "\n",  "\n\n", std::string(64, '\n'), std::string(65, '\n'),
                                          "\r", "\r\r", "\r\n\r", std::string(64, '\r'), std::string(63, '\r') + "\n",
                                          std::string(64, '\r') + "\n"};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.size());
    EXPECT_EQ(scan(text), plainLines(text));
  }
}

// Runs of returns over several blocks, one after another, some closed by a
// line feed and some not, starting anywhere in a block.
TEST(LineScanner, RunsOfReturnsOverSeveralBlocks) {
  for (size_t lead = 0; lead < 64; lead += 7) {
    for (const std::string& close : {std::string("\n"), std::string("x"), std::string()}) {
      const std::string text = std::string(lead, 'a') + std::string(200, '\r') + close + "b" +
                               std::string(130, '\r') + "c" + std::string(70, '\r') + "\n" + std::string(129, '\r');
      SCOPED_TRACE(lead);
      EXPECT_EQ(scan(text), plainLines(text));
    }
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
