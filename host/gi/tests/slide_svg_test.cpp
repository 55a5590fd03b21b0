#include "gi/slide_svg.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "testing/temp_folder.h"

using gi::Slide;
using gi::SlideFill;
using gi::SlideVector;

namespace {

Slide twoRecordSlide() {
  Slide slide;
  slide.width = 100;
  slide.height = 50;
  slide.aspectRatio = 4.0;  // pixels twice as wide as high
  slide.records = {SlideVector{{0, 0}, {99, 49}, 1}, SlideFill{{{10, 10}, {20, 10}, {20, 20}}, 3}};
  return slide;
}

}  // namespace

TEST(SlideSvg, DrawsVectorsAndFillsTurnedUpright) {
  const std::string svg = gi::slideToSvg(twoRecordSlide());
  EXPECT_NE(svg.find("viewBox=\"0 0 200 50\""), std::string::npos) << svg;
  // Pixel (0, 0) is the lower left corner: its centre lies at the bottom, x stretched twice.
  EXPECT_NE(svg.find("<line x1=\"1\" y1=\"49.5\" x2=\"199\" y2=\"0.5\" stroke=\"#ff0000\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("<polygon points=\"21,39.5 41,39.5 41,29.5\" fill=\"#00ff00\""), std::string::npos) << svg;
}

TEST(SlideSvg, IsWellFormedXmlAtAnyRequestedSize) {
  TempFolder folder;
  const auto file = folder.write("slide.svg", gi::slideToSvg(twoRecordSlide(), 120, 90));
  const std::string command = std::string(KORVEL_PYTHON) +
                              " -c \"import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])\" '" +
                              file.string() + "'";
  EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST(SlideSvg, ColourIndicesGiveDistinctColours) {
  struct Case {
    int index;
    const char* rgb;
  };
  for (const Case& c :
       {Case{1, "#ff0000"}, Case{5, "#0000ff"}, Case{7, "#ffffff"}, Case{0, "#ffffff"}, Case{10, "#ff0000"},
        Case{11, "#ff8080"}, Case{130, "#00ffff"}, Case{255, "#ffffff"}, Case{300, "#ffffff"}}) {
    EXPECT_EQ(gi::slideColourRgb(c.index), c.rgb) << c.index;
  }
  EXPECT_NE(gi::slideColourRgb(12), gi::slideColourRgb(10));
}
