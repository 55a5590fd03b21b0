#pragma once
// Slides: the vector screen images that the slide commands write and the
// slide picker and previews show (.sld, the format of Release 9 and later).
// A slide is a screen of pixels with (0, 0) at the lower left corner, holding
// coloured vectors and solid-filled polygons in drawing order.
#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "rx/errors.h"

namespace gi {

struct SlidePoint {
  int x = 0;
  int y = 0;
  bool operator==(const SlidePoint&) const = default;
};

struct SlideVector {
  SlidePoint from;
  SlidePoint to;
  int colour = 7;  // colour index 0-255
  bool operator==(const SlideVector&) const = default;
};

// A filled polygon of 3 to kMaxFillVertices vertices.
struct SlideFill {
  std::vector<SlidePoint> vertices;
  int colour = 7;
  bool operator==(const SlideFill&) const = default;
};

using SlideRecord = std::variant<SlideVector, SlideFill>;

// Largest coordinate a slide can hold: a vector record's first field keeps
// its high bit clear, so coordinates stay below 0x8000.
constexpr int kMaxSlideCoordinate = 0x7fff;
constexpr std::size_t kMaxFillVertices = 10;

// Why a slide could not be read or written; the message names the byte
// offset of a damaged record.
struct SlideError {
  Acad::ErrorStatus status = Acad::eOk;
  std::string message;
};

class Slide {
 public:
  int width = 0;  // screen size in pixels
  int height = 0;
  double aspectRatio = 0.0;  // screen width / height as seen; 0: square pixels
  std::vector<SlideRecord> records;

  bool operator==(const Slide&) const = default;

  // The aspect ratio shown and written: the stored one, or width / height
  // when none is stored.
  double displayAspectRatio() const;

  std::vector<std::uint8_t> encode(SlideError* error = nullptr) const;
  static Acad::ErrorStatus decode(const std::vector<std::uint8_t>& bytes, Slide& slide, SlideError* error = nullptr);

  // The file is replaced atomically: written beside it, then renamed.
  Acad::ErrorStatus write(const std::filesystem::path& path, SlideError* error = nullptr) const;
  static Acad::ErrorStatus read(const std::filesystem::path& path, Slide& slide, SlideError* error = nullptr);
};

}  // namespace gi
