#include "dxf/dxfwriter.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <unordered_map>
#include <vector>

#include "db/layout.h"
#include "db/proxy.h"
#include "dxf/dxftext.h"
#include "rx/text_codec.h"
#include "win/atomicfile.h"

namespace korvel::dxf {

namespace {

// Text is passed on in pieces of about this size when the writer streams.
constexpr size_t kPieceBytes = 1u << 20;

// Why a drawing whose handles reach the end of their range cannot be saved:
// the header could name no handle past them.
constexpr const wchar_t* kNoHandleLeft = L"the drawing's handles reach the end of their range (FFFFFFFFFFFFFFFF)";

class Writer {
 public:
  // With `sink`, the text goes to it piece by piece (out holds one piece at
  // a time); sink answers false when it cannot take more.
  Writer(AcDbDatabase& db, std::string& out, std::function<bool(std::string_view)> sink = {})
      : db_(db), out_(out), sink_(std::move(sink)), filer_(AcDbDxfFiler::Mode::kWriting, AcDb::kFileFiler, &db) {}

  // Empty when everything was written.
  const std::wstring& error() const { return error_; }

  bool run() {
    // A drawing that cannot name its next handle, or give its structure
    // handles, is not written at all.
    if (db_.handseed().isNull()) error_ = kNoHandleLeft;
    if (error_.empty()) giveHandlesToStructure();
    if (!error_.empty()) return false;
    header();
    classes();
    tables();
    blocks();
    entities();
    objects();
    pair(0, "EOF");
    pass(0);
    return ok_ && error_.empty();
  }

 private:
  // ---- Raw groups ----
  // Group codes right-aligned in three columns, as drawing files have them.
  void code(int c) {
    if (c >= 0 && c < 10) {
      out_ += "  ";
    } else if (c >= 10 && c < 100) {
      out_ += ' ';
    }
    appendInt(out_, c);
    out_ += '\n';
  }
  void pair(int c, std::string_view value) {
    code(c);
    out_.append(value);
    out_ += '\n';
  }
  void text(int c, std::wstring_view value) {
    code(c);
    appendEncoded(out_, value);
    out_ += '\n';
  }
  void integer(int c, long long v) {
    code(c);
    appendInt(out_, v);
    out_ += '\n';
  }
  // A value that is not a finite number is not written as another: the
  // first one makes the whole save fail, naming the object it belongs to.
  void real(int c, double v) {
    if (!std::isfinite(v) && error_.empty())
      error_ = L"group " + std::to_wstring(c) + L" of the object with handle " + current_ + L" is not a finite number";
    code(c);
    appendDouble(out_, v);
    out_ += '\n';
  }
  void handle(int c, AcDbHandle h) {
    code(c);
    appendHex(out_, h.value());
    out_ += '\n';
  }
  void id(int c, AcDbObjectId v) { handle(c, live(v) ? v.handle() : AcDbHandle()); }
  void point(int c, const AcGePoint3d& p, bool withZ = true) {
    real(c, p.x);
    real(c + 10, p.y);
    if (withZ) real(c + 20, p.z);
  }

  static bool live(AcDbObjectId v) { return v.isValid() && !v.isErased(); }

  void emit(const AcDbDxfFiler& f) {
    for (const AcDbDxfGroup& g : f.groups()) emitGroup(f, g);
  }
  void emitGroup(const AcDbDxfFiler& f, const AcDbDxfGroup& g) {
    switch (g.kind) {
      case AcDbDxfKind::kString:
      case AcDbDxfKind::kBinary:
        text(g.code, f.textOf(g));
        break;
      case AcDbDxfKind::kReal:
        real(g.code, g.v[0]);
        break;
      case AcDbDxfKind::kPoint:
        real(g.code, g.v[0]);
        real(g.code + 10, g.v[1]);
        if (g.dim == 3) real(g.code + 20, g.v[2]);
        break;
      case AcDbDxfKind::kInt:
      case AcDbDxfKind::kBool:
        integer(g.code, g.i);
        break;
      case AcDbDxfKind::kHandle:
        handle(g.code, AcDbHandle(static_cast<Adesk::UInt64>(g.i)));
        break;
      case AcDbDxfKind::kId:
        id(g.code, f.idOf(g));
        break;
    }
  }

