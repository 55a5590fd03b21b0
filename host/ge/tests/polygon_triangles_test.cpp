#include "ge/polygon_triangles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

double triangleArea(const std::vector<AcGePoint2d>& v, const std::array<std::size_t, 3>& t) {
  const AcGePoint2d &a = v[t[0]], &b = v[t[1]], &c = v[t[2]];
  return ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2.0;
}

// Whether the outline encloses p (p on none of its edges).
bool encloses(const std::vector<AcGePoint2d>& v, const AcGePoint2d& p) {
  bool in = false;
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++)
    if ((v[i].y > p.y) != (v[j].y > p.y) && p.x < v[j].x + (p.y - v[j].y) * (v[i].x - v[j].x) / (v[i].y - v[j].y))
      in = !in;
  return in;
}

bool strictlyInside(const std::vector<AcGePoint2d>& v, const std::array<std::size_t, 3>& t, const AcGePoint2d& p) {
  for (int k = 0; k < 3; ++k) {
    const AcGePoint2d &a = v[t[k]], &b = v[t[(k + 1) % 3]];
    if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) <= 0.0) return false;
  }
  return true;
}

struct Outline {
  const char* name;
  std::vector<AcGePoint2d> points;
  bool convex;
  double area;
  bool crosses = false;  // then its triangles need not cover it, only be there when it has area
};

class PolygonTriangles : public ::testing::TestWithParam<Outline> {};

