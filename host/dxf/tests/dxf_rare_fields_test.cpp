// Fields that most entities of a plan leave at their defaults (a normal other
// than the world's z axis, a thickness, vertex widths, a transparency, an
// extension dictionary, reactors) are kept apart from the entity, and only
// when set: each must still come through copies, undo and a saved file as
// it was set, and go back to its default when set so.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "db/blockref.h"
#include "db/circle.h"
#include "db/database.h"
#include "db/line.h"
#include "db/polyline.h"
#include "db/tests/drawing_test.h"
#include "db/text.h"
#include "dxf/dxfreader.h"
#include "dxf/dxfwriter.h"
#include "rx/text_codec.h"
#include "testing/temp_folder.h"

namespace {

using P = AcGePoint3d;
using V = AcGeVector3d;

// The vector has length 0.6, so its unit form is (0.6, 0, 0.8), the text the tilted cases expect.
const V kTilted = V(0.36, 0, 0.48).normal();

// What a case reads back: the entity's extrusion and widths as text, so that
// cases of every kind compare alike.
std::string describe(const AcDbEntity* e) {
  char out[256] = "";
  auto vector = [](const V& v) { return std::to_string(v.x) + "," + std::to_string(v.y) + "," + std::to_string(v.z); };
  if (auto* line = AcDbLine::cast(e)) return vector(line->normal()) + " t" + std::to_string(line->thickness());
  if (auto* circle = AcDbCircle::cast(e)) return vector(circle->normal()) + " t" + std::to_string(circle->thickness());
  if (auto* text = AcDbText::cast(e)) return vector(text->normal()) + " t" + std::to_string(text->thickness());
  if (auto* ref = AcDbBlockReference::cast(e)) return vector(ref->normal());
  if (auto* pline = AcDbPolyline::cast(e)) {
    std::string s = vector(pline->normal()) + " t" + std::to_string(pline->thickness());
    for (unsigned k = 0; k < pline->numVerts(); ++k) {
      double a = 0, b = 0;
      pline->getWidthsAt(k, a, b);
      std::snprintf(out, sizeof out, " w%g/%g", a, b);
      s += out;
    }
    double constant = 0;
    // The constant width is added only when the polyline reports one. A case whose expected text
    // has no " c" part therefore also checks that differing widths are not taken for a constant
    // one.
    if (pline->getConstantWidth(constant) == Acad::eOk) s += " c" + std::to_string(constant);
    return s;
  }
  return "?";
}

// A closed 4 by 3 rectangle: vertices 0 to 3 are (0,0), (4,0), (4,3) and (0,3). Widths go to the
// segment that starts at vertex 1. When both are zero the setter is not called, so that polyline
// has never had widths set. The caller owns the result.
AcDbPolyline* square(double width0, double width1) {
  auto* p = new AcDbPolyline();
  for (unsigned k = 0; k < 4; ++k) p->addVertexAt(k, AcGePoint2d(k == 1 || k == 2 ? 4 : 0, k >= 2 ? 3 : 0));
  p->setClosed(true);
  if (width0 != 0 || width1 != 0) p->setWidthsAt(1, width0, width1);
  return p;
}

// The name labels failures and is also the name of the saved file, so it must be usable as one.
// What make returns belongs to the caller.
struct Case {
  const char* name;
  std::function<AcDbEntity*()> make;
  std::string expected;
};

// The copy is checked on the entity before it joins the drawing, the undo and the file on the
// object found again by its handle.
struct RareFields : DrawingTest {
  TempFolder folder{"korvel-rare"};

