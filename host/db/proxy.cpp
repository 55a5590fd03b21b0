#include "db/proxy.h"

#include <mutex>
#include <unordered_map>

#include "db/database.h"
#include "db/database_list.h"
#include "db/drawn_extents.h"
#include "db/kept_drawing.h"
#include "db/unmarked_records.h"
#include "rx/class_life.h"

ACRX_CONS_DEFINE_MEMBERS(AcDbProxyObject, AcDbObject, 0);
ACRX_CONS_DEFINE_MEMBERS(AcDbProxyEntity, AcDbEntity, 0);
ACDB_REGISTER_CLASS(AcDbProxyObject)
ACDB_REGISTER_CLASS(AcDbProxyEntity)

namespace {

struct LiveProxyNames {
  std::mutex lock;
  std::unordered_map<std::wstring, long> counts;
};

// Never destroyed: proxies may outlive main.
LiveProxyNames& liveProxyNames() {
  static auto* names = new LiveProxyNames();
  return *names;
}

void countProxyName(const std::wstring& name, long by) {
  LiveProxyNames& names = liveProxyNames();
  std::lock_guard<std::mutex> hold(names.lock);
  auto it = names.counts.try_emplace(name, 0).first;
  it->second += by;
  if (it->second == 0) names.counts.erase(it);
}

// The type name travels in the memory copies only; a file has it as the
// object's own type group.
void fileTypeName(AcDbDxfFiler& f, AcDbProxyTypeName& type) {
  std::wstring name = type.name();
  f.text(1, name);
  if (f.isReading()) type.set(std::move(name));
}

}  // namespace

AcDbProxyTypeName::AcDbProxyTypeName(std::wstring name) : name_(std::move(name)) { countProxyName(name_, 1); }

AcDbProxyTypeName::~AcDbProxyTypeName() { countProxyName(name_, -1); }

void AcDbProxyTypeName::set(std::wstring name) {
  if (name == name_) return;
  countProxyName(name_, -1);
  name_ = std::move(name);
  countProxyName(name_, 1);
}

bool AcDbProxyTypeName::anyNamed(const ACHAR* name) {
  if (!name) return false;
  LiveProxyNames& names = liveProxyNames();
  std::lock_guard<std::mutex> hold(names.lock);
  return names.counts.contains(name);
}

void AcDbProxyGroups::takeUnread(AcDbDxfFiler& f) { takeUnread(f, 0, f.groups().size()); }

void AcDbProxyGroups::takeUnread(AcDbDxfFiler& f, size_t begin, size_t end) {
  groups_.clear();
  texts_.clear();
  for (size_t k = begin; k < end && k < f.groups().size(); ++k) {
    AcDbDxfGroup& g = f.groups()[k];
    if (g.consumed) continue;
    g.consumed = true;
    groups_.push_back(g);
    texts_.emplace_back(f.textOf(g));
  }
}

void AcDbProxyGroups::erase(size_t index) {
  groups_.erase(groups_.begin() + static_cast<std::ptrdiff_t>(index));
  texts_.erase(texts_.begin() + static_cast<std::ptrdiff_t>(index));
}

AcDbObjectId AcDbProxyGroups::idOf(const AcDbDxfGroup& group) {
  return group.kind == AcDbDxfKind::kId ? AcDbObjectId(reinterpret_cast<AcDbStub*>(group.i)) : AcDbObjectId();
}

AcGePoint3d AcDbProxyGroups::pointOf(const AcDbDxfGroup& group) { return {group.v[0], group.v[1], group.v[2]}; }

namespace {
template <typename Value>
Value firstOr(const std::vector<AcDbDxfGroup>& groups, int code, AcDbDxfKind kind, Value absent,
              Value (*value)(const AcDbDxfGroup&)) {
  for (const AcDbDxfGroup& g : groups)
    if (g.code == code) return g.kind == kind ? value(g) : absent;
  return absent;
}
}  // namespace

std::wstring_view AcDbProxyGroups::textOr(int code, std::wstring_view absent) const {
  for (size_t k = 0; k < groups_.size(); ++k)
    if (groups_[k].code == code) return groups_[k].kind == AcDbDxfKind::kString ? texts_[k] : absent;
  return absent;
}

double AcDbProxyGroups::realOr(int code, double absent) const {
  return firstOr<double>(groups_, code, AcDbDxfKind::kReal, absent, [](const AcDbDxfGroup& g) { return g.v[0]; });
}

