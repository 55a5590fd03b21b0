#include "rx/object.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

struct ClassDictionary {
  std::map<std::wstring, AcRxClass*> byName;
  std::map<std::wstring, AcRxClass*> byDxfName;
};

ClassDictionary& dictionary() {
  static ClassDictionary dict;
  return dict;
}

}  // namespace

AcRxClass* AcRxObject::desc() {
  static AcRxClass* cls = [] {
    auto* c = new AcRxClass(L"AcRxObject", nullptr, nullptr);
    acrxRegisterClass(c);
    return c;
  }();
  return cls;
}

AcRxClass* AcRxObject::isA() const { return AcRxObject::desc(); }

bool AcRxObject::isKindOf(const AcRxClass* cls) const {
  const AcRxClass* mine = isA();
  return mine && cls && mine->isDerivedFrom(cls);
}

AcRxClass::AcRxClass(const ACHAR* name, AcRxClass* parent, AcRxPseudoConstructor ctor,
                     const ACHAR* dxfName, const ACHAR* appName, int proxyFlags)
    : name_(name), parent_(parent), ctor_(ctor), dxfName_(dxfName), appName_(appName),
      proxyFlags_(proxyFlags) {}

AcRxClass* AcRxClass::desc() {
  static AcRxClass* cls = [] {
    auto* c = new AcRxClass(L"AcRxClass", AcRxObject::desc(), nullptr);
    acrxRegisterClass(c);
    return c;
  }();
  return cls;
}

AcRxClass* AcRxClass::isA() const { return AcRxClass::desc(); }

bool AcRxClass::isDerivedFrom(const AcRxClass* other) const {
  for (const AcRxClass* c = this; c; c = c->parent_)
    if (c == other) return true;
  return false;
}

void acrxRegisterClass(AcRxClass* cls) {
  if (!cls) return;
  ClassDictionary& dict = dictionary();
  dict.byName[cls->name()] = cls;
  if (cls->dxfName()) dict.byDxfName[cls->dxfName()] = cls;
}

AcRxClass* acrxFindClass(const ACHAR* name) {
  if (!name) return nullptr;
  const auto& m = dictionary().byName;
  auto it = m.find(name);
  return it == m.end() ? nullptr : it->second;
}

AcRxClass* acrxFindClassByDxfName(const ACHAR* dxfName) {
  if (!dxfName) return nullptr;
  const auto& m = dictionary().byDxfName;
  auto it = m.find(dxfName);
  return it == m.end() ? nullptr : it->second;
}

void acrxBuildClassHierarchy() {
  // Parents are linked when a class is constructed; nothing is deferred.
}

void deleteAcRxClass(AcRxClass* cls) {
  if (!cls) return;
  ClassDictionary& dict = dictionary();
  auto it = dict.byName.find(cls->name());
  if (it != dict.byName.end() && it->second == cls) dict.byName.erase(it);
  if (cls->dxfName()) {
    auto jt = dict.byDxfName.find(cls->dxfName());
    if (jt != dict.byDxfName.end() && jt->second == cls) dict.byDxfName.erase(jt);
  }
}

void acrx_abort(const ACHAR* message) {
  std::fprintf(stderr, "%ls\n", message ? message : L"");
  std::abort();
}
