#pragma once
// How classes come and go. A module's class descriptor is made on first use
// and deleted by deleteAcRxClass when the module unloads (a later desc()
// makes a new one). The layer above the class dictionary is told as a class
// joins it and before one leaves: the drawing database turns the proxies of
// a class that joins into objects of it, and the objects of a class that
// leaves into proxies, so that no drawing keeps an object whose code is gone.
#include <atomic>

#include "rx/object.h"

// The descriptor kept in `slot`, made by `make` when the slot is empty.
AcRxClass* korvelClassDescriptor(std::atomic<AcRxClass*>& slot, AcRxClass* (*make)());

// desc() of a module's class, which joins the class dictionary through the
// class's own rxInit. DXF_NAME and APP_NAME are wide strings.
#define KORVEL_MODULE_CLASS_DESC(CLASS, PARENT, DXF_NAME, APP_NAME, PROXY_FLAGS)                              \
  AcRxClass* CLASS::desc() {                                                                                 \
    static std::atomic<AcRxClass*> cls{nullptr};                                                             \
    if (AcRxClass* known = cls.load(std::memory_order_acquire)) return known;                                \
    return korvelClassDescriptor(cls, [] {                                                                   \
      return new AcRxClass(L## #CLASS, PARENT::desc(), []() -> AcRxObject* { return new CLASS(); }, DXF_NAME, \
                           APP_NAME, PROXY_FLAGS);                                                           \
    });                                                                                                      \
  }

struct AcRxClassWatcher {
  void (*joined)(AcRxClass* cls) = nullptr;
  void (*leaving)(AcRxClass* cls) = nullptr;
};

void korvelSetClassWatcher(AcRxClassWatcher watcher);