Adesk::Int64 AcDbProxyGroups::integerOr(int code, Adesk::Int64 absent) const {
  const auto value = [](const AcDbDxfGroup& g) { return g.i; };
  return firstOr<Adesk::Int64>(groups_, code, acdbDxfKindOf(code), absent, value);
}

AcGePoint3d AcDbProxyGroups::pointOr(int code, const AcGePoint3d& absent) const {
  return firstOr<AcGePoint3d>(groups_, code, AcDbDxfKind::kPoint, absent, &pointOf);
}

void AcDbProxyGroups::writeTo(AcDbDxfFiler& f) const {
  for (size_t k = 0; k < groups_.size(); ++k) {
    AcDbDxfGroup& g = f.append(groups_[k].code);
    g = groups_[k];
    g.consumed = false;
    f.setText(g, texts_[k]);
  }
}

Acad::ErrorStatus AcDbProxyObject::dxfFields(AcDbDxfFiler& f) {
  if (f.filerType() != AcDb::kFileFiler) fileTypeName(f, dxfName_);
  if (f.isWriting())
    groups_.writeTo(f);
  else
    groups_.takeUnread(f);
  return f.filerStatus();
}

Acad::ErrorStatus AcDbProxyEntity::dxfFields(AcDbDxfFiler& f) {
  if (f.filerType() != AcDb::kFileFiler) fileTypeName(f, dxfName_);
  if (f.isReading())
    readCommonGroups(f);
  else
    AcDbEntity::dxfFields(f);
  if (f.isReading() && f.filerType() == AcDb::kFileFiler) acdbPlaceSubclassMarkers(dxfName_.name(), f);
  if (f.isWriting())
    groups_.writeTo(f);
  else
    groups_.takeUnread(f);
  return f.filerStatus();
}

bool AcDbProxyEntity::subWorldDraw(AcGiWorldDraw* wd) {
  acdbDrawKept(*this, dxfName_.name(), groups_, wd);
  return true;
}

Acad::ErrorStatus AcDbProxyEntity::subGetGeomExtents(AcDbExtents& extents) const {
  korvel::DrawnExtents drawn;
  acdbDrawKept(*this, dxfName_.name(), groups_, &drawn);
  if (drawn.extents().isEmpty()) return Acad::eInvalidExtents;
  extents = drawn.extents();
  return Acad::eOk;
}

// The common groups are the ones before the entity's own. A file without
// subclass markers may give a group of the common kind (a colour, a
// linetype) after the entity's own data has begun; that group is the
// entity's own. Taken as the common one, it would come back from a save
// behind the common marker where the common part of the next read took it
// again, so that the second save lost it.
void AcDbProxyEntity::readCommonGroups(AcDbDxfFiler& f) {
  std::vector<AcDbDxfGroup>& groups = f.groups();
  std::vector<bool> consumedBefore(groups.size());
  for (size_t k = 0; k < groups.size(); ++k) consumedBefore[k] = groups[k].consumed;
  AcDbEntity::dxfFields(f);
  size_t firstOwn = 0;
  while (firstOwn < groups.size() && (groups[firstOwn].consumed || groups[firstOwn].code == AcDb::kDxfSubclass))
    ++firstOwn;
  bool ownTaken = false;
  for (size_t k = firstOwn; k < groups.size(); ++k) ownTaken = ownTaken || (groups[k].consumed && !consumedBefore[k]);
  if (!ownTaken) return;
  // Read again, with the own groups out of reach.
  for (size_t k = 0; k < groups.size(); ++k) groups[k].consumed = consumedBefore[k] || k >= firstOwn;
  AcDbEntity::dxfFields(f);
  for (size_t k = firstOwn; k < groups.size(); ++k) groups[k].consumed = consumedBefore[k];
}

AcDbDxfClassRecord acdbDxfClassRecordOf(const AcRxClass* cls, bool entity) {
  const bool proxy = cls == AcDbProxyEntity::desc() || cls == AcDbProxyObject::desc();
  AcDbDxfClassRecord r;
  r.dxfName = cls->dxfName() ? cls->dxfName() : L"";
  r.cppName = cls->name();
  r.appName = cls->appName() && std::wstring_view(cls->appName()) != L"AcDb" ? cls->appName() : L"ObjectDBX Classes";
  r.proxyFlags = proxy ? 0 : cls->proxyFlags();
  r.wasAProxy = proxy ? 1 : 0;
  r.isEntity = entity ? 1 : 0;
  return r;
}

