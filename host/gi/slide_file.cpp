#include "gi/slide_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "win/atomicfile.h"

namespace gi {
namespace {

// Header: the identification string, type 0x56, level 2, the highest x and y
// pixel, the aspect ratio times 10,000,000 (always low byte first), the
// hardware-fill word and the test number 0x1234 that tells the byte order
// of every other 2-byte field.
constexpr char kSlideId[] = "AutoCAD Slide\r\n\x1a";  // the array's NUL ends the id
constexpr std::size_t kIdLength = sizeof(kSlideId);   // 17
constexpr std::size_t kHeaderLength = 31;
constexpr std::uint8_t kTypeIndicator = 0x56;
constexpr std::uint8_t kLevelIndicator = 2;
constexpr std::uint16_t kTestNumber = 0x1234;
constexpr double kAspectUnit = 10000000.0;

enum RecordType : std::uint8_t {
  kOffsetVector = 0xfb,
  kEndOfFile = 0xfc,
  kSolidFill = 0xfd,
  kCommonEndpoint = 0xfe,
  kNewColour = 0xff,
};

Acad::ErrorStatus fail(SlideError* error, Acad::ErrorStatus status, std::string message) {
  if (error) {
    error->status = status;
    error->message = std::move(message);
  }
  return status;
}

bool fitsOffset(int delta) { return delta >= -128 && delta <= 127; }
bool onScreen(const SlidePoint& p) {
  return p.x >= 0 && p.x <= kMaxSlideCoordinate && p.y >= 0 && p.y <= kMaxSlideCoordinate;
}

// Written low byte first, as on the machines that make slides today.
class SlideWriter {
 public:
  std::vector<std::uint8_t> bytes;

  void byte(int b) { bytes.push_back(static_cast<std::uint8_t>(b & 0xff)); }
  void word(int w) {
    byte(w);
    byte(w >> 8);
  }
  void field(RecordType type, int low) {
    byte(low);
    byte(type);
  }
  void point(const SlidePoint& p) {
    word(p.x);
    word(p.y);
  }

  void colour(int c) {
    if (c == current_colour_) return;
    field(kNewColour, c);
    current_colour_ = c;
  }

  // The most compact record for the vector: a common-endpoint vector when it
  // starts at the last point, an offset vector when both ends lie near it.
  void vector(const SlideVector& v) {
    if (last_ && v.from == *last_ && fitsOffset(v.to.x - last_->x) && fitsOffset(v.to.y - last_->y)) {
      field(kCommonEndpoint, v.to.x - last_->x);
      byte(v.to.y - last_->y);
      last_ = v.to;
      return;
    }
    if (last_ && fitsOffset(v.from.x - last_->x) && fitsOffset(v.from.y - last_->y) && fitsOffset(v.to.x - last_->x) &&
        fitsOffset(v.to.y - last_->y)) {
      field(kOffsetVector, v.from.x - last_->x);
      byte(v.from.y - last_->y);
      byte(v.to.x - last_->x);
      byte(v.to.y - last_->y);
      last_ = v.from;
      return;
    }
    point(v.from);
    point(v.to);
    last_ = v.from;
  }

  // A fill is a run of fill records: a start record whose negative y marks it
  // and whose x counts the vertices, the vertices, and an end record with a
  // negative y.
  void fill(const SlideFill& f) {
    field(kSolidFill, 0);
    point({static_cast<int>(f.vertices.size()), -1});
    for (const SlidePoint& p : f.vertices) {
      field(kSolidFill, 0);
      point(p);
    }
    field(kSolidFill, 0);
    point({0, -1});
  }

 private:
  int current_colour_ = -1;
  std::optional<SlidePoint> last_;
};

std::optional<std::string> invalidRecord(const SlideRecord& record) {
  if (const auto* v = std::get_if<SlideVector>(&record)) {
    if (v->colour < 0 || v->colour > 255) return "vector colour outside 0-255";
    if (!onScreen(v->from) || !onScreen(v->to)) return "vector end outside 0-32767";
    return std::nullopt;
  }
  const auto& f = std::get<SlideFill>(record);
  if (f.colour < 0 || f.colour > 255) return "fill colour outside 0-255";
  if (f.vertices.size() < 3 || f.vertices.size() > kMaxFillVertices) return "fill needs 3 to 10 vertices";
  for (const SlidePoint& p : f.vertices) {
    if (!onScreen(p)) return "fill vertex outside 0-32767";
  }
  return std::nullopt;
}

class SlideReader {
 public:
  SlideReader(const std::vector<std::uint8_t>& bytes, SlideError* error) : bytes_(bytes), error_(error) {}

