#include "rx/object.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "rx/class_life.h"

namespace {

// The maps compare a name as it is given, so that a look-up makes no copy of it.
struct ClassDictionary {
  std::map<std::wstring, AcRxClass*, std::less<>> byName;
  std::map<std::wstring, AcRxClass*, std::less<>> byDxfName;
  AcRxClassWatcher watcher;
  // The descriptors made by korvelClassDescriptor, with the slot each is kept in.
  std::map<AcRxClass*, std::atomic<AcRxClass*>*> slots;
};

// Never destroyed: module descriptors may leave it as their modules unload
// after the process has begun to end.
ClassDictionary& dictionary() {
  static auto* dict = new ClassDictionary();
  return *dict;
}

// Held while a descriptor is made (making one makes its parent's first).
std::recursive_mutex& descriptorLock() {
  static auto* lock = new std::recursive_mutex();
  return *lock;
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
  AcRxClass*& named = dict.byName[cls->name()];
  const bool joining = named != cls;
  named = cls;
  if (cls->dxfName()) dict.byDxfName[cls->dxfName()] = cls;
  if (joining && dict.watcher.joined) dict.watcher.joined(cls);
}

AcRxClass* acrxFindClass(const ACHAR* name) {
  if (!name) return nullptr;
  const auto& m = dictionary().byName;
  auto it = m.find(std::wstring_view(name));
  return it == m.end() ? nullptr : it->second;
}

AcRxClass* acrxFindClassByDxfName(const ACHAR* dxfName) {
  if (!dxfName) return nullptr;
  const auto& m = dictionary().byDxfName;
  auto it = m.find(std::wstring_view(dxfName));
  return it == m.end() ? nullptr : it->second;
}

void acrxBuildClassHierarchy() {
  // Parents are linked when a class is constructed; nothing is deferred.
}

void deleteAcRxClass(AcRxClass* cls) {
  if (!cls) return;
  ClassDictionary& dict = dictionary();
  if (dict.watcher.leaving) dict.watcher.leaving(cls);
  auto it = dict.byName.find(cls->name());
  if (it != dict.byName.end() && it->second == cls) dict.byName.erase(it);
  if (cls->dxfName()) {
    auto jt = dict.byDxfName.find(cls->dxfName());
    if (jt != dict.byDxfName.end() && jt->second == cls) dict.byDxfName.erase(jt);
  }
  // The host's own descriptors live as long as the process.
  std::lock_guard<std::recursive_mutex> hold(descriptorLock());
  auto slot = dict.slots.find(cls);
  if (slot == dict.slots.end()) return;
  slot->second->store(nullptr, std::memory_order_release);
  dict.slots.erase(slot);
  delete cls;
}

AcRxClass* korvelClassDescriptor(std::atomic<AcRxClass*>& slot, AcRxClass* (*make)()) {
  std::lock_guard<std::recursive_mutex> hold(descriptorLock());
  if (AcRxClass* known = slot.load(std::memory_order_acquire)) return known;
  AcRxClass* cls = make();
  dictionary().slots[cls] = &slot;
  slot.store(cls, std::memory_order_release);
  return cls;
}

void korvelSetClassWatcher(AcRxClassWatcher watcher) { dictionary().watcher = watcher; }

void acrx_abort(const ACHAR* message) {
  std::fprintf(stderr, "%ls\n", message ? message : L"");
  std::abort();
}