namespace {

// The DXF type an object of this class is saved under.
const ACHAR* typeOf(const AcRxClass* cls) {
  for (const AcRxClass* c = cls; c; c = c->myParent())
    if (c->dxfName()) return c->dxfName();
  return nullptr;
}

// `to` takes the data of `from` as a drawing file would carry it from one to
// the other.
void refile(const AcDbObject& from, AcDbObject& to, AcDbDatabase& db) {
  AcDbDxfFiler filer(AcDbDxfFiler::Mode::kWriting, AcDb::kFileFiler, &db);
  AcDbObject::fileOut(&from, filer);
  filer.setMode(AcDbDxfFiler::Mode::kReading);
  AcDbObject::fileIn(&to, filer);
}

bool isProxy(const AcDbObject& obj) {
  return obj.isA() == AcDbProxyEntity::desc() || obj.isA() == AcDbProxyObject::desc();
}

// A proxy of the class becomes an object of it.
AcDbObject* fromProxy(const AcDbObject& obj, AcRxClass* cls, AcDbDatabase& db) {
  if (!isProxy(obj)) return nullptr;
  const bool entity = obj.isA() == AcDbProxyEntity::desc();
  const std::wstring& type = entity ? static_cast<const AcDbProxyEntity&>(obj).originalDxfName()
                                    : static_cast<const AcDbProxyObject&>(obj).originalDxfName();
  if (type != cls->dxfName() || entity != cls->isDerivedFrom(AcDbEntity::desc())) return nullptr;
  AcRxObject* made = cls->create();
  auto* real = AcDbObject::cast(made);
  if (!real) {
    delete made;
    return nullptr;
  }
  refile(obj, *real, db);
  return real;
}

// An object of the class becomes a proxy.
AcDbObject* toProxy(const AcDbObject& obj, AcRxClass* cls, AcDbDatabase& db) {
  if (!obj.isKindOf(cls)) return nullptr;
  const ACHAR* type = typeOf(obj.isA());
  if (!type) return nullptr;
  AcDbObject* proxy = AcDbEntity::cast(&obj) ? static_cast<AcDbObject*>(new AcDbProxyEntity(type))
                                              : new AcDbProxyObject(type);
  refile(obj, *proxy, db);
  return proxy;
}

// Puts make(object) in place of each object of the database for which it
// gives one, under the same id and handle, with the owner, xdata, extension
// dictionary and reactors of the old. Objects open at the time are left as
// they are. Returns how many it replaced.
template <typename Make>
int replaceObjects(AcDbDatabase& db, Make&& make) {
  int replaced = 0;
  db.forEachStub([&](AcDbStub& stub) {
    AcDbObject* old = stub.object;
    if (!old || old->readerCount() > 0 || old->isOpenForWrite()) return;
    AcDbObject* made = make(*old);
    if (!made) return;
    made->copyBookkeepingFrom(*old);
    db.attachRaw(&stub, made);
    delete old;
    ++replaced;
  });
  return replaced;
}

void classJoined(AcRxClass* cls) {
  if (!AcDbProxyTypeName::anyNamed(cls->dxfName())) return;
  for (AcDbDatabase* db : korvelAllDatabases())
    replaceObjects(*db, [&](const AcDbObject& obj) { return fromProxy(obj, cls, *db); });
}

// The proxies stay declared as the class declared its objects, as in a
// drawing read without the class. Undo cannot reach back past the leaving:
// its copies of objects of the class would outlive the class's code.
void classLeaving(AcRxClass* cls) {
  if (cls == AcDbProxyEntity::desc() || cls == AcDbProxyObject::desc() || !typeOf(cls)) return;
  const AcDbDxfClassRecord record = acdbDxfClassRecordOf(cls, cls->isDerivedFrom(AcDbEntity::desc()));
  for (AcDbDatabase* db : korvelAllDatabases()) {
    db->clearUndo();
    if (replaceObjects(*db, [&](const AcDbObject& obj) { return toProxy(obj, cls, *db); }) == 0) continue;
    std::vector<AcDbDxfClassRecord> records = db->dxfClassRecords();
    bool declared = false;
    for (const AcDbDxfClassRecord& r : records) declared = declared || r.dxfName == record.dxfName;
    if (declared) continue;
    records.push_back(record);
    db->setDxfClassRecords(std::move(records));
  }
}

[[maybe_unused]] const bool watching = (korvelSetClassWatcher({&classJoined, &classLeaving}), true);

}  // namespace
