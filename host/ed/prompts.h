#pragma once
// Prompts: each prints its prompt, takes the next answer from the command
// line and returns RTNORM with the value, RTKWORD for a keyword (read it
// with acedGetInput), RTNONE for Enter, or RTCAN for a cancel. An answer the
// prompt cannot take gets the host's message and the prompt again; in a
// script it ends the run.
#include <cstddef>
#include <functional>
#include <string>

#include "ed/keywords.h"
#include "ge/point3d.h"
#include "rx/resbuf.h"

// Input controls for acedInitGet; they apply to the next prompt only.
constexpr int RSG_NONULL = 0x0001;
constexpr int RSG_NOZERO = 0x0002;
constexpr int RSG_NONEG = 0x0004;
constexpr int RSG_NOLIM = 0x0008;
constexpr int RSG_GETZ = 0x0010;
constexpr int RSG_DASH = 0x0020;
constexpr int RSG_2D = 0x0040;
constexpr int RSG_OTHER = 0x0080;
constexpr int RSG_DDISTFIRST = 0x0100;
constexpr int RSG_TRACKUCS = 0x0200;
constexpr int RSG_NOORTHOZ = 0x0400;
constexpr int RSG_NOOSNAP = 0x0800;
constexpr int RSG_NODDIST = 0x1000;

// Text results without a size are written into buffers of this many
// characters (the terminating zero included), as the host's contract says.
constexpr size_t kPromptTextBuffer = 132;

int acedInitGet(int val, const ACHAR* kwl);
int acedGetPoint(const ads_point pt, const ACHAR* prompt, ads_point result);
int acedGetCorner(const ads_point pt, const ACHAR* prompt, ads_point result);
int acedGetDist(const ads_point pt, const ACHAR* prompt, ads_real* result);
int acedGetAngle(const ads_point pt, const ACHAR* prompt, ads_real* result);
int acedGetOrient(const ads_point pt, const ACHAR* prompt, ads_real* result);
int acedGetReal(const ACHAR* prompt, ads_real* result);
int acedGetInt(const ACHAR* prompt, int* result);
int acedGetString(int cronly, const ACHAR* prompt, ACHAR* result);
int acedGetString(int cronly, const ACHAR* prompt, ACHAR* result, size_t bufLen);
int acedGetKword(const ACHAR* prompt, ACHAR* result);
int acedGetKword(const ACHAR* prompt, ACHAR* result, size_t bufLen);
int acedGetInput(ACHAR* str);
int acedGetInput(ACHAR* str, size_t bufLen);
// Polled by long loops; the headless host has no break key.
int acedUsrBrk();

namespace korvel {
// The answer to an entity or selection prompt: a point (UCS) to pick at,
// or an entity or a set named by acedCommand.
struct EntityAnswer {
  enum Kind { kPoint, kName, kSet };
  Kind kind = kPoint;
  AcGePoint3d point;
  ads_name name = {0, 0};
};
// Why a text answer cannot be taken, as its message; empty when it can.
using TextCheck = std::function<std::wstring(const std::wstring& answer)>;
// Asks for a text as acedGetString does (cronly: blanks belong to it):
// RTNORM with the text (empty for Enter), or RTCAN. An answer longer than
// maxChars characters, or one that `check` finds wrong, is refused as any
// answer the prompt cannot take; by default one of any length is taken, as
// the string of a text entity.
int promptString(int cronly, const ACHAR* text, std::wstring& result, size_t maxChars = std::wstring::npos,
                 const TextCheck& check = {});
// Asks for a file name (blanks belong to it) as long as a path the system
// takes, as promptString does.
int promptFileName(const ACHAR* text, std::wstring& name);
// Prompts as acedGetPoint does (the pending acedInitGet applies), also
// taking names; RTNORM, RTKWORD, RTNONE or RTCAN.
int promptEntity(const ACHAR* text, EntityAnswer& out);

// What a prompt accepts besides its kind of value: acedInitGet's flags and
// keywords.
struct InputControls {
  int flags = 0;
  KeywordList keywords;
};
// The pending acedInitGet, which is then spent as a prompt would spend it.
InputControls takeInputControls();

// One input of a drag (a jig or acedDragGen): a cursor sample ("drag x,y")
// or the input that ends the drag.
enum class DragValue { kPoint, kDist, kAngle };
struct DragAnswer {
  // RTNORM, RTKWORD (acedGetInput has the keyword), RTNONE or RTCAN.
  int status = RTCAN;
  bool sample = false;
  // The point given or sampled (UCS); a distance or an angle from the base
  // point to it, or the number typed.
  AcGePoint3d point;
  double value = 0.0;
  // The keyword's position in the list; -1 for other text.
  int keyword = -1;
};
// Reads the next input of a drag. The prompt is printed first when show is
// set, and again after a refused answer at a terminal. Distances and angles
// are measured from base (UCS), LASTPOINT when there is none.
DragAnswer promptDrag(DragValue what, const std::wstring& text, bool show, const AcGePoint3d* base,
                      const InputControls& controls);
}  // namespace korvel
