// The nine view commands and the bar's nine compass buttons, run in korvelcad with its modules as a user runs
// them: the drawing saved after each holds its view in the "*Active" viewport record, as ezdxf reads it, and a
// drawing opened again keeps the view it was saved with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/testing/korvelcad_run.h"
#include "host/testing/python_script.h"

namespace {

struct View {
  const char* command;
  int button;
  const char* direction;  // from the target towards the viewer, as ezdxf prints it
};

const View kViews[] = {
    {"WESTNORTHVA", 1001, "(-1.0, 1.0, 1.0)"}, {"NORTHVA", 1002, "(0.0, 1.0, 0.0)"},
    {"EASTNORTHVA", 1003, "(1.0, 1.0, 1.0)"},  {"WESTVA", 1004, "(-1.0, 0.0, 0.0)"},
    {"PLANEVA", 1005, "(0.0, 0.0, 1.0)"},      {"EASTVA", 1006, "(1.0, 0.0, 0.0)"},
    {"WESTSOUTHVA", 1007, "(-1.0, -1.0, 1.0)"}, {"SOUTHVA", 1008, "(0.0, -1.0, 0.0)"},
    {"EASTSOUTHVA", 1009, "(1.0, -1.0, 1.0)"},
};

// The view of each drawing's "*Active" viewport as ezdxf reads it, one line each, with its audit's verdict.
std::vector<std::string> activeViews(const std::vector<std::string>& drawings) {
  const std::string printed = runPythonScript(
      "import sys, ezdxf\n"
      "for path in sys.argv[1:]:\n"
      "    doc = ezdxf.readfile(path)\n"
      "    view = doc.viewports.get_config('*Active')[0].dxf\n"
      "    print(tuple(view.direction), tuple(view.target), view.view_twist, doc.audit().has_errors)\n",
      drawings);
  std::vector<std::string> lines;
  for (size_t at = 0, end; (end = printed.find('\n', at)) != std::string::npos; at = end + 1)
    lines.push_back(printed.substr(at, end - at));
  return lines;
}

std::string untwistedAtTheOrigin(const View& view) { return std::string(view.direction) + " (0.0, 0.0, 0.0) 0.0 False"; }

TEST(ViewPresetsSaved, EachCommandAndButtonSavesItsView) {
  KorvelcadSession korvelcad;
  std::string script = "LINE\n0,0\n10,0\n\n";
  std::vector<std::string> byCommand, byButton;
  for (const View& view : kViews) {
    byCommand.push_back(korvelcad.file(std::string("command-") + view.command + ".dxf"));
    script += std::string(view.command) + "\nSAVEAS\n" + byCommand.back() + "\n";
  }
  script += "THREEDIMENBAR\n";
  for (const View& view : kViews) {
    byButton.push_back(korvelcad.file(std::string("button-") + view.command + ".dxf"));
    script += "@click " + std::to_string(view.button) + "\nSAVEAS\n" + byButton.back() + "\n";
  }
  const KorvelcadResult run = korvelcad.run("", script, korvelcad.file("last.dxf"));
  ASSERT_EQ(run.status, 0) << run.output;
  const std::vector<std::string> commands = activeViews(byCommand), buttons = activeViews(byButton);
  ASSERT_EQ(commands.size(), std::size(kViews));
  ASSERT_EQ(buttons.size(), std::size(kViews));
  for (size_t k = 0; k < std::size(kViews); ++k) {
    SCOPED_TRACE(kViews[k].command);
    EXPECT_EQ(commands[k], untwistedAtTheOrigin(kViews[k]));
    EXPECT_EQ(buttons[k], untwistedAtTheOrigin(kViews[k]));
  }
}

// Saved from the north-west, opened again and saved after a line is drawn: the view is still the north-west's;
// a preset then turns the view it was opened with.
TEST(ViewPresetsSaved, AReopenedDrawingKeepsItsView) {
  KorvelcadSession korvelcad;
  const std::string northWest = korvelcad.file("north-west.dxf"), again = korvelcad.file("again.dxf"),
                    turned = korvelcad.file("turned.dxf");
  KorvelcadResult run = korvelcad.run("", "WESTNORTHVA\n", northWest);
  ASSERT_EQ(run.status, 0) << run.output;
  run = korvelcad.run(northWest, "LINE\n0,0\n10,0\n\n", again);
  ASSERT_EQ(run.status, 0) << run.output;
  run = korvelcad.run(again, "SOUTHVA\n", turned);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(activeViews({northWest, again, turned}),
            (std::vector<std::string>{untwistedAtTheOrigin(kViews[0]), untwistedAtTheOrigin(kViews[0]),
                                      untwistedAtTheOrigin(kViews[7])}));
}

}  // namespace