  void xdata(const AcDbObject* obj) {
    for (const resbuf* rb = obj->xdataRaw(); rb; rb = rb->rbnext) {
      switch (resbufValueKind(rb->restype)) {
        case ResbufValue::kString:
          text(rb->restype, rb->resval.rstring ? rb->resval.rstring : L"");
          break;
        case ResbufValue::kReal:
          real(rb->restype, rb->resval.rreal);
          break;
        case ResbufValue::kPoint:
          point(rb->restype, AcGePoint3d(rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]));
          break;
        case ResbufValue::kShort:
          integer(rb->restype, rb->resval.rint);
          break;
        case ResbufValue::kLong:
          integer(rb->restype, rb->resval.rlong);
          break;
        case ResbufValue::kBinary: {
          code(rb->restype);
          for (short k = 0; k < rb->resval.rbinary.clen; ++k) {
            auto byte = static_cast<unsigned char>(rb->resval.rbinary.buf[k]);
            out_ += "0123456789ABCDEF"[byte >> 4];
            out_ += "0123456789ABCDEF"[byte & 0xF];
          }
          out_ += '\n';
          break;
        }
        default:
          break;
      }
    }
  }

  // Hands the text to the sink once it holds at least `atLeast` bytes.
  void pass(size_t atLeast) {
    if (!sink_ || out_.size() < atLeast || out_.empty()) return;
    ok_ = ok_ && sink_(out_);
    out_.clear();
  }

  // ---- One object: type, handle, reactors, extension dictionary, owner, data, xdata ----
  // A dimension style's handle is its 105 wherever it stands, as the reader
  // takes it: in its table, and in a block of another program's file that
  // holds one, kept as read (saved under 5, it would be read back as data
  // and given a new handle, and the record would grow at each save).
  void object(AcDbObject* obj, const ACHAR* type) {
    pass(kPieceBytes);
    ACHAR hex[17];
    obj->handle().getIntoAsciiBuffer(hex);
    current_ = hex;
    text(0, type);
    handle(std::wstring_view(type) == L"DIMSTYLE" ? 105 : 5, obj->handle());
    bool anyReactor = false;
    for (const AcDbObjectId& r : obj->persistentReactorIds()) anyReactor = anyReactor || live(r);
    if (anyReactor) {
      pair(102, "{ACAD_REACTORS");
      for (const AcDbObjectId& r : obj->persistentReactorIds())
        if (live(r)) id(330, r);
      pair(102, "}");
    }
    if (live(obj->extensionDictionary())) {
      pair(102, "{ACAD_XDICTIONARY");
      id(360, obj->extensionDictionary());
      pair(102, "}");
    }
    id(330, obj->ownerId());
    filer_.reset(AcDbDxfFiler::Mode::kWriting);
    AcDbObject::fileOut(obj, filer_);
    emit(filer_);
    xdata(obj);
  }

  static const ACHAR* typeOf(const AcDbObject* obj) {
    const AcRxClass* cls = obj->isA();
    if (cls == AcDbProxyEntity::desc()) return static_cast<const AcDbProxyEntity*>(obj)->originalDxfName().c_str();
    if (cls == AcDbProxyObject::desc()) return static_cast<const AcDbProxyObject*>(obj)->originalDxfName().c_str();
    for (const AcRxClass* c = cls; c; c = c->myParent())
      if (c->dxfName()) return c->dxfName();
    return L"UNKNOWN";
  }

  // ---- Sections ----
  void section(const char* name) {
    pair(0, "SECTION");
    pair(2, name);
  }
  void endSection() { pair(0, "ENDSEC"); }

  void header() {
    section("HEADER");
    pair(9, "$ACADVER");
    pair(1, "AC1027");
    pair(9, "$ACADMAINTVER");
    integer(70, 105);
    pair(9, "$DWGCODEPAGE");
    pair(3, "ANSI_1252");
    pair(9, "$HANDSEED");
    handle(5, db_.handseed());
    pair(9, "$CLAYER");
    text(8, acdbSymbolNameOr(db_.clayer(), db_.layerTableId(), L"0"));
    pair(9, "$CELTYPE");
    text(6, acdbSymbolNameOr(db_.celtype(), db_.linetypeTableId(), L"ByLayer"));
    pair(9, "$CECOLOR");
    integer(62, db_.cecolor().colorIndex());
    pair(9, "$CELTSCALE");
    real(40, db_.celtscale());
    pair(9, "$CELWEIGHT");
    integer(370, db_.celweight());
    pair(9, "$TEXTSTYLE");
    text(7, acdbSymbolNameOr(db_.textstyle(), db_.textStyleTableId(), L"Standard"));
    pair(9, "$UCSNAME");
    text(2, acdbSymbolNameOr(db_.ucsname(), db_.UCSTableId(), L""));
    for (const auto& [name, value] : db_.headerVariables()) {
      text(9, name);
      if (const auto* i = std::get_if<Adesk::Int64>(&value.value)) integer(value.code, *i);
      if (const auto* d = std::get_if<double>(&value.value)) real(value.code, *d);
      if (const auto* s = std::get_if<std::wstring>(&value.value)) text(value.code, *s);
      if (const auto* p = std::get_if<AcGePoint3d>(&value.value)) point(value.code, *p);
    }
    endSection();
  }

