/*
 * Lists the slideshow's pictures, reads a picture's size from its JPEG header without decoding the
 * image, and fits such a size onto the canvas with its proportions kept. JpegSize walks the file
 * segment by segment until it meets a frame header, and gives nothing when the file ends or breaks
 * the format first.
 */
#include "slideshow.h"

#include <fstream>

#include "find_guard.h"
#include "rx/text_codec.h"
#include "win/paths.h"

CRect SlideshowTarget(int width, int height) {
  if (width <= 0 || height <= 0) return CRect();
  const float ratio = static_cast<float>(height) / static_cast<float>(width);
  if (ratio > 0.75f) {
    // For a 600 by 900 picture the ratio is 1.5, so w is 512 and x is 256: the picture covers 256
    // to 768 across and the full height.
    const int w = static_cast<int>(kCanvasHeight / ratio);
    const int x = (kCanvasWidth - w) / 2;
    return CRect(x, 0, x + w, kCanvasHeight);
  }
  // For 1600 by 900 the ratio is 0.5625, so h is 576 and y is 96. A ratio of exactly 0.75 also
  // comes here and fills the whole canvas.
  const int h = static_cast<int>(ratio * kCanvasWidth);
  const int y = (kCanvasHeight - h) / 2;
  return CRect(0, y, kCanvasWidth, y + h);
}

std::optional<std::pair<int, int>> JpegSize(const std::string& path) {
  std::ifstream in(korvelHostPath(korvelFromGbk(path)), std::ios::binary);
  const auto byte = [&in]() { return in.get(); };
  if (byte() != 0xFF || byte() != 0xD8) return std::nullopt;
  // Segments follow: FF, the marker, a two-byte length that counts itself.
  for (;;) {
    int marker = byte();
    if (marker != 0xFF) return std::nullopt;
    // A marker may be preceded by several FF fill bytes.
    while ((marker = byte()) == 0xFF) {
    }
    // Negative means the file ended. D9 ends the image and DA starts its scan data, so no frame
    // header came before them.
    if (marker < 0 || marker == 0xD9 || marker == 0xDA) return std::nullopt;
    const int length = (byte() << 8) | byte();
    // A length below 2 could not even hold its own two bytes and would move the seek below
    // backwards.
    if (!in || length < 2) return std::nullopt;
    // C4, C8 and CC lie within the range of the frame headers but are not frame headers
    // themselves.
    const bool frameHeader = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frameHeader) {
      byte();  // sample precision
      const int height = (byte() << 8) | byte();
      const int width = (byte() << 8) | byte();
      if (!in) return std::nullopt;
      return std::make_pair(width, height);
    }
    // The two length bytes are already read: a length of 16 leaves 14 bytes to skip.
    in.seekg(length - 2, std::ios::cur);
  }
}

std::vector<std::string> SlideshowPictures(const std::string& folder) {
  std::vector<std::string> pictures;
  WIN32_FIND_DATAW found{};
  const FindGuard search(FindFirstFileW(korvelFromGbk(folder + "*.jpg").c_str(), &found));
  if (!search.valid()) return pictures;
  do {
    const std::wstring name = found.cFileName;
    // The pattern matches folders too, so one named like a picture is left out.
    if (name == L"." || name == L".." || (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) continue;
    pictures.push_back(folder + korvelToGbk(name));
  } while (FindNextFileW(search.get(), &found));
  return pictures;
}
