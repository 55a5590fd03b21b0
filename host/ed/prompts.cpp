#include "ed/prompts.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>
#include <string>
#include <utility>

#include "ed/cmdline.h"
#include "ed/docman.h"
#include "ed/inputparse.h"
#include "ed/keywords.h"
#include "ed/printf.h"
#include "ed/sysvars.h"
#include "ge/drawing_bound.h"
#include "ui/control_bar.h"
#include "win/user_break.h"

namespace korvel {
namespace {

InputControls& pendingInitGet() {
  static InputControls pending;
  return pending;
}

std::wstring& lastInput() {
  static std::wstring input;
  return input;
}

enum class Kind { kPoint, kCorner, kDist, kAngle, kOrient, kReal, kInt, kString, kStringSpaces, kKword, kEntity };

// The status a prompt gives, or the message of a rejected answer.
struct Outcome {
  int status = RTNORM;
  std::wstring message;
};

Outcome rejected(const std::wstring& message) { return Outcome{RTERROR, message}; }

double normalizedAngle(double a) {
  double twoPi = 2 * std::numbers::pi;
  a = std::fmod(a, twoPi);
  return a < 0 ? a + twoPi : a;
}

class Prompt {
 public:
  Prompt(Kind kind, const ACHAR* text, const double* base) : Prompt(kind, text, base, takeInputControls(), false) {}
  // A drag's prompt: cursor samples answer it too.
  Prompt(Kind kind, const ACHAR* text, const double* base, InputControls controls, bool samples)
      : kind_(kind), text_(text ? text : L""), init_(std::move(controls)), samples_(samples) {
    if (base) base_ = AcGePoint3d(base[0], base[1], base[2]);
    hasBase_ = base != nullptr;
  }

  int run(bool show = true);

  AcGePoint3d point;
  double real = 0.0;
  long integer = 0;
  std::wstring text;
  // An entity or a selection set handed over by name (acedCommand).
  std::optional<Answer> named;
  // The answer was a cursor sample; point holds it, and real the distance or
  // angle from the base point.
  bool sampled = false;
  int keyword = -1;
  // The longest text answer the caller takes, in characters, and what else
  // it asks of one; an answer that fails either is refused as any answer the
  // prompt cannot take.
  size_t maxChars = std::wstring::npos;
  TextCheck check;

 private:
  Outcome interpret(const std::wstring& answer);
  Outcome pointAnswer(const std::wstring& answer);
  Outcome numberAnswer(const std::wstring& answer);
  Outcome integerAnswer(const std::wstring& answer);
  Outcome distanceAnswer(const std::wstring& answer);
  Outcome angleAnswer(const std::wstring& answer);
  Outcome keywordOr(const std::wstring& answer, const std::wstring& message);
  std::wstring signMessage(double value) const;
  std::wstring emptyMessage() const;
  bool reject(const std::wstring& message, const std::wstring& answer, bool argument);
  bool askAgain(const std::wstring& message, const std::wstring& reason);
  bool has(int flag) const { return (init_.flags & flag) != 0; }
  bool keywords() const { return !init_.keywords.empty(); }
  // A second point for a distance or angle typed as points, from this one.
  int secondPoint(const AcGePoint3d& first, AcGePoint3d& second);
  double angleBetween(const AcGePoint3d& from, const AcGePoint3d& to) const;
  void takeSample(const AcGePoint3d& cursor);