  // Types every reader knows without a class record: the entities and
  // objects of releases before the CLASSES section declared new ones.
  static bool builtinType(std::wstring_view type) {
    static const std::wstring_view builtin[] = {
        L"3DFACE",   L"3DSOLID", L"ARC",      L"ATTDEF",    L"ATTRIB",   L"BODY",     L"CIRCLE",
        L"DIMENSION", L"ELLIPSE", L"INSERT",  L"LEADER",    L"LINE",     L"MLINE",    L"MTEXT",
        L"OLEFRAME", L"POINT",   L"POLYLINE", L"RAY",       L"REGION",   L"SEQEND",   L"SHAPE",
        L"SOLID",    L"SPLINE",  L"TEXT",     L"TOLERANCE", L"TRACE",    L"VERTEX",   L"VIEWPORT",
        L"XLINE",    L"DICTIONARY", L"GROUP", L"MLINESTYLE"};
    return std::find(std::begin(builtin), std::end(builtin), type) != std::end(builtin);
  }

  // A class record for every other type written: the record the drawing's
  // file declared when there was one (all of those are kept), else one made
  // from the host's class, with the count of objects written.
  void classes() {
    section("CLASSES");
    std::map<std::wstring, std::pair<const AcDbObject*, Adesk::Int64>> written;
    std::unordered_map<const AcRxClass*, bool> builtinClass;
    db_.forEachStub([&](const AcDbStub& stub) {
      const AcDbObject* obj = stub.object;
      if (!obj || stub.erased) return;
      const AcRxClass* cls = obj->isA();
      bool proxy = cls == AcDbProxyEntity::desc() || cls == AcDbProxyObject::desc();
      if (!proxy) {
        auto [known, fresh] = builtinClass.try_emplace(cls, false);
        if (fresh)
          known->second = AcDbSymbolTable::cast(obj) || AcDbSymbolTableRecord::cast(obj) || builtinType(typeOf(obj));
        if (known->second) return;
      }
      const ACHAR* type = typeOf(obj);
      if (builtinType(type)) return;
      auto& entry = written[type];
      entry.first = obj;
      ++entry.second;
    });
    for (AcDbDxfClassRecord r : db_.dxfClassRecords()) {
      auto it = written.find(r.dxfName);
      r.instanceCount = it == written.end() ? 0 : it->second.second;
      classRecord(r);
      if (it != written.end()) written.erase(it);
    }
    for (const auto& [type, entry] : written) {
      const AcDbObject* obj = entry.first;
      AcDbDxfClassRecord r = acdbDxfClassRecordOf(obj->isA(), AcDbEntity::cast(obj) != nullptr);
      r.dxfName = type;
      if (r.wasAProxy) r.cppName = type;
      r.instanceCount = entry.second;
      classRecord(r);
    }
    endSection();
  }

  void classRecord(const AcDbDxfClassRecord& r) {
    pair(0, "CLASS");
    text(1, r.dxfName);
    text(2, r.cppName);
    text(3, r.appName);
    integer(90, r.proxyFlags);
    integer(91, r.instanceCount);
    integer(280, r.wasAProxy);
    integer(281, r.isEntity);
  }

  void tables() {
    section("TABLES");
    const int order[] = {AcDbDatabase::kViewports, AcDbDatabase::kLinetypes, AcDbDatabase::kLayers,
                         AcDbDatabase::kTextStyles, AcDbDatabase::kViews,     AcDbDatabase::kUcs,
                         AcDbDatabase::kRegApps,   AcDbDatabase::kDimStyles, AcDbDatabase::kBlocks};
    for (int which : order) table(db_.tableId(which));
    endSection();
  }

