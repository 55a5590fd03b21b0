/*
 * Checks that slides survive the trip to bytes and back, in memory and on disk, and that bad input
 * is refused with a message that says why. Small helpers build the material: a sample slide that
 * uses each record form, and raw headers to which hand-written records are appended. Some tests
 * compare encoded bytes or sizes with fixed expectations, while others feed raw bytes to decode,
 * so the two directions are also checked independently of each other. The file tests work inside a
 * temporary folder of their own.
 */
#include "gi/slide_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "testing/temp_folder.h"

using gi::Slide;
using gi::SlideError;
using gi::SlideFill;
using gi::SlideVector;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Order matters here, because the short records are measured from the start point of the vector
// before. The second vector starts 5, 5 from (10, 20) and ends 80, 80 from it, both small enough
// for one signed byte; the third starts at the second's own start, (15, 25). Reordering them would
// lose the coverage of the short forms.
Slide sampleSlide() {
  Slide slide;
  slide.width = 640;
  slide.height = 480;
  slide.aspectRatio = 1.5;
  slide.records = {
      SlideVector{{10, 20}, {600, 400}, 7},  // far apart: a full vector
      SlideVector{{15, 25}, {90, 100}, 7},   // near the last point: an offset vector
      SlideVector{{15, 25}, {40, 5}, 1},     // from the last point: a common-endpoint vector
      SlideFill{{{100, 100}, {200, 100}, {200, 180}, {100, 180}}, 3},
      SlideVector{{0, 0}, {32767, 479}, 255},  // far and at the edge of the range
      SlideFill{{{0, 0}, {5, 0}, {0, 5}}, 3},
  };
  return slide;
}

// The header of the public format description's sample dump: a 573 x 292
// screen, aspect 1.4647307, hardware fill 2, test number 0x1234 low byte first.
const Bytes kPublishedHeader = {0x41, 0x75, 0x74, 0x6F, 0x43, 0x41, 0x44, 0x20, 0x53, 0x6C, 0x69,
                                0x64, 0x65, 0x0D, 0x0A, 0x1A, 0x00, 0x56, 0x02, 0x3C, 0x02, 0x24,
                                0x01, 0x0B, 0x80, 0xDF, 0x00, 0x02, 0x00, 0x34, 0x12};

// Builds a 31-byte header around the highest pixel indexes, not the sizes: highX 99 stands for a
// slide 100 wide. With lowFirst false the 2-byte fields are swapped, and so is the test number
// written last, which tells a reader the byte order.
Bytes headerOf(int highX, int highY, bool lowFirst = true) {
  // The first 19 bytes run up to and include the level byte; they are single bytes, so the byte
  // order leaves them alone.
  Bytes bytes(kPublishedHeader.begin(), kPublishedHeader.begin() + 19);
  auto word = [&](int w) {
    if (lowFirst) {
      bytes.push_back(w & 0xff), bytes.push_back((w >> 8) & 0xff);
    } else {
      bytes.push_back((w >> 8) & 0xff), bytes.push_back(w & 0xff);
    }
  };
  word(highX);
  word(highY);
  // The four aspect bytes are copied as they stand, in the same order whatever lowFirst says.
  for (int i = 0; i < 4; ++i) bytes.push_back(kPublishedHeader[23 + i]);
  word(2);
  word(0x1234);
  return bytes;
}

// Takes the header by value, so one header can serve many cases without being changed.
Bytes withRecords(Bytes bytes, const Bytes& records) {
  bytes.insert(bytes.end(), records.begin(), records.end());
  return bytes;
}

}  // namespace

TEST(SlideFile, HeaderMatchesThePublishedLayoutByteForByte) {
  Slide slide;
  slide.width = 573;
  // The header holds the highest index, size less one, so 573 by 293 is stored as 572 and 292.
  slide.height = 293;
  slide.aspectRatio = 1.4647307;
  slide.records = {SlideVector{{572, 292}, {0, 0}, 7}};
  const Bytes bytes = slide.encode();
  // Must stop the test here if the result is short, since the slices below step 31 bytes into it.
  ASSERT_GE(bytes.size(), kPublishedHeader.size());
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 31), kPublishedHeader);
  // Then the colour, the vector and the end of file, as in the same sample.
  const Bytes records = {0x07, 0xFF, 0x3C, 0x02, 0x24, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFC};
  EXPECT_EQ(Bytes(bytes.begin() + 31, bytes.end()), records);
}

TEST(SlideFile, EncodeDecodeKeepsEveryRecord) {
  const Slide slide = sampleSlide();
  SlideError error;
  const Bytes bytes = slide.encode(&error);
  // An empty result counts as a failed encode, with the reason in error.
  ASSERT_FALSE(bytes.empty()) << error.message;
  Slide back;
  ASSERT_EQ(Slide::decode(bytes, back, &error), Acad::eOk) << error.message;
  EXPECT_EQ(back, slide);
}

