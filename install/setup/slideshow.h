#pragma once
// The installer frame's background slideshow: the JPEG pictures of the
// installation source's "安装界面" folder, one at a time on a white 1024 by
// 768 canvas with a silver border, the canvas stretched over the frame.
// Painting is reduced to its picture: which file, where on the canvas.
#include <optional>
#include <string>
#include <vector>

#include "ui/geometry_types.h"
#include "win/base_types.h"

constexpr int kCanvasWidth = 1024;
constexpr int kCanvasHeight = 768;
// What the frame is filled with when there is no picture.
constexpr COLORREF kNoPictureColour = 0x808000;

// Where a picture of that size goes on the canvas: pictures taller than 3:4
// fill its height, centred across the top; the others fill its width,
// centred down the left edge. Fractions are cut off.
CRect SlideshowTarget(int width, int height);

// The width and height a JPEG file records in its frame header; nothing for
// a file that cannot be read as a JPEG.
std::optional<std::pair<int, int>> JpegSize(const std::string& path);

// The ".jpg" files of a folder (GBK, ending with a backslash), in search order.
std::vector<std::string> SlideshowPictures(const std::string& folder);

struct SlideshowFrame {
  std::string picture;  // empty: the frame is filled with kNoPictureColour
  CRect target;         // on the canvas; empty when the picture could not be read
};