  void table(AcDbObjectId tableId) {
    if (!live(tableId)) return;
    auto* table = AcDbSymbolTable::cast(tableId.stub()->object);
    if (!table) return;
    bool dimstyle = std::wstring_view(table->tableName()) == L"DIMSTYLE";
    pair(0, "TABLE");
    text(2, table->tableName());
    handle(5, table->handle());
    id(330, AcDbObjectId());
    filer_.reset(AcDbDxfFiler::Mode::kWriting);
    table->dxfOutFields(&filer_);
    emit(filer_);
    if (dimstyle) {
      pair(100, "AcDbDimStyleTable");
      integer(71, 0);
    }
    for (const AcDbObjectId& r : table->recordIds())
      if (live(r)) object(r.stub()->object, table->tableName());
    pair(0, "ENDTAB");
  }

  void blocks() {
    section("BLOCKS");
    auto* table = AcDbSymbolTable::cast(db_.blockTableId().stub()->object);
    for (const AcDbObjectId& r : table->recordIds()) {
      if (!live(r)) continue;
      auto* block = AcDbBlockTableRecord::cast(r.stub()->object);
      bool paper = r == db_.paperSpaceId();
      text(0, L"BLOCK");
      handle(5, block->blockBeginId().handle());
      id(330, r);
      pair(100, "AcDbEntity");
      if (paper) integer(67, 1);
      pair(8, "0");
      pair(100, "AcDbBlockBegin");
      text(2, block->name());
      integer(70, block->flags());
      point(10, block->origin());
      text(3, block->name());
      pair(1, "");
      if (std::wstring_view(block->comments()).size()) text(4, block->comments());
      // Model space and the current layout's paper space are written in
      // the ENTITIES section; every other layout keeps its own here.
      if (r != db_.modelSpaceId() && !paper) entityList(*block);
      text(0, L"ENDBLK");
      handle(5, block->blockEndId().handle());
      id(330, r);
      pair(100, "AcDbEntity");
      if (paper) integer(67, 1);
      pair(8, "0");
      pair(100, "AcDbBlockEnd");
    }
    endSection();
  }

  // BLOCK, ENDBLK and SEQEND keep the handles reserved for them. Those a
  // drawing read from a file without them are given theirs before anything is
  // written, so that the header's next handle lies above every one the file
  // holds and the same drawing saves to the same file again. The save fails
  // when no handle is left for one.
  void giveHandlesToStructure() {
    auto fresh = [this] {
      AcDbStub* stub = db_.newStub();
      if (!stub && error_.empty()) error_ = kNoHandleLeft;
      return AcDbObjectId(stub);
    };
    auto* table = AcDbSymbolTable::cast(db_.blockTableId().stub()->object);
    for (const AcDbObjectId& r : table->recordIds()) {
      if (!live(r)) continue;
      auto* block = AcDbBlockTableRecord::cast(r.stub()->object);
      AcDbObjectId begin = block->blockBeginId(), end = block->blockEndId();
      if (begin.isNull()) begin = fresh();
      if (end.isNull()) end = fresh();
      block->setBlockBeginEndIds(begin, end);
      for (const AcDbObjectId& e : block->entityIds()) {
        auto* ent = live(e) ? AcDbEntity::cast(e.stub()->object) : nullptr;
        AcDbEntitySequence* seq = ent ? ent->sequence() : nullptr;
        if (seq && seq->seqEnd.isNull() && (!seq->ids.isEmpty() || seq->endedWhenEmpty)) seq->seqEnd = fresh();
      }
    }
  }

  void entityList(const AcDbBlockTableRecord& block) {
    for (const AcDbObjectId& e : block.entityIds())
      if (live(e)) entity(AcDbEntity::cast(e.stub()->object));
  }

  void entity(AcDbEntity* ent) {
    if (!ent) return;
    object(ent, typeOf(ent));
    AcDbEntitySequence* seq = ent->sequence();
    if (!seq || (seq->ids.isEmpty() && !seq->endedWhenEmpty)) return;
    for (const AcDbObjectId& sub : seq->ids)
      if (live(sub)) object(sub.stub()->object, typeOf(sub.stub()->object));
    text(0, L"SEQEND");
    handle(5, seq->seqEnd.handle());
    id(330, ent->objectId());
    pair(100, "AcDbEntity");
    text(8, acdbSymbolNameOr(ent->layerId(), db_.layerTableId(), L"0"));
  }

