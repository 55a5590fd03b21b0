#pragma once
// Runtime registration of the path entity classes. Each class is an
// AcDbEntity child whose DXF name and application name are its own name, with
// every proxy edit allowed. rxInit registers the class when the class
// dictionary has none of that name, does nothing when it already holds this
// class, and stops the program when it holds another class of that name.
#include "db/entity.h"
#include "rx/class_life.h"

void RegisterPathClass(AcRxClass* cls);

constexpr int kPathProxyFlags = 0xBFF;

#define PATH_ENTITY_DEFINE_MEMBERS(CLASS)                                                      \
  KORVEL_MODULE_CLASS_DESC(CLASS, AcDbEntity, L## #CLASS, L## #CLASS, kPathProxyFlags)         \
  AcRxClass* CLASS::isA() const { return CLASS::desc(); }                                      \
  void CLASS::rxInit() { RegisterPathClass(CLASS::desc()); }
