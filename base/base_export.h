#pragma once
// The base library is built with hidden symbols; the classes that the modules import are marked with
// KORVEL_BASE_EXPORT.
#define KORVEL_BASE_EXPORT __attribute__((visibility("default")))

// The members every class of static operations exports besides its operations: the modules construct,
// copy and destroy these classes, so the constructors, an assignment that copies nothing (there is no
// state) and the virtual destructor belong to the interface.
#define KORVEL_BASE_STATIC_CLASS(Class) \
 public:                                \
  Class();                              \
  Class(const Class&);                  \
  Class& operator=(const Class&);       \
  virtual ~Class();

#define KORVEL_BASE_STATIC_CLASS_DEFINE(Class)              \
  Class::Class() = default;                                 \
  Class::Class(const Class&) = default;                     \
  Class& Class::operator=(const Class&) { return *this; }   \
  Class::~Class() = default;
