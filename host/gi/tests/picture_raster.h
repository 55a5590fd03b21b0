#pragma once
// A picture as a renderer shows it: its SVG drawn by rsvg-convert and read
// back by tests/png_pixels.py, the green channel of its pixels row by row
// from the top (the picture's black background 0; white and green strokes
// lit, red ones not).
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "testing/temp_folder.h"

struct PictureRaster {
  int width = 0, height = 0;
  std::vector<unsigned char> green;
  int at(int x, int y) const { return green[static_cast<size_t>(y) * width + x]; }
};

// Empty (no pixels) where the picture could not be drawn or read.
inline PictureRaster rasterised(const std::string& svg) {
  TempFolder folder("korvel-raster");
  const std::string picture = folder.write("picture.svg", svg).string(), png = folder.file("picture.png"),
                    pgm = folder.file("picture.pgm");
  const std::string draw = "rsvg-convert '" + picture + "' -o '" + png + "'";
  const std::string read = std::string(KORVEL_PYTHON) + " '" + KORVEL_SOURCE_DIR + "/tests/png_pixels.py' '" + png +
                           "' '" + pgm + "'";
  PictureRaster raster;
  if (std::system(draw.c_str()) != 0 || std::system(read.c_str()) != 0) return raster;
  std::ifstream in(pgm, std::ios::binary);
  std::string magic;
  int depth = 0;
  in >> magic >> raster.width >> raster.height >> depth;
  in.get();
  raster.green.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (magic != "P5" || raster.green.size() != static_cast<size_t>(raster.width) * raster.height) raster = {};
  return raster;
}