  Kind kind_;
  std::wstring text_;
  AcGePoint3d base_;
  bool hasBase_ = false;
  InputControls init_;
  bool samples_ = false;
};

int Prompt::run(bool show) {
  CommandLine& line = CommandLine::instance();
  if (show) line.prompt(text_);
  for (;;) {
    Answer a = line.next(samples_);
    switch (a.kind) {
      case Answer::Kind::kSample:
        takeSample(a.cursor);
        return RTNORM;
      case Answer::Kind::kCancel:
        if (!line.failed()) line.echo(L"*取消*");
        line.noteCancel();
        return RTCAN;
      case Answer::Kind::kAction: {
        line.echo(a.text);
        // A docked bar can be used while a prompt waits: what its button or menu types arrives as input.
        std::wstring whyNot;
        if (korvelControlBarAction(a.text, whyNot)) continue;
        if (!askAgain(L"没有对话框可以接受此操作。",
                      L"没有对话框可以接受 \"" + a.text + L"\"，提示 \"" + trim(text_) + L"\" 仍在等待输入"))
          return RTCAN;
        continue;
      }
      case Answer::Kind::kName:
      case Answer::Kind::kPicks:
        if (kind_ == Kind::kEntity) {
          line.echo(a.kind == Answer::Kind::kName ? L"<对象>" : L"<选择集>");
          named = a;
          return RTNORM;
        }
        if (!reject(L"此处不能选择对象。", L"<对象>", a.argument)) return RTCAN;
        continue;
      case Answer::Kind::kEnter:
        if (kind_ == Kind::kString || kind_ == Kind::kStringSpaces) {
          text.clear();
          return RTNORM;
        }
        if (!has(RSG_NONULL)) return RTNONE;
        if (!reject(emptyMessage(), L"", a.argument)) return RTCAN;
        continue;
      case Answer::Kind::kText:
        break;
    }
    std::wstring answer = a.text;
    if (kind_ == Kind::kString) {
      // Without spaces allowed a blank ends the answer, as the space bar would.
      size_t blank = answer.find(L' ');
      if (blank != std::wstring::npos) {
        std::wstring rest = answer.substr(blank + 1);
        if (!rest.empty()) line.pushBack(rest);
        answer = answer.substr(0, blank);
      }
    }
    line.echo(answer);
    Outcome o = interpret(answer);
    if (o.message.empty()) return o.status;
    if (!reject(o.message, answer, a.argument)) return RTCAN;
  }
}

// A value that acedCommand handed over and the command refused cancels that
// command; the module that sent it sees RTCAN, and the user's input goes on.
bool Prompt::reject(const std::wstring& message, const std::wstring& answer, bool argument) {
  CommandLine& line = CommandLine::instance();
  if (argument) {
    writeOutput(L"\n" + message);
    line.dropArguments();
    line.noteCancel();
    return false;
  }
  return askAgain(message, L"输入 \"" + answer + L"\" 不能回答提示 \"" + trim(text_) + L"\": " + message);
}

// Input the user gave that this prompt cannot take: asked again at a
// terminal; in a script the run ends and the prompt is cancelled.
bool Prompt::askAgain(const std::wstring& message, const std::wstring& reason) {
  CommandLine& line = CommandLine::instance();
  if (line.refuse(message, reason)) {
    line.prompt(text_);
    return true;
  }
  line.noteCancel();
  return false;
}

std::wstring Prompt::emptyMessage() const {
  switch (kind_) {
    case Kind::kPoint:
    case Kind::kCorner:
    case Kind::kEntity:
      return L"需要点。";
    case Kind::kInt:
      return L"需要整数。";
    case Kind::kKword:
      return L"需要选项关键字。";
    default:
      return L"需要数值。";
  }
}

std::wstring Prompt::signMessage(double value) const {
  bool negative = has(RSG_NONEG) && value < 0;
  bool zero = has(RSG_NOZERO) && value == 0;
  if (!negative && !zero) return L"";
  if (has(RSG_NONEG) && has(RSG_NOZERO)) return L"值必须为正且非零。";
  return negative ? L"值不能为负。" : L"值必须非零。";
}

Outcome Prompt::keywordOr(const std::wstring& answer, const std::wstring& message) {
  if (auto i = init_.keywords.index(trim(answer))) {
    lastInput() = init_.keywords.global(*i);
    keyword = static_cast<int>(*i);
    return Outcome{RTKWORD, L""};
  }
  if (has(RSG_OTHER)) {
    lastInput() = answer;
    return Outcome{RTKWORD, L""};
  }
  return rejected(message);
}

Outcome Prompt::pointAnswer(const std::wstring& answer) {
  auto p = parsePoint(answer, sysVarPoint(L"LASTPOINT"), sysVarReal(L"ELEVATION"));
  if (!p) return keywordOr(answer, keywords() ? L"需要点或选项关键字。" : L"需要点。");
  if (!withinDrawingBound(*p)) return rejected(drawingBoundMessage());
  point = *p;
  setSysVarPoint(L"LASTPOINT", point);
  if (AcApDocument* doc = acDocManager->curDocument()) doc->inputPointManager()->notify(point);
  return {};
}

Outcome Prompt::numberAnswer(const std::wstring& answer) {
  auto n = parseNumber(answer);
  if (!n) return keywordOr(answer, keywords() ? L"需要数值或选项关键字。" : L"需要数值。");
  if (!withinDrawingBound(*n)) return rejected(drawingBoundMessage());
  std::wstring sign = signMessage(*n);
  if (!sign.empty()) return rejected(sign);
  real = *n;
  return {};
}

Outcome Prompt::integerAnswer(const std::wstring& answer) {
  auto n = parseInteger(answer);
  if (!n) return keywordOr(answer, keywords() ? L"需要整数或选项关键字。" : L"需要整数。");
  if (*n < -32768 || *n > 32767) return rejected(L"需要介于 -32768 和 32767 之间的整数。");
  std::wstring sign = signMessage(static_cast<double>(*n));
  if (!sign.empty()) return rejected(sign);
  integer = *n;
  return {};
}

int Prompt::secondPoint(const AcGePoint3d& first, AcGePoint3d& second) {
  ads_point from = {first.x, first.y, first.z};
  ads_point to;
  int status = acedGetPoint(from, L"\n指定第二点: ", to);
  second = AcGePoint3d(to[0], to[1], to[2]);
  return status;
}

Outcome Prompt::distanceAnswer(const std::wstring& answer) {
  if (parseNumber(answer)) return numberAnswer(answer);
  auto p = parsePoint(answer, sysVarPoint(L"LASTPOINT"), sysVarReal(L"ELEVATION"));
  if (!p) return keywordOr(answer, keywords() ? L"需要数值距离、第二点或选项关键字。" : L"需要数值距离或第二点。");
  if (!withinDrawingBound(*p)) return rejected(drawingBoundMessage());
  setSysVarPoint(L"LASTPOINT", *p);
  AcGePoint3d from = base_, to = *p;
  if (!hasBase_) {
    from = *p;
    int status = secondPoint(from, to);
    if (status != RTNORM) return Outcome{status, L""};
  }
  if (has(RSG_2D)) from.z = to.z = 0.0;
  real = from.distanceTo(to);
  std::wstring sign = signMessage(real);
  if (!sign.empty()) return rejected(sign);
  return {};
}

double Prompt::angleBetween(const AcGePoint3d& from, const AcGePoint3d& to) const {
  double angBase = kind_ == Kind::kOrient ? 0.0 : sysVarReal(L"ANGBASE");
  return normalizedAngle(std::atan2(to.y - from.y, to.x - from.x) - angBase);
}

void Prompt::takeSample(const AcGePoint3d& cursor) {
  sampled = true;
  point = cursor;
  if (kind_ == Kind::kDist) real = base_.distanceTo(cursor);
  if (kind_ == Kind::kAngle) real = angleBetween(base_, cursor);
}

Outcome Prompt::angleAnswer(const std::wstring& answer) {
  if (auto n = parseNumber(answer)) {
    real = normalizedAngle(*n * std::numbers::pi / 180.0 + (kind_ == Kind::kOrient ? sysVarReal(L"ANGBASE") : 0.0));
    return {};
  }
  auto p = parsePoint(answer, sysVarPoint(L"LASTPOINT"), sysVarReal(L"ELEVATION"));
  if (!p) return keywordOr(answer, keywords() ? L"需要角度、第二点或选项关键字。" : L"需要角度或第二点。");
  setSysVarPoint(L"LASTPOINT", *p);
  AcGePoint3d from = base_, to = *p;
  if (!hasBase_) {
    from = *p;
    int status = secondPoint(from, to);
    if (status != RTNORM) return Outcome{status, L""};
  }
  real = angleBetween(from, to);
  return {};
}

Outcome Prompt::interpret(const std::wstring& answer) {
  switch (kind_) {
    case Kind::kPoint:
    case Kind::kCorner:
    case Kind::kEntity:
      return pointAnswer(answer);
    case Kind::kReal:
      return numberAnswer(answer);
    case Kind::kInt:
      return integerAnswer(answer);
    case Kind::kDist:
      return distanceAnswer(answer);
    case Kind::kAngle:
    case Kind::kOrient:
      return angleAnswer(answer);
    case Kind::kKword:
      return keywordOr(answer, L"无效的选项关键字。");
    case Kind::kString:
    case Kind::kStringSpaces:
      if (answer.size() > maxChars) return rejected(L"输入过长: 最多 " + std::to_wstring(maxChars) + L" 个字符");
      if (check) {
        if (std::wstring why = check(answer); !why.empty()) return rejected(why);
      }
      text = answer;
      return {};
  }
  return {};
}

void setPoint(ads_point out, const AcGePoint3d& p) {
  out[0] = p.x;
  out[1] = p.y;
  out[2] = p.z;
}

// Copies text into a caller's buffer of bufLen characters.
int copyText(const std::wstring& text, ACHAR* out, size_t bufLen) {
  if (!out || bufLen == 0) return RTERROR;
  size_t n = std::min(text.size(), bufLen - 1);
  std::wmemcpy(out, text.c_str(), n);
  out[n] = 0;
  return n < text.size() ? RTINPUTTRUNCATED : RTNORM;
}

int pointPrompt(Kind kind, const ads_point base, const ACHAR* text, ads_point result) {
  Prompt p(kind, text, base);
  int status = p.run();
  if (status == RTNORM && result) setPoint(result, p.point);
  return status;
}

int realPrompt(Kind kind, const ads_point base, const ACHAR* text, ads_real* result) {
  Prompt p(kind, text, base);
  int status = p.run();
  if (status == RTNORM && result) *result = p.real;
  return status;
}

}  // namespace

InputControls takeInputControls() {
  InputControls controls = std::move(pendingInitGet());
  pendingInitGet() = InputControls{};
  return controls;
}

DragAnswer promptDrag(DragValue what, const std::wstring& text, bool show, const AcGePoint3d* base,
                      const InputControls& controls) {
  Kind kind = what == DragValue::kDist ? Kind::kDist : what == DragValue::kAngle ? Kind::kAngle : Kind::kPoint;
  AcGePoint3d from = base ? *base : sysVarPoint(L"LASTPOINT");
  ads_point b = {from.x, from.y, from.z};
  Prompt p(kind, text.c_str(), b, controls, true);
  DragAnswer answer;
  answer.status = p.run(show);
  answer.sample = p.sampled;
  answer.point = p.point;
  answer.value = p.real;
  answer.keyword = p.keyword;
  return answer;
}

int promptString(int cronly, const ACHAR* text, std::wstring& result, size_t maxChars, const TextCheck& check) {
  Prompt p(cronly ? Kind::kStringSpaces : Kind::kString, text, nullptr);
  p.maxChars = maxChars;
  p.check = check;
  int status = p.run();
  if (status == RTNORM) result = std::move(p.text);
  return status;
}

int promptFileName(const ACHAR* text, std::wstring& name) { return promptString(1, text, name, PATH_MAX - 1); }

int promptEntity(const ACHAR* text, EntityAnswer& out) {
  Prompt p(Kind::kEntity, text, nullptr);
  int status = p.run();
  if (status != RTNORM) return status;
  if (p.named) {
    out.kind = p.named->kind == Answer::Kind::kName ? EntityAnswer::kName : EntityAnswer::kSet;
    out.name[0] = p.named->name[0];
    out.name[1] = p.named->name[1];
  } else {
    out.kind = EntityAnswer::kPoint;
    out.point = p.point;
  }
  return RTNORM;
}

}  // namespace korvel

