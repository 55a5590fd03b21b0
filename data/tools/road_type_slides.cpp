// Writes the slides of the road dialog's crossing and corner types into a folder (the install folder's 示例),
// one slide named after each list item: a crossing of two roads with the treatment of its kerb and red-line
// corners, and a road's right-angle bend with its centre, inner and outer lines sharp, rounded or cut.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "gi/slide_view.h"

namespace {

enum class Cut { Sharp, Round, Chamfer };

constexpr int kCentreColour = 1, kEdgeColour = 2, kRedLineColour = 3;

struct Vec {
  double x, y;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator*(Vec a, double k) { return {a.x * k, a.y * k}; }

// A right-angle corner at c whose lines run off along the unit vectors u and v for `length`, cut by `cut` at
// `size` from the corner.
std::vector<Vec> Corner(Vec c, Vec u, Vec v, double length, Cut cut, double size) {
  std::vector<Vec> path{c + u * length};
  if (cut == Cut::Sharp) {
    path.push_back(c);
  } else if (cut == Cut::Chamfer) {
    path.push_back(c + u * size);
    path.push_back(c + v * size);
  } else {
    // From the tangent point on u's line round to the one on v's line.
    const Vec centre = c + u * size + v * size;
    for (int i = 0; i <= 12; ++i) {
      const double t = 1.5707963 * i / 12;
      path.push_back(centre + v * (-size * std::cos(t)) + u * (-size * std::sin(t)));
    }
  }
  path.push_back(c + v * length);
  return path;
}

void Draw(gi::SlideView& view, const std::vector<Vec>& path, int colour) {
  for (size_t i = 0; i + 1 < path.size(); ++i)
    view.addLine({path[i].x, path[i].y}, {path[i + 1].x, path[i + 1].y}, colour);
}

gi::SlideView NewView() { return gi::SlideView({0, 0}, {100, 80}, 348, 268); }

bool Write(const gi::SlideView& view, const std::filesystem::path& path) {
  gi::SlideError error;
  if (view.slide().write(path, &error) == Acad::eOk) return true;
  std::fprintf(stderr, "road_type_slides: %s\n", error.message.c_str());
  return false;
}

// The bend from the west to the north at (50, 20): centre, kerbs 8 and red lines 12 off it.
gi::SlideView CornerSlide(Cut centre, Cut inner, Cut outer) {
  gi::SlideView view = NewView();
  const Vec west{-1, 0}, north{0, 1};
  Draw(view, Corner({50, 20}, west, north, 45, centre, 14), kCentreColour);
  Draw(view, Corner({42, 28}, west, north, 37, inner, 8), kEdgeColour);
  Draw(view, Corner({58, 12}, west, north, 53, outer, 8), kEdgeColour);
  Draw(view, Corner({38, 32}, west, north, 33, inner, 5), kRedLineColour);
  Draw(view, Corner({62, 8}, west, north, 57, outer, 5), kRedLineColour);
  return view;
}

// Two roads crossing at (50, 40): every quadrant's kerb and red-line corner, or the edges running through.
gi::SlideView CrossingSlide(bool treated, Cut kerb, Cut redLine) {
  gi::SlideView view = NewView();
  Draw(view, {{5, 40}, {95, 40}}, kCentreColour);
  Draw(view, {{50, 2}, {50, 78}}, kCentreColour);
  const double sides[] = {-1, 1};
  for (double sx : sides)
    for (double sy : sides) {
      if (!treated) {
        Draw(view, {{5, 40 + sy * 8}, {95, 40 + sy * 8}}, kEdgeColour);
        Draw(view, {{50 + sx * 8, 2}, {50 + sx * 8, 78}}, kEdgeColour);
        continue;
      }
      const Vec u{sx, 0}, v{0, sy};
      Draw(view, Corner({50 + sx * 8, 40 + sy * 8}, u, v, 36, kerb, 10), kEdgeColour);
      Draw(view, Corner({50 + sx * 12, 40 + sy * 12}, u, v, 32, redLine, 6), kRedLineColour);
    }
  return view;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: korvel_road_type_slides FOLDER\n", stderr);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  struct Named {
    const char* name;
    gi::SlideView view;
  };
  const Named slides[] = {
      {"不作处理", CrossingSlide(false, Cut::Sharp, Cut::Sharp)},
      {"仅交叉处理", CrossingSlide(true, Cut::Sharp, Cut::Sharp)},
      {"内圆外圆", CrossingSlide(true, Cut::Round, Cut::Round)},
      {"内圆外切", CrossingSlide(true, Cut::Round, Cut::Chamfer)},
      {"内切外切", CrossingSlide(true, Cut::Chamfer, Cut::Chamfer)},
      {"内中外均尖角", CornerSlide(Cut::Sharp, Cut::Sharp, Cut::Sharp)},
      {"外尖内圆角中尖", CornerSlide(Cut::Sharp, Cut::Round, Cut::Sharp)},
      {"外尖内圆角中圆", CornerSlide(Cut::Round, Cut::Round, Cut::Sharp)},
      {"内中外均圆角", CornerSlide(Cut::Round, Cut::Round, Cut::Round)},
      {"外尖内切角中尖", CornerSlide(Cut::Sharp, Cut::Chamfer, Cut::Sharp)},
      {"外尖内切角中切", CornerSlide(Cut::Chamfer, Cut::Chamfer, Cut::Sharp)},
      {"内中外均切角", CornerSlide(Cut::Chamfer, Cut::Chamfer, Cut::Chamfer)},
      {"外内切角中尖", CornerSlide(Cut::Sharp, Cut::Chamfer, Cut::Chamfer)},
  };
  for (const Named& slide : slides)
    if (!Write(slide.view, folder / (std::string(slide.name) + ".sld"))) return 1;
  return 0;
}