  Acad::ErrorStatus read(Slide& slide) {
    if (Acad::ErrorStatus es = header(slide); es != Acad::eOk) return es;
    while (true) {
      const std::size_t start = pos_;
      if (!has(2)) return damaged(start, "the end-of-file record is missing");
      const int low = firstFieldLow();
      const int type = firstFieldHigh();
      pos_ += 2;
      Acad::ErrorStatus es = Acad::eOk;
      if (type < 0x80) {
        es = fullVector(slide, start, (type << 8) | low);
      } else if (type == kOffsetVector) {
        es = offsetVector(slide, start, low);
      } else if (type == kEndOfFile) {
        return pendingFill_ ? damaged(start, "a solid fill is not closed") : Acad::eOk;
      } else if (type == kSolidFill) {
        es = fillRecord(slide, start);
      } else if (type == kCommonEndpoint) {
        es = commonEndpoint(slide, start, low);
      } else if (type == kNewColour) {
        colour_ = low;
      } else {
        return damaged(start, "unknown record type " + hex(type));
      }
      if (es != Acad::eOk) return es;
      if (pendingFill_ && type != kSolidFill) return damaged(start, "a solid fill is not closed");
    }
  }

 private:
  const std::vector<std::uint8_t>& bytes_;
  SlideError* error_;
  std::size_t pos_ = 0;
  bool lowFirst_ = true;
  int colour_ = 7;
  std::optional<SlidePoint> last_;
  std::optional<SlideFill> pendingFill_;
  std::size_t pendingCount_ = 0;

  static std::string hex(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", value);
    return text;
  }

  Acad::ErrorStatus damaged(std::size_t offset, const std::string& what) {
    return fail(error_, Acad::eInvalidInput, "damaged slide at byte " + std::to_string(offset) + ": " + what);
  }

  bool has(std::size_t n) const { return bytes_.size() - pos_ >= n; }
  int firstFieldLow() const { return lowFirst_ ? bytes_[pos_] : bytes_[pos_ + 1]; }
  int firstFieldHigh() const { return lowFirst_ ? bytes_[pos_ + 1] : bytes_[pos_]; }
  int word() {
    const int a = bytes_[pos_], b = bytes_[pos_ + 1];
    pos_ += 2;
    return static_cast<std::int16_t>(lowFirst_ ? (b << 8) | a : (a << 8) | b);
  }
  int offset() { return static_cast<std::int8_t>(bytes_[pos_++]); }

  Acad::ErrorStatus header(Slide& slide) {
    const std::size_t idBytes = std::min(bytes_.size(), kIdLength);
    if (!std::equal(kSlideId, kSlideId + idBytes, bytes_.begin()) || bytes_.empty())
      return fail(error_, Acad::eInvalidInput, "not a slide file");
    if (bytes_.size() < kHeaderLength) return damaged(bytes_.size(), "the header is truncated");
    pos_ = kIdLength;
    if (bytes_[pos_] != kTypeIndicator) return damaged(pos_, "unknown type indicator " + hex(bytes_[pos_]));
    if (bytes_[pos_ + 1] != kLevelIndicator)
      return fail(error_, Acad::eInvalidDwgVersion,
                  "slide level " + std::to_string(bytes_[pos_ + 1]) + " is not supported (only level 2)");
    const std::size_t test = kHeaderLength - 2;
    if (bytes_[test] == 0x34 && bytes_[test + 1] == 0x12) {
      lowFirst_ = true;
    } else if (bytes_[test] == 0x12 && bytes_[test + 1] == 0x34) {
      lowFirst_ = false;
    } else {
      return damaged(test, "the test number is not 0x1234");
    }
    pos_ += 2;
    const int highX = static_cast<std::uint16_t>(word());
    const int highY = static_cast<std::uint16_t>(word());
    if (highX > kMaxSlideCoordinate || highY > kMaxSlideCoordinate)
      return damaged(kIdLength + 2, "screen size out of range");
    slide.width = highX + 1;
    slide.height = highY + 1;
    std::uint32_t aspect = 0;
    for (int i = 3; i >= 0; --i) aspect = (aspect << 8) | bytes_[pos_ + i];
    slide.aspectRatio = aspect / kAspectUnit;
    pos_ = kHeaderLength;
    slide.records.clear();
    return Acad::eOk;
  }

  Acad::ErrorStatus addVector(Slide& slide, std::size_t start, SlidePoint from, SlidePoint to) {
    if (!onScreen(from) || !onScreen(to)) return damaged(start, "vector end outside the screen range");
    slide.records.push_back(SlideVector{from, to, colour_});
    return Acad::eOk;
  }

  Acad::ErrorStatus fullVector(Slide& slide, std::size_t start, int fromX) {
    if (!has(6)) return damaged(start, "truncated vector record");
    const int fromY = word();
    const int toX = word();
    const int toY = word();
    last_ = SlidePoint{fromX, fromY};
    return addVector(slide, start, *last_, {toX, toY});
  }

  Acad::ErrorStatus offsetVector(Slide& slide, std::size_t start, int lowByte) {
    if (!has(3)) return damaged(start, "truncated offset vector record");
    if (!last_) return damaged(start, "offset vector before any full vector");
    const int dx0 = static_cast<std::int8_t>(lowByte);
    const int dy0 = offset();
    const int dx1 = offset();
    const int dy1 = offset();
    const SlidePoint from{last_->x + dx0, last_->y + dy0};
    const SlidePoint to{last_->x + dx1, last_->y + dy1};
    last_ = from;
    return addVector(slide, start, from, to);
  }

