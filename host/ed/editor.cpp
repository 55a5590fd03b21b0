#include "ed/editor.h"

#include <algorithm>

AcEditor& AcEditor::instance() {
  static AcEditor editor;
  return editor;
}

void AcEditor::addReactor(AcEditorReactor* reactor) {
  if (reactor && std::find(reactors_.begin(), reactors_.end(), reactor) == reactors_.end()) reactors_.push_back(reactor);
}

void AcEditor::removeReactor(AcEditorReactor* reactor) {
  reactors_.erase(std::remove(reactors_.begin(), reactors_.end(), reactor), reactors_.end());
}

// Walks a copy, since a reactor may remove itself (or another) while notified.
template <typename F>
void AcEditor::each(F f) {
  std::vector<AcEditorReactor*> snapshot = reactors_;
  for (AcEditorReactor* r : snapshot)
    if (std::find(reactors_.begin(), reactors_.end(), r) != reactors_.end()) f(r);
}

void AcEditor::notifyCommandWillStart(const ACHAR* name) {
  each([&](AcEditorReactor* r) { r->commandWillStart(name); });
}
void AcEditor::notifyCommandEnded(const ACHAR* name) {
  each([&](AcEditorReactor* r) { r->commandEnded(name); });
}
void AcEditor::notifyCommandCancelled(const ACHAR* name) {
  each([&](AcEditorReactor* r) { r->commandCancelled(name); });
}
void AcEditor::notifyCommandFailed(const ACHAR* name) {
  each([&](AcEditorReactor* r) { r->commandFailed(name); });
}
void AcEditor::notifyUnknownCommand(const ACHAR* name) {
  each([&](AcEditorReactor* r) { r->unknownCommand(name, nullptr); });
}
