#pragma once
// Runtime classes: every host and module class that the drawing database can
// create by name (entities, objects, custom entities) carries an AcRxClass
// with its name, parent, DXF name and a constructor. isKindOf and cast walk
// the parent chain.
#include "rx/types.h"

class AcRxClass;

class AcRxObject {
 public:
  virtual ~AcRxObject() = default;
  static AcRxClass* desc();
  static AcRxObject* cast(const AcRxObject* p) { return const_cast<AcRxObject*>(p); }
  virtual AcRxClass* isA() const;
  bool isKindOf(const AcRxClass* cls) const;
};

using AcRxPseudoConstructor = AcRxObject* (*)();

class AcRxClass : public AcRxObject {
 public:
  AcRxClass(const ACHAR* name, AcRxClass* parent, AcRxPseudoConstructor ctor,
            const ACHAR* dxfName = nullptr, const ACHAR* appName = nullptr, int proxyFlags = 0);
  AcRxClass(const AcRxClass&) = delete;
  AcRxClass& operator=(const AcRxClass&) = delete;

  static AcRxClass* desc();
  AcRxClass* isA() const override;

  const ACHAR* name() const { return name_; }
  const ACHAR* dxfName() const { return dxfName_; }
  const ACHAR* appName() const { return appName_; }
  AcRxClass* myParent() const { return parent_; }
  int proxyFlags() const { return proxyFlags_; }
  AcRxObject* create() const { return ctor_ ? ctor_() : nullptr; }
  bool isDerivedFrom(const AcRxClass* other) const;

 private:
  const ACHAR* name_;
  AcRxClass* parent_;
  AcRxPseudoConstructor ctor_;
  const ACHAR* dxfName_;
  const ACHAR* appName_;
  int proxyFlags_;
};

// The class dictionary: classes known by name and by DXF name. A class is
// registered the first time its desc() runs (host classes) or by rxInit()
// (module classes), and removed by deleteAcRxClass when its module unloads.
void acrxRegisterClass(AcRxClass* cls);
AcRxClass* acrxFindClass(const ACHAR* name);
AcRxClass* acrxFindClassByDxfName(const ACHAR* dxfName);
void acrxBuildClassHierarchy();
void deleteAcRxClass(AcRxClass* cls);
// Stops the program with the message, for a state no module can go on from
// (two different classes registered under one name).
[[noreturn]] void acrx_abort(const ACHAR* message);

#define ACRX_DECLARE_MEMBERS(CLASS)                                              \
  static AcRxClass* desc();                                                      \
  static CLASS* cast(const AcRxObject* p) {                                      \
    return p && p->isKindOf(CLASS::desc()) ? const_cast<CLASS*>(static_cast<const CLASS*>(p)) : nullptr; \
  }                                                                              \
  AcRxClass* isA() const override;                                               \
  static void rxInit()

#define KORVEL_RX_DEFINE(CLASS, PARENT, CTOR, DXFNAME, APPNAME, PROXY)          \
  AcRxClass* CLASS::desc() {                                                     \
    static AcRxClass* cls = [] {                                                 \
      auto* c = new AcRxClass(L## #CLASS, PARENT::desc(), CTOR, DXFNAME, APPNAME, PROXY); \
      acrxRegisterClass(c);                                                      \
      return c;                                                                  \
    }();                                                                         \
    return cls;                                                                  \
  }                                                                              \
  AcRxClass* CLASS::isA() const { return CLASS::desc(); }                        \
  void CLASS::rxInit() { acrxRegisterClass(CLASS::desc()); }

#define ACRX_NO_CONS_DEFINE_MEMBERS(CLASS, PARENT) \
  KORVEL_RX_DEFINE(CLASS, PARENT, nullptr, nullptr, nullptr, 0)

#define ACRX_CONS_DEFINE_MEMBERS(CLASS, PARENT, VERNO) \
  KORVEL_RX_DEFINE(CLASS, PARENT, []() -> AcRxObject* { return new CLASS(); }, nullptr, nullptr, 0)

// DXF_NAME and APP are bare words, as they appear in the class's DXF record.
#define ACRX_DXF_DEFINE_MEMBERS(CLASS, PARENT, DWG_VERSION, MAINT_VERSION, PROXY_FLAGS, DXF_NAME, APP) \
  KORVEL_RX_DEFINE(CLASS, PARENT, []() -> AcRxObject* { return new CLASS(); }, L## #DXF_NAME, L## #APP, PROXY_FLAGS)