TEST_P(PolygonTriangles, CoverTheAreaWithCounterClockwiseTriangles) {
  const Outline& o = GetParam();
  EXPECT_EQ(AcGePolygon::isConvex(o.points), o.convex);
  const auto triangles = AcGePolygon::triangles(o.points);
  double sum = 0.0;
  for (const auto& t : triangles) {
    double a = triangleArea(o.points, t);
    EXPECT_GT(a, 0.0);
    sum += a;
  }
  if (o.crosses) {
    EXPECT_EQ(triangles.empty(), o.area == 0.0);
    return;
  }
  EXPECT_NEAR(sum, o.area, 1e-9);
  // Each point inside is covered once and each point outside not at all
  // (probes off the whole numbers the outlines are drawn on).
  double left = INFINITY, right = -INFINITY, low = INFINITY, high = -INFINITY;
  for (const AcGePoint2d& p : o.points) {
    left = std::min(left, p.x), right = std::max(right, p.x);
    low = std::min(low, p.y), high = std::max(high, p.y);
  }
  for (double x = left - 0.6817; x < right + 1; x += 0.25) {
    for (double y = low - 0.7282; y < high + 1; y += 0.25) {
      const AcGePoint2d p(x, y);
      const auto times = std::count_if(triangles.begin(), triangles.end(),
                                       [&](const auto& t) { return strictlyInside(o.points, t, p); });
      EXPECT_EQ(times, encloses(o.points, p) ? 1 : 0) << "at " << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Outlines, PolygonTriangles,
    ::testing::Values(
        Outline{"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true, 1.0},
        Outline{"l_shape", {{6, 0}, {6, 2}, {2, 2}, {2, 6}, {0, 6}, {0, 0}}, false, 20.0},
        Outline{"clockwise_u", {{0, 0}, {0, 3}, {1, 3}, {1, 1}, {2, 1}, {2, 3}, {3, 3}, {3, 0}}, false, 7.0},
        Outline{"collinear_corner", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, true, 4.0},
        Outline{"no_area", {{0, 0}, {1, 1}, {2, 2}}, true, 0.0},
        // Teeth whose tips and valleys stand at one height, one vertex doubled.
        Outline{"zigzag",
                {{0, 0}, {8, 0}, {8, 2}, {7, 4}, {6, 2}, {5, 4}, {4, 2}, {4, 2}, {3, 4}, {2, 2}, {1, 4}, {0, 2}},
                false,
                24.0},
        Outline{"comb_of_level_edges",
                {{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}},
                false,
                11.0},
        Outline{"collinear_runs",
                {{0, 0}, {2, 0}, {4, 0}, {6, 0}, {6, 1}, {6, 2}, {4, 2}, {2, 2}, {2, 4}, {2, 6}, {1, 6}, {0, 6}, {0, 3}},
                false,
                20.0},
        Outline{"spiral",
                {{0, 0}, {7, 0}, {7, 7}, {1, 7}, {1, 2}, {5, 2}, {5, 5}, {3, 5}, {3, 4}, {4, 4}, {4, 3}, {2, 3},
                 {2, 6}, {6, 6}, {6, 1}, {0, 1}},
                false,
                28.0},
        // Two parts of the outline meeting at one vertex, (0, 4), as whole
        // pixels often make them.
        Outline{"touching_at_a_vertex",
                {{0, 4}, {0, 1}, {2, 2}, {1, 3}, {0, 4}, {3, 3}, {3, 2}, {3, 0}, {4, 0}, {4, 4}},
                false,
                8.5},
        // A notch whose tip touches the opposite edge.
        Outline{"notch_to_an_edge", {{0, 0}, {10, 0}, {10, 4}, {0, 5}, {10, 6}, {10, 10}, {0, 10}}, false, 90.0},
        // A notch from the top above one from the bottom: the valley of the
        // upper one is a split vertex the bottom one's tip must be joined to.
        Outline{"notches_from_both_sides",
                {{0, 0}, {3, 0}, {4, 2}, {5, 0}, {8, 0}, {8, 8}, {5, 8}, {4, 6}, {3, 8}, {0, 8}},
                false,
                60.0},
        // A band whose sides zigzag: merge vertices helping the end vertex,
        // another merge vertex and a regular one below them.
        Outline{"band_zigzagging_on_both_sides",
                {{0, 2}, {1, 3}, {2, 2}, {9, 3}, {11, 0}, {12, 2}, {12, 6}, {11, 5}, {10, 2}, {8, 5}, {6, 4}, {5, 6},
                 {3, 4}, {2, 6}, {0, 4}},
                false,
                28.5},
        // A notch from the bottom whose tip, a split vertex, stands on the top
        // edge, clockwise.
        Outline{"notch_up_to_the_top_edge", {{0, 6}, {8, 6}, {8, 0}, {5, 0}, {4, 6}, {3, 0}, {0, 0}}, false, 42.0},
        // Two lobes on a stick of no width that bends at (2, 0), their ends
        // on the edges of the stick's other side.
        Outline{"lobes_on_a_bent_stick",
                {{0, 2}, {1, 1}, {2, 0}, {3, 0}, {4, 0}, {4, 2}, {3, 0}, {2, 0}, {1, 1}, {0, 3}},
                false,
                1.5},
        // The same where the ends lie inside the other side's edges.
        Outline{"lobes_on_a_bent_stick_between_corners",
                {{3, 4}, {1, 0}, {1, 3}, {0, 0}, {1, 4}, {1, 0}, {2, 2}, {2, 4}},
                false,
                1.5},
        // The same, clockwise, where one side runs straight on through (2, 2).
        Outline{"lobes_on_a_bent_stick_running_on",
                {{2, 4}, {2, 2}, {2, 0}, {0, 0}, {2, 1}, {2, 4}, {3, 2}, {3, 3}, {4, 0}},
                false,
                1.5},
        // Two triangles joined by a strip 0.3 wide that bends, in whole pixels.
        Outline{"triangles_on_a_bent_strip",
                {{6, 7}, {7, 6}, {7, 3}, {9, 3}, {10, 0}, {10, 3}, {9, 3}, {7, 3}, {7, 5}, {8, 8}},
                false,
                3.5},
        // Three lobes at (3, 3), clockwise, with three edges leaving it along
        // one diagonal.
        Outline{"three_lobes_two_along_a_diagonal",
                {{3, 3}, {0, 5}, {5, 5}, {3, 3}, {5, 0}, {1, 4}, {3, 3}, {6, 6}, {5, 4}, {4, 4}},
                false,
                8.0},
        // A hole joined to the outside by a cut of no width that bends at
        // (4, 2): the outline passes (4, 0), (4, 2) and (3, 3) twice.
        Outline{"hole_on_a_bent_cut",
                {{4, 0}, {8, 0}, {8, 8}, {0, 8}, {0, 0}, {4, 0}, {4, 2}, {3, 3}, {3, 5}, {5, 5}, {5, 3}, {3, 3}, {4, 2}},
                false,
                60.0},
        // Two holes at the end of a cut from the edge: the part keeps three
        // corners at (5, 5).
        Outline{"holes_at_the_end_of_a_cut",
                {{9, 0}, {9, 8}, {0, 8}, {0, 5}, {5, 5}, {7, 4}, {6, 4}, {5, 5}, {5, 3}, {3, 1}, {5, 5}, {0, 5}, {0, 0}},
                false,
                69.5},
        // The same where the second hole's edge runs on along the cut.
        Outline{"holes_at_the_end_of_a_cut_running_on",
                {{0, 0}, {6, 0}, {6, 3}, {3, 3}, {2, 5}, {4, 5}, {3, 3}, {1, 2}, {1, 3}, {3, 3}, {6, 3}, {6, 6}, {0, 6}},
                false,
                33.0},
        Outline{"bow_tie", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, false, 0.0, true},
        Outline{"uneven_bow_tie", {{0, 0}, {4, 4}, {4, 0}, {0, 2}}, false, -4.0, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
