#include "ed/cmdstack.h"

#include <algorithm>

#include "rx/nocase.h"
#include "win/dynlinker.h"

using korvel::equalsNoCase;

AcEdCommandStack& AcEdCommandStack::instance() {
  static AcEdCommandStack stack;
  return stack;
}

AcEdCommandStack::Group* AcEdCommandStack::findGroup(const std::wstring& name) {
  for (Group& g : groups_)
    if (equalsNoCase(g.name, name)) return &g;
  return nullptr;
}

Acad::ErrorStatus AcEdCommandStack::addCommand(const ACHAR* groupName, const ACHAR* globalName,
                                               const ACHAR* localName, Adesk::Int32 flags,
                                               AcRxFunctionPtr function, void*, int functionCode, void*,
                                               AcEdCommand** commandOut) {
  if (!groupName || !*groupName || !globalName || !*globalName || !function) return Acad::eInvalidInput;
  std::wstring local = localName && *localName ? localName : globalName;
  Group* group = findGroup(groupName);
  if (!group) {
    groups_.push_back(Group{groupName, {}});
    group = &groups_.back();
  }
  for (AcEdCommand* c : group->commands)
    if (equalsNoCase(c->globalName, globalName) || equalsNoCase(c->localName, local)) return Acad::eDuplicateKey;
  auto* command = new AcEdCommand{group->name, globalName, local, flags, function, functionCode,
                                  acrxDynamicLinker->startingAppName(), {}};
  group->commands.push_back(command);
  if (commandOut) *commandOut = command;
  return Acad::eOk;
}

Acad::ErrorStatus AcEdCommandStack::removeCmd(const ACHAR* groupName, const ACHAR* globalName) {
  if (!groupName || !globalName) return Acad::eInvalidInput;
  Group* group = findGroup(groupName);
  if (!group) return Acad::eKeyNotFound;
  auto it = std::find_if(group->commands.begin(), group->commands.end(),
                         [&](AcEdCommand* c) { return equalsNoCase(c->globalName, globalName); });
  if (it == group->commands.end()) return Acad::eKeyNotFound;
  delete *it;
  group->commands.erase(it);
  return Acad::eOk;
}

Acad::ErrorStatus AcEdCommandStack::removeGroup(const ACHAR* groupName) {
  if (!groupName) return Acad::eInvalidInput;
  auto it = std::find_if(groups_.begin(), groups_.end(), [&](const Group& g) { return equalsNoCase(g.name, groupName); });
  if (it == groups_.end()) return Acad::eKeyNotFound;
  for (AcEdCommand* c : it->commands) delete c;
  groups_.erase(it);
  return Acad::eOk;
}

AcEdCommand* AcEdCommandStack::lookupCmd(const ACHAR* name, bool globalFlag) {
  if (!name) return nullptr;
  for (auto g = groups_.rbegin(); g != groups_.rend(); ++g)
    for (AcEdCommand* c : g->commands)
      if (equalsNoCase(globalFlag ? c->globalName : c->localName, name)) return c;
  return nullptr;
}

AcEdCommand* AcEdCommandStack::lookupGlobalCmd(const ACHAR* globalName) { return lookupCmd(globalName, true); }

AcEdCommand* AcEdCommandStack::lookupLocalCmd(const ACHAR* localName) { return lookupCmd(localName, false); }

std::vector<std::wstring> AcEdCommandStack::groupNames() const {
  std::vector<std::wstring> names;
  for (const Group& g : groups_) names.push_back(g.name);
  return names;
}

std::vector<const AcEdCommand*> AcEdCommandStack::commands() const {
  std::vector<const AcEdCommand*> all;
  for (const Group& g : groups_) all.insert(all.end(), g.commands.begin(), g.commands.end());
  return all;
}

Acad::ErrorStatus AcEdCommandStack::describeCommand(const ACHAR* groupName, const ACHAR* globalName,
                                                    const ACHAR* description) {
  if (!groupName || !globalName) return Acad::eInvalidInput;
  Group* group = findGroup(groupName);
  if (!group) return Acad::eKeyNotFound;
  for (AcEdCommand* c : group->commands) {
    if (!equalsNoCase(c->globalName, globalName)) continue;
    std::wstring text = description ? description : L"";
    std::erase_if(text, [](wchar_t ch) { return ch == L'\n' || ch == L'\r'; });
    while (!text.empty() && (text.back() == L':' || text.back() == L'\uFF1A' || text.back() == L' ')) text.pop_back();
    c->description = text;
    return Acad::eOk;
  }
  return Acad::eKeyNotFound;
}