  // The entity after a copy, after a save and a read, and after an undone
  // change; each must read as the original.
  void roundTrip(const Case& c) {
    std::unique_ptr<AcDbEntity> made(c.make());
    ASSERT_EQ(describe(made.get()), c.expected) << c.name;
    std::unique_ptr<AcDbEntity> copy(AcDbEntity::cast(made->clone()));
    EXPECT_EQ(describe(copy.get()), c.expected) << c.name << " (copy)";
    // The drawing takes the entity over here. Only the handle is kept, because it finds the object
    // both in this drawing and in the one read from the file.
    const AcDbHandle handle = append(made.release()).handle();

    db.beginUndoGroup();
    {
      AcDbObjectId id;
      ASSERT_EQ(db.getAcDbObjectId(id, false, handle), Acad::eOk);
      AcDbEntityPointer open(id, AcDb::kForWrite);
      // Neither the z axis nor the tilted normal lies along (1,1,1), so the rotation changes the
      // normal in each case and the undo has something to bring back. The enclosing braces close
      // the entity before the undo group ends.
      ASSERT_EQ(open->transformBy(AcGeMatrix3d::rotation(0.3, V(1, 1, 1).normal())), Acad::eOk) << c.name;
    }
    db.endUndoGroup();
    ASSERT_TRUE(db.undoLastGroup());

    const std::wstring path = korvelFromUtf8(folder.file(std::string(c.name) + ".dxf"));
    // The save comes after the undo, so the file holds the restored entity: a fault in the undo
    // would show in both of the last two checks.
    ASSERT_EQ(db.saveAs(path.c_str(), false), Acad::eOk);
    AcDbDatabase loaded(false, true);
    ASSERT_EQ(loaded.readDwgFile(path.c_str()), Acad::eOk);
    AcDbObjectId id;
    ASSERT_EQ(db.getAcDbObjectId(id, false, handle), Acad::eOk);
    EXPECT_EQ(describe(AcDbEntity::cast(id.stub()->object)), c.expected) << c.name << " (undo)";
    ASSERT_EQ(loaded.getAcDbObjectId(id, false, handle), Acad::eOk);
    EXPECT_EQ(describe(AcDbEntity::cast(id.stub()->object)), c.expected) << c.name << " (file)";
  }
};

TEST_F(RareFields, ExtrusionsAndWidthsComeThroughCopiesUndoAndFiles) {
  // The reference case needs a block to point to, so the block is made before the cases, whose
  // lambda captures its id by value.
  AcDbObjectId block;
  {
    AcDbBlockTable* table = nullptr;
    ASSERT_EQ(db.getBlockTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbBlockTableRecord();
    record->setName(L"树");
    ASSERT_EQ(table->add(block, record), Acad::eOk);
    record->close();
    table->close();
    append(new AcDbCircle(P(0, 0, 0), V::kZAxis, 1), block);
  }
  const std::string z = "0.000000,0.000000,1.000000";
  const std::string tilted = "0.600000,0.000000,0.800000";
  const Case cases[] = {
      {"line", [] { return new AcDbLine(P(0, 0, 0), P(3, 4, 0)); }, z + " t0.000000"},
      {"line tilted and thick", [] {
         auto* l = new AcDbLine(P(0, 0, 0), P(3, 4, 0));
         l->setNormal(kTilted);
         l->setThickness(2.5);
         return l;
       }, tilted + " t2.500000"},
      {"line thick, then plain again", [] {
         // A thickness set and then taken back must read like one that was never set, hence the
         // same expected text as the plain line.
         auto* l = new AcDbLine(P(0, 0, 0), P(3, 4, 0));
         l->setThickness(2.5);
         l->setThickness(0);
         return l;
       }, z + " t0.000000"},
      {"circle tilted", [] { return new AcDbCircle(P(1, 2, 3), kTilted, 2); }, tilted + " t0.000000"},
      {"circle thick", [] {
         auto* c = new AcDbCircle(P(1, 2, 3), V::kZAxis, 2);
         c->setThickness(-1);
         return c;
       }, z + " t-1.000000"},
      {"text tilted and thick", [] {
         auto* t = new AcDbText(P(5, 5, 0), L"香樟", AcDbObjectId(), 2.0, 0.5);
         t->setNormal(kTilted);
         t->setThickness(0.75);
         return t;
       }, tilted + " t0.750000"},
      {"reference tilted", [block] {
         auto* r = new AcDbBlockReference(P(7, 7, 0), block);
         EXPECT_EQ(r->setNormal(kTilted), Acad::eOk);
         return r;
       }, tilted},
      {"polyline without widths", [] { return square(0, 0); }, z + " t0.000000 w0/0 w0/0 w0/0 w0/0 c0.000000"},
      {"polyline, one vertex wide", [] { return square(0.5, 1); }, z + " t0.000000 w0/0 w0.5/1 w0/0 w0/0"},
      {"polyline of constant width", [] {
         // A constant width shows up twice in the expected text: as 0.25/0.25 at each vertex and
         // as the " c" part at the end.
         AcDbPolyline* p = square(0, 0);
         p->setConstantWidth(0.25);
         return p;
       }, z + " t0.000000 w0.25/0.25 w0.25/0.25 w0.25/0.25 w0.25/0.25 c0.250000"},
      {"polyline widened and narrowed again, turned back", [] {
         // Clearing vertex 1 leaves no widths; the new vertex (5,1) at index 2 then brings 0.3 to
         // 0.2 on its way to (4,3). Turned back, that segment starts at (4,3) and runs from 0.2 to
         // 0.3. It is now at index 1 of five, and removing vertex 0 moves it to index 0, so the
         // text begins with w0.2/0.3 and three plain vertices follow.
         AcDbPolyline* p = square(0.5, 1);
         p->setWidthsAt(1, 0, 0);
         p->addVertexAt(2, AcGePoint2d(5, 1), 0, 0.3, 0.2);
         p->reverseCurve();
         p->removeVertexAt(0);
         p->setNormal(kTilted);
         p->setThickness(4);
         return p;
       }, tilted + " t4.000000 w0.2/0.3 w0/0 w0/0 w0/0"},
  };
  for (const Case& c : cases) roundTrip(c);
}

// The common properties that few entities have, read from another
// program's file and written back as they were; an extension dictionary
// and reactors, set here.
TEST_F(RareFields, TransparencyMaterialColourBookDictionaryAndReactorsAreKept) {
  AcDbDatabase first(true, true);
  // The drawing under test here is first and not the fixture's db, which becomes the working
  // database again at the end.
  acdbHostApplicationServices()->setWorkingDatabase(&first);
  const AcDbObjectId id = append(new AcDbLine(P(0, 0, 0), P(1, 1, 0)), first.modelSpaceId());
  AcDbObjectId other = append(new AcDbLine(P(0, 0, 0), P(2, 0, 0)), first.modelSpaceId());
  {
    AcDbEntityPointer open(id, AcDb::kForWrite);
    ASSERT_EQ(open->createExtensionDictionary(), Acad::eOk);
    // The second line serves as the reactor. It is in the same drawing, so its handle can be
    // looked for after the read.
    open->addPersistentReactor(other);
  }
  std::string text;
  ASSERT_EQ(korvel::dxf::writeDatabase(first, text), Acad::eOk);
  // Sixteen hex digits of a 64-bit handle and the terminating null.
  ACHAR hex[17];
  other.handle().getIntoAsciiBuffer(hex);
  const std::string material = korvelToUtf8(hex);
  // Group 347 gets the handle of the second line, so it names an object that exists in the file.
  // What counts is that the groups come back with the same text.
  const std::string line = "  0\nLINE\n  5\nFFF0\n100\nAcDbEntity\n  8\n0\n430\nRAL$RAL 6018\n440\n33554534\n347\n" +
                           material + "\n100\nAcDbLine\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 11\n1.0\n 21\n1.0\n 31\n0.0\n";
  // The line of the other program, with its kept groups, next to those made here.
  const size_t entities = text.find("ENTITIES\n");
  ASSERT_NE(entities, std::string::npos);
  // The 9 is the length of "ENTITIES\n", so the record goes in as the first of the section, ahead
  // of the lines written from first.
  text.insert(entities + 9, line);
  AcDbDatabase read(false, true);
  std::wstring error;
  ASSERT_EQ(korvel::dxf::readDatabase(read, text, error), Acad::eOk) << korvelToUtf8(error);
  std::string again;
  ASSERT_EQ(korvel::dxf::writeDatabase(read, again), Acad::eOk);
  const std::string kept[] = {"430\nRAL$RAL 6018\n", "440\n33554534\n", "347\n" + material + "\n",
                              "{ACAD_XDICTIONARY\n", "{ACAD_REACTORS\n"};
  // Code and value are looked for together, so a value that came back under another group code
  // would not pass.
  for (const std::string& group : kept) EXPECT_NE(again.find(group), std::string::npos) << group;
  AcDbObjectId readId;
  ASSERT_EQ(read.getAcDbObjectId(readId, false, id.handle()), Acad::eOk);
  const AcDbObject* object = readId.stub()->object;
  EXPECT_FALSE(object->extensionDictionary().isNull());
  ASSERT_EQ(object->persistentReactorIds().length(), 1);
  EXPECT_EQ(object->persistentReactorIds()[0].handle(), other.handle());
  acdbHostApplicationServices()->setWorkingDatabase(&db);
}

}  // namespace
