// MSLIDE: writes a slide of the current view (VSMIN to VSMAX on a screen of
// SCREENSIZE pixels) to the file typed, ".sld" added to a name without an
// extension; a ".dwg" name is a slide's file of that name, not a drawing's.
// A name ending in a folder separator names that folder and is refused as a
// folder's name is: no hidden ".sld" is made inside it. A slide is never
// written over the file of the drawing open.
#include <string>

#include "db/session_drawing.h"
#include "ed/cmdline.h"
#include "ed/command_support.h"
#include "ed/hostcmds.h"
#include "ed/prompts.h"
#include "ed/sysvars.h"
#include "gi/drawing_slide.h"
#include "ui/file.h"
#include "ui/write_failure.h"
#include "rx/text_codec.h"
#include "win/paths.h"

namespace korvel {
namespace {

std::wstring withSlideExtension(std::wstring name) {
  const bool folderName = korvelIsFolderSeparator(name.back());
  if (!folderName && korvelFileTitleOf(name.c_str()) == korvelFileNameOf(name.c_str())) name += L".sld";
  return name;
}

void mslideCommand() {
  std::wstring name;
  if (promptFileName(L"\n输入幻灯片文件名: ", name) != RTNORM || name.empty()) return;
  AcDbDatabase* db = workingDb();
  if (!db) return;
  const std::wstring file = withSlideExtension(name);
  const std::string path = korvelHostFilePath(file);
  // The drawing's name typed at the prompt, as a drawing is named (its
  // ".dwg" read as ".dxf"), is an easy slip: refused as the file itself is.
  if (leadsToSessionDrawing(path) || leadsToSessionDrawing(korvelHostPath(file))) {
    korvelWriteFailed(L"幻灯片文件", korvelNameFromBytes(path), kSessionDrawingRefusal);
    return;
  }
  AcGePoint3d low = sysVarPoint(L"VSMIN"), high = sysVarPoint(L"VSMAX"), screen = sysVarPoint(L"SCREENSIZE");
  gi::Slide slide = gi::drawingSlide(*db, {low.x, low.y}, {high.x, high.y}, static_cast<int>(screen.x),
                                     static_cast<int>(screen.y));
  gi::SlideError error;
  if (slide.write(path, &error) != Acad::eOk)
    korvelWriteFailed(L"幻灯片文件", korvelNameFromBytes(path), korvelNameFromBytes(error.message));
}

}  // namespace

void registerSlideCommands(CommandLine& line) { line.registerHostCommand(L"MSLIDE", mslideCommand, false); }

}  // namespace korvel