using korvel::Kind;

int acedInitGet(int val, const ACHAR* kwl) {
  korvel::pendingInitGet() = korvel::InputControls{val, korvel::KeywordList(kwl ? kwl : L"")};
  return RTNORM;
}

int acedGetPoint(const ads_point pt, const ACHAR* prompt, ads_point result) {
  return korvel::pointPrompt(Kind::kPoint, pt, prompt, result);
}

int acedGetCorner(const ads_point pt, const ACHAR* prompt, ads_point result) {
  if (!pt) return RTERROR;
  return korvel::pointPrompt(Kind::kCorner, pt, prompt, result);
}

int acedGetDist(const ads_point pt, const ACHAR* prompt, ads_real* result) {
  return korvel::realPrompt(Kind::kDist, pt, prompt, result);
}

int acedGetAngle(const ads_point pt, const ACHAR* prompt, ads_real* result) {
  return korvel::realPrompt(Kind::kAngle, pt, prompt, result);
}

int acedGetOrient(const ads_point pt, const ACHAR* prompt, ads_real* result) {
  return korvel::realPrompt(Kind::kOrient, pt, prompt, result);
}

int acedGetReal(const ACHAR* prompt, ads_real* result) {
  return korvel::realPrompt(Kind::kReal, nullptr, prompt, result);
}