  void entities() {
    section("ENTITIES");
    for (AcDbObjectId space : {db_.modelSpaceId(), db_.paperSpaceId()})
      if (live(space)) entityList(*AcDbBlockTableRecord::cast(space.stub()->object));
    endSection();
  }

  // Everything that is neither an entity nor part of a table, the root
  // dictionary first.
  void objects() {
    section("OBJECTS");
    AcDbObjectId nod = db_.namedObjectsDictionaryId();
    if (live(nod)) object(nod.stub()->object, L"DICTIONARY");
    std::vector<AcDbObject*> rest;
    db_.forEachStub([&](const AcDbStub& stub) {
      AcDbObject* obj = stub.object;
      if (!obj || stub.erased || AcDbObjectId(const_cast<AcDbStub*>(&stub)) == nod) return;
      if (AcDbEntity::cast(obj) || AcDbSymbolTable::cast(obj) || AcDbSymbolTableRecord::cast(obj)) return;
      rest.push_back(obj);
    });
    std::sort(rest.begin(), rest.end(), [](const AcDbObject* a, const AcDbObject* b) { return a->handle() < b->handle(); });
    for (AcDbObject* obj : rest) object(obj, typeOf(obj));
    endSection();
  }

  AcDbDatabase& db_;
  std::string& out_;
  std::function<bool(std::string_view)> sink_;
  bool ok_ = true;
  AcDbDxfFiler filer_;
  std::wstring current_ = L"0";  // handle of the object being written
  std::wstring error_;
};

// Why the drawing's temporary file could not be written, as errno says: the
// file the user named is what the reason is about, not the temporary one.
std::string cannotWrite() { return std::string("cannot write the drawing file: ") + std::strerror(errno); }

}  // namespace

Acad::ErrorStatus writeDatabase(AcDbDatabase& db, std::string& out, std::wstring* error) {
  size_t objects = 0;
  db.forEachStub([&objects](const AcDbStub&) { ++objects; });
  out.reserve(out.size() + (1u << 16) + objects * 160);
  Writer writer(db, out);
  writer.run();
  if (writer.error().empty()) return Acad::eOk;
  if (error) *error = writer.error();
  return Acad::eInvalidInput;
}

// The text goes to the file as it is made, so that a large drawing is never
// held whole in memory.
Acad::ErrorStatus saveDatabase(AcDbDatabase& db, const std::string& path, const std::string& backup,
                               std::wstring& error) {
  std::wstring writerError;
  const auto write = [&db, &writerError](const std::string& temporary) -> std::string {
    std::FILE* file = std::fopen(temporary.c_str(), "wbe");
    if (!file) return cannotWrite();
    std::string piece;
    piece.reserve(kPieceBytes + (1u << 16));
    // Each piece starts on its way to the disk while the next is made, so
    // that the flush before the rename has little left to wait for.
    Writer writer(db, piece, [file](std::string_view text) {
      if (std::fwrite(text.data(), 1, text.size(), file) != text.size() || std::fflush(file) != 0) return false;
      ::sync_file_range(::fileno(file), 0, 0, SYNC_FILE_RANGE_WRITE);
      return true;
    });
    bool written = writer.run();
    written = std::fclose(file) == 0 && written;
    writerError = writer.error();
    if (!writerError.empty()) return "refused";
    return written ? std::string() : cannotWrite();
  };
  const std::string reason = korvelSaveAtomically(path, write, backup);
  if (reason.empty()) return Acad::eOk;
  const int why = errno;
  if (!writerError.empty()) {
    error = writerError;
    return Acad::eInvalidInput;
  }
  if (why == EACCES || why == EPERM || why == EROFS) {
    error = L"the drawing file or its folder is read-only";
    return Acad::eIsWriteProtected;
  }
  std::error_code ec;
  // Else the reason says what failed and why (a pipe, a socket or a device
  // named, the temporary file, the backup or the rename, a full disk).
  error = why == EISDIR && std::filesystem::is_directory(path, ec) ? L"the name is a folder's, not a drawing file's"
                                                                    : korvelNameFromBytes(reason);
  return Acad::eFileAccessErr;
}

}  // namespace korvel::dxf