  Acad::ErrorStatus commonEndpoint(Slide& slide, std::size_t start, int lowByte) {
    if (!has(1)) return damaged(start, "truncated common-endpoint record");
    if (!last_) return damaged(start, "common-endpoint vector before any full vector");
    const SlidePoint from = *last_;
    const SlidePoint to{from.x + static_cast<std::int8_t>(lowByte), from.y + offset()};
    last_ = to;
    return addVector(slide, start, from, to);
  }

  Acad::ErrorStatus fillRecord(Slide& slide, std::size_t start) {
    if (!has(4)) return damaged(start, "truncated solid fill record");
    const int x = word();
    const int y = word();
    if (!pendingFill_) {
      if (y >= 0) return damaged(start, "solid fill vertex without a start record");
      if (x < 3 || static_cast<std::size_t>(x) > kMaxFillVertices)
        return damaged(start, "solid fill of " + std::to_string(x) + " vertices");
      pendingFill_ = SlideFill{{}, colour_};
      pendingCount_ = static_cast<std::size_t>(x);
      return Acad::eOk;
    }
    if (y < 0) {
      if (pendingFill_->vertices.size() != pendingCount_)
        return damaged(start, "solid fill ends after " + std::to_string(pendingFill_->vertices.size()) + " of " +
                                  std::to_string(pendingCount_) + " vertices");
      slide.records.push_back(std::move(*pendingFill_));
      pendingFill_.reset();
      return Acad::eOk;
    }
    if (pendingFill_->vertices.size() == pendingCount_) return damaged(start, "solid fill has too many vertices");
    if (!onScreen({x, y})) return damaged(start, "fill vertex outside the screen range");
    pendingFill_->vertices.push_back({x, y});
    return Acad::eOk;
  }
};

// A name beside the target that no other writer picks.
}  // namespace

double Slide::displayAspectRatio() const {
  if (aspectRatio > 0.0) return aspectRatio;
  return height > 0 ? static_cast<double>(width) / height : 1.0;
}

std::vector<std::uint8_t> Slide::encode(SlideError* error) const {
  if (width < 1 || height < 1 || width > kMaxSlideCoordinate + 1 || height > kMaxSlideCoordinate + 1) {
    fail(error, Acad::eInvalidInput, "screen size must be 1 to 32768 pixels");
    return {};
  }
  const double aspect = std::round(displayAspectRatio() * kAspectUnit);
  if (!(aspectRatio >= 0.0 && aspect <= 4294967295.0)) {
    fail(error, Acad::eInvalidInput, "aspect ratio out of range");
    return {};
  }
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (auto why = invalidRecord(records[i])) {
      fail(error, Acad::eInvalidInput, "record " + std::to_string(i) + ": " + *why);
      return {};
    }
  }
  SlideWriter out;
  out.bytes.assign(kSlideId, kSlideId + kIdLength);
  out.byte(kTypeIndicator);
  out.byte(kLevelIndicator);
  out.word(width - 1);
  out.word(height - 1);
  const auto scaled = static_cast<std::uint32_t>(aspect);
  for (int i = 0; i < 4; ++i) out.byte(static_cast<int>(scaled >> (8 * i)));
  out.word(2);  // hardware fill: ignored by readers
  out.word(kTestNumber);
  for (const SlideRecord& record : records) {
    if (const auto* v = std::get_if<SlideVector>(&record)) {
      out.colour(v->colour);
      out.vector(*v);
    } else {
      const auto& f = std::get<SlideFill>(record);
      out.colour(f.colour);
      out.fill(f);
    }
  }
  out.field(kEndOfFile, 0);
  return std::move(out.bytes);
}

Acad::ErrorStatus Slide::decode(const std::vector<std::uint8_t>& bytes, Slide& slide, SlideError* error) {
  Slide result;
  SlideReader reader(bytes, error);
  if (Acad::ErrorStatus es = reader.read(result); es != Acad::eOk) return es;
  slide = std::move(result);
  return Acad::eOk;
}

Acad::ErrorStatus Slide::write(const std::filesystem::path& path, SlideError* error) const {
  SlideError encodeError;
  const std::vector<std::uint8_t> bytes = encode(&encodeError);
  if (bytes.empty()) return fail(error, encodeError.status, encodeError.message);
  // A slide goes into an existing folder; a missing one is the caller's mistake.
  std::error_code ec;
  if (path.has_parent_path() && !std::filesystem::is_directory(path.parent_path(), ec))
    return fail(error, Acad::eFileAccessErr, "no folder " + path.parent_path().string());
  const std::string why = korvelWriteFileAtomically(
      path.string(), std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (!why.empty()) return fail(error, Acad::eFileAccessErr, why);
  return Acad::eOk;
}

Acad::ErrorStatus Slide::read(const std::filesystem::path& path, Slide& slide, SlideError* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail(error, Acad::eFileNotFound, "cannot open " + path.string());
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return fail(error, Acad::eFileAccessErr, "cannot read " + path.string());
  SlideError decodeError;
  if (Acad::ErrorStatus es = decode(bytes, slide, &decodeError); es != Acad::eOk)
    return fail(error, es, path.string() + ": " + decodeError.message);
  return Acad::eOk;
}

}  // namespace gi