int acedGetInt(const ACHAR* prompt, int* result) {
  korvel::Prompt p(Kind::kInt, prompt, nullptr);
  int status = p.run();
  if (status == RTNORM && result) *result = static_cast<int>(p.integer);
  return status;
}

// The buffer takes bufLen - 1 characters and the terminating zero: a longer
// answer is refused, never cut short.
int acedGetString(int cronly, const ACHAR* prompt, ACHAR* result, size_t bufLen) {
  if (!result || bufLen == 0) return RTERROR;
  std::wstring text;
  int status = korvel::promptString(cronly, prompt, text, bufLen - 1);
  if (status != RTNORM) return status;
  return korvel::copyText(text, result, bufLen);
}

int acedGetString(int cronly, const ACHAR* prompt, ACHAR* result) {
  return acedGetString(cronly, prompt, result, kPromptTextBuffer);
}

int acedGetKword(const ACHAR* prompt, ACHAR* result, size_t bufLen) {
  korvel::Prompt p(Kind::kKword, prompt, nullptr);
  int status = p.run();
  if (status != RTKWORD) return status;
  int copied = korvel::copyText(korvel::lastInput(), result, bufLen);
  return copied == RTINPUTTRUNCATED ? copied : RTNORM;
}

int acedGetKword(const ACHAR* prompt, ACHAR* result) { return acedGetKword(prompt, result, kPromptTextBuffer); }

int acedGetInput(ACHAR* str, size_t bufLen) { return korvel::copyText(korvel::lastInput(), str, bufLen); }

int acedGetInput(ACHAR* str) { return acedGetInput(str, kPromptTextBuffer); }

// 1 when Ctrl-C was pressed at the terminal since the last poll, for long loops to stop.
int acedUsrBrk() { return korvelTakeBreak() ? 1 : 0; }