// Short forms are judged from the previous vector's start. From (50, 50), the second vector's ends
// are 2, 3 and 10, -10 away, so it fits an offset record; the third starts at (52, 53) again, so
// only its far end, 3, 5 away, is stored.
TEST(SlideFile, NearbyVectorsUseTheShortRecords) {
  Slide slide;
  slide.width = slide.height = 100;
  slide.records = {SlideVector{{50, 50}, {0, 0}, 7}, SlideVector{{52, 53}, {60, 40}, 7},
                   SlideVector{{52, 53}, {55, 58}, 7}};
  const Bytes bytes = slide.encode();
  // colour 2 + full 8 + offset 5 + common endpoint 3 + end 2
  EXPECT_EQ(bytes.size(), 31u + 2 + 8 + 5 + 3 + 2);
  // The record type is the high byte of the first 2-byte field, so it comes second, after a data
  // byte.
  EXPECT_EQ(bytes[31 + 2 + 8 + 1], 0xFB);
  EXPECT_EQ(bytes[31 + 2 + 8 + 5 + 1], 0xFE);
}

TEST(SlideFile, WriteThenReadGivesTheSameSlide) {
  TempFolder folder;
  // The name is not ASCII, so writing and reading must both carry such a path through.
  const auto path = folder.path() / "亭.sld";
  const Slide slide = sampleSlide();
  ASSERT_EQ(slide.write(path), Acad::eOk);
  Slide back;
  SlideError error;
  ASSERT_EQ(Slide::read(path, back, &error), Acad::eOk) << error.message;
  EXPECT_EQ(back, slide);
  // Nothing is left beside the file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), std::filesystem::directory_iterator()),
            1);
}

TEST(SlideFile, HighByteFirstSlidesReadTheSame) {
  // One vector 1,2 -> 3,4 in colour 2, with every 2-byte field high byte first.
  const Bytes bytes = withRecords(headerOf(99, 49, false), {0xFF, 0x02, 0x00, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04,
                                                            0xFB, 0x01, 0x01, 0xFF, 0xFE, 0xFC, 0x00});
  Slide slide;
  SlideError error;
  ASSERT_EQ(Slide::decode(bytes, slide, &error), Acad::eOk) << error.message;
  EXPECT_EQ(slide.width, 100);
  EXPECT_EQ(slide.height, 50);
  ASSERT_EQ(slide.records.size(), 2u);
  EXPECT_EQ(std::get<SlideVector>(slide.records[0]), (SlideVector{{1, 2}, {3, 4}, 2}));
  // Both ends are offsets from (1, 2), the start of the vector before: 1, 1 gives (2, 3) and the
  // signed bytes -1, -2 give (0, 0).
  EXPECT_EQ(std::get<SlideVector>(slide.records[1]), (SlideVector{{2, 3}, {0, 0}, 2}));
}

TEST(SlideFile, DamagedSlidesGiveAClearError) {
  const Bytes header = headerOf(99, 99);
  struct Case {
    const char* what;
    Bytes bytes;
    Acad::ErrorStatus status;
    // Only a fragment of the expected message, looked up with find, so the wording around it is
    // free to change.
    const char* message;
  };
  // Each case is broken in one way, so that the intended check is the one that answers. In "offset
  // leaves the range", a vector starting at (0, 0) is followed by an offset whose first byte,
  // 0x80, is -128, which puts x at -128. In "fill ends early", the start record promises three
  // vertices but the end record comes after one.
  const std::vector<Case> cases = {
      {"empty", {}, Acad::eInvalidInput, "not a slide file"},
      {"another file", {'P', 'K', 3, 4, 0, 0}, Acad::eInvalidInput, "not a slide file"},
      {"header cut short", Bytes(header.begin(), header.begin() + 24), Acad::eInvalidInput, "header is truncated"},
      {"type indicator",
       [&] {
         Bytes b = header;
         b[17] = 0x55;
         return b;
       }(),
       Acad::eInvalidInput, "type indicator"},
      {"old level",
       [&] {
         Bytes b = header;
         // An older level has a status of its own, unlike the other damage here.
         b[18] = 1;
         return b;
       }(),
       Acad::eInvalidDwgVersion, "level 1"},
      {"test number",
       [&] {
         Bytes b = header;
         // The field now reads 0x1221 or, high byte first, 0x2112; neither is 0x1234, so no byte
         // order can be settled.
         b[29] = 0x21;
         return b;
       }(),
       Acad::eInvalidInput, "test number"},
      {"screen too large", headerOf(0x9000, 10), Acad::eInvalidInput, "screen size"},
      {"no end record", withRecords(header, {0x07, 0xFF}), Acad::eInvalidInput, "end-of-file record is missing"},
      {"vector cut short", withRecords(header, {0x01, 0x00, 0x02, 0x00}), Acad::eInvalidInput, "truncated vector"},
      {"unknown record", withRecords(header, {0x00, 0x80, 0x00, 0xFC}), Acad::eInvalidInput,
       "unknown record type 0x80"},
      {"offset vector first", withRecords(header, {0x01, 0xFB, 1, 1, 1, 0x00, 0xFC}), Acad::eInvalidInput,
       "offset vector before"},
      {"common endpoint first", withRecords(header, {0x01, 0xFE, 1, 0x00, 0xFC}), Acad::eInvalidInput,
       "common-endpoint vector before"},
      {"offset leaves the range", withRecords(header, {0, 0, 0, 0, 5, 0, 5, 0, 0x80, 0xFB, 0, 0, 0, 0x00, 0xFC}),
       Acad::eInvalidInput, "outside the screen range"},
      {"fill vertex without start", withRecords(header, {0x00, 0xFD, 1, 0, 1, 0, 0x00, 0xFC}), Acad::eInvalidInput,
       "without a start record"},
      {"fill of two vertices", withRecords(header, {0x00, 0xFD, 2, 0, 0xFF, 0xFF, 0x00, 0xFC}), Acad::eInvalidInput,
       "solid fill of 2 vertices"},
      {"fill ends early", withRecords(header, {0x00, 0xFD, 3,    0,    0xFF, 0xFF, 0x00, 0xFD, 1,    0,
                                               1,    0,    0x00, 0xFD, 0,    0,    0xFF, 0xFF, 0x00, 0xFC}),
       Acad::eInvalidInput, "ends after 1 of 3"},
      {"fill not closed", withRecords(header, {0x00, 0xFD, 3, 0, 0xFF, 0xFF, 0x00, 0xFC}), Acad::eInvalidInput,
       "not closed"},
      {"colour inside a fill", withRecords(header, {0x00, 0xFD, 3, 0, 0xFF, 0xFF, 0x03, 0xFF, 0x00, 0xFC}),
       Acad::eInvalidInput, "not closed"},
  };
  for (const Case& c : cases) {
    Slide slide;
    SlideError error;
    EXPECT_EQ(Slide::decode(c.bytes, slide, &error), c.status) << c.what;
    EXPECT_NE(error.message.find(c.message), std::string::npos) << c.what << ": " << error.message;
  }
}

