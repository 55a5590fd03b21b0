#pragma once
// Input that is not an action, for dialogs and boxes whose input source has
// more than actions (korvelcad's command line, where a script or a person
// types ordinary lines too). A source that offers it derives from
// KorvelTypedInput as well as from KorvelInputSource; dialogs and boxes
// find it with korvelTypedInput().
//
// While a dialog waits, Esc (`*cancel*`) cancels it and any other line is
// refused with how to act on the dialog. At a terminal a box is printed
// before its answer is read, and a button's name or first letter answers
// it; Enter takes its default button and Esc its Cancel.
#include <optional>
#include <string>

struct KorvelTyped {
  enum class Kind { kEscape, kLine };
  Kind kind = Kind::kLine;
  std::wstring line;
};

class KorvelTypedInput {
 public:
  virtual ~KorvelTypedInput() = default;
  // Whether a person answers at a terminal: what is asked is shown before
  // the answer is read.
  virtual bool interactive() const = 0;
  // Takes the next input when it is not an action; none when an action is
  // next or the input has ended.
  virtual std::optional<KorvelTyped> takeTyped() = 0;
};

// The active input source's typed input; null when it has none.
KorvelTypedInput* korvelTypedInput();
