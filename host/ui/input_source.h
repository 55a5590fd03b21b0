#pragma once
// Where dialogs, message boxes, menus and choosers take the user's actions
// from. An action is one line beginning with '@':
//   @set ID TEXT       @select ID INDEX|TEXT   @check ID 0|1   @click ID
//   @cell ID ROW COL TEXT   @tree ID PATH   @msgbox yes|no|ok|cancel|abort|retry|ignore
//   @file PATH         @folder PATH
//   @dblclick ID [PATH]   @rclick ID PATH   @key ID left|right|up|down|escape
// The script reader implements this over the script: peekAction shows the
// next line when it is an action (and nothing when the next line is ordinary
// command input or the script has ended), takeAction consumes it.
#include <deque>
#include <mutex>
#include <optional>
#include <string>

class KorvelInputSource {
 public:
  virtual ~KorvelInputSource() = default;
  // The next action, not yet taken; nothing when no action is next.
  virtual std::optional<std::wstring> peekAction() = 0;
  // Consumes the action peekAction showed.
  virtual void takeAction() = 0;
  // An action that was taken but could not be carried out (unknown control,
  // disabled control, no such item). The default prints it to the output sink.
  virtual void rejectAction(const std::wstring& action, const std::wstring& reason);
  // What the user asked for could not be done (an export that could not be
  // saved), and is said by a box: a source that reads a script ends its run
  // there, with the reason. The default does nothing.
  virtual void requestFailed(const std::wstring& /*reason*/) {}
};

// The source with no actions: every dialog ends at once, every box takes its default.
class KorvelNoInput : public KorvelInputSource {
 public:
  std::optional<std::wstring> peekAction() override { return std::nullopt; }
  void takeAction() override {}
};

// A queue of actions, for tests and for programs that drive dialogs themselves.
// Safe to fill from one thread while a dialog reads it on another.
class KorvelQueuedInput : public KorvelInputSource {
 public:
  KorvelQueuedInput() = default;
  KorvelQueuedInput(std::initializer_list<std::wstring> actions) : actions_(actions) {}
  void push(std::wstring action);
  std::optional<std::wstring> peekAction() override;
  void takeAction() override;
  void rejectAction(const std::wstring& action, const std::wstring& reason) override;
  void requestFailed(const std::wstring& reason) override;
  bool empty() const;
  // Actions rejected so far, as "ACTION: REASON".
  std::deque<std::wstring> rejected() const;
  // The reasons of the requests that failed so far.
  std::deque<std::wstring> failedRequests() const;

 private:
  mutable std::mutex mutex_;
  std::deque<std::wstring> actions_;
  std::deque<std::wstring> rejected_;
  std::deque<std::wstring> failed_;
};

// The active source (initially a KorvelNoInput). Setting returns the previous one;
// the caller keeps ownership.
KorvelInputSource& korvelInputSource();
KorvelInputSource* korvelSetInputSource(KorvelInputSource* source);

// Makes `source` active for its lifetime.
class KorvelInputScope {
 public:
  explicit KorvelInputScope(KorvelInputSource& source) : previous_(korvelSetInputSource(&source)) {}
  ~KorvelInputScope() { korvelSetInputSource(previous_); }
  KorvelInputScope(const KorvelInputScope&) = delete;
  KorvelInputScope& operator=(const KorvelInputScope&) = delete;

 private:
  KorvelInputSource* previous_;
};

// A parsed action: its verb (without '@', lower case) and its fields. The last
// field takes the rest of the line, so texts keep their spaces.
struct KorvelAction {
  std::wstring verb;
  std::wstring rest;
  // Splits `rest` into `count` fields, the last one taking what remains; false when too few.
  bool fields(int count, std::wstring* out) const;
};
std::optional<KorvelAction> korvelParseAction(const std::wstring& line);