// Tries each proper prefix, from no bytes up to all but the last. The full length is left out
// because it is valid; a cut exactly between two records must still fail, for want of the end
// record.
TEST(SlideFile, EveryTruncationIsRefused) {
  const Bytes bytes = sampleSlide().encode();
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    Slide slide;
    EXPECT_NE(Slide::decode(Bytes(bytes.begin(), bytes.begin() + size), slide), Acad::eOk) << size;
  }
}

TEST(SlideFile, InvalidSlidesAreNotWrittenAndLeaveTheOldFile) {
  TempFolder folder;
  const auto path = folder.write("old.sld", "previous contents");
  struct Case {
    const char* what;
    Slide slide;
    const char* message;
  };
  // A valid slide, copied and spoilt in one respect per case, so the refusal can only come from
  // that change.
  Slide base = sampleSlide();
  std::vector<Case> cases;
  cases.push_back({"no screen",
                   [&] {
                     Slide s = base;
                     s.width = 0;
                     return s;
                   }(),
                   "screen size"});
  cases.push_back({"colour",
                   [&] {
                     Slide s = base;
                     // One past 255, the highest colour the sample slide uses.
                     s.records = {SlideVector{{0, 0}, {1, 1}, 256}};
                     return s;
                   }(),
                   "colour outside"});
  cases.push_back({"negative point",
                   [&] {
                     Slide s = base;
                     s.records = {SlideVector{{-1, 0}, {1, 1}, 7}};
                     return s;
                   }(),
                   "outside 0-32767"});
  cases.push_back({"two-vertex fill",
                   [&] {
                     Slide s = base;
                     s.records = {SlideFill{{{0, 0}, {1, 1}}, 7}};
                     return s;
                   }(),
                   "3 to 10 vertices"});
  cases.push_back({"aspect",
                   [&] {
                     Slide s = base;
                     s.aspectRatio = -1;
                     return s;
                   }(),
                   "aspect ratio"});
  for (const Case& c : cases) {
    SlideError error;
    EXPECT_EQ(c.slide.write(path, &error), Acad::eInvalidInput) << c.what;
    EXPECT_NE(error.message.find(c.message), std::string::npos) << c.what << ": " << error.message;
  }
  // Read after the loop, so one check covers all the refused writes: had any of them truncated or
  // replaced the file, the old text would be gone.
  std::ifstream in(path);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "previous contents");
}

TEST(SlideFile, MissingFilesAndFoldersAreReported) {
  TempFolder folder;
  Slide slide;
  SlideError error;
  EXPECT_EQ(Slide::read(folder.path() / "none.sld", slide, &error), Acad::eFileNotFound);
  EXPECT_NE(error.message.find("none.sld"), std::string::npos);
  // The parent folders do not exist, and write is expected to report that rather than create them.
  EXPECT_EQ(sampleSlide().write(folder.path() / "no" / "such" / "x.sld", &error), Acad::eFileAccessErr);
}
