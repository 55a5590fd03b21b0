// Entities whose own subclass markers a writer left out, giving the entity's
// groups after its "AcDbEntity" marker: each part without its marker reads
// the groups no earlier part took, so that every kind of entity this host
// reads keeps what it holds with its markers, as ezdxf reads the saved
// drawing.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "db/database.h"
#include "dxf/dxfreader.h"
#include "dxf/dxfwriter.h"
#include "testing/python_script.h"
#include "testing/temp_folder.h"

namespace {

// Each table entry is split into groups, stripped of some markers, joined into a drawing with the
// shared blocks, read into a database and saved again, and the saved texts are then dumped by one
// Python run. The tests compare those dumps with the dump of the same drawing saved from its full
// markers, so the reference comes from the same read and save path and not from values written
// here. Entities are matched by position alone: entry k of a table must give exactly one model
// space entity, the k-th line of its dump, which is why the sizes are asserted before lines are
// compared.
std::string narrow(const std::wstring& w) { return std::string(w.begin(), w.end()); }

// One record of each kind, with its markers, as "code value" words (no value
// holds a blank).
const char* const kKinds[] = {
    "0 LINE 5 30 100 AcDbEntity 8 0 100 AcDbLine 39 2 10 1 20 2 30 3 11 4 21 5 31 6",
    "0 CIRCLE 5 31 100 AcDbEntity 8 0 100 AcDbCircle 10 5 20 6 30 0 40 7 210 0 220 0 230 -1",
    "0 ARC 5 32 100 AcDbEntity 8 0 100 AcDbCircle 10 8 20 9 30 0 40 10 100 AcDbArc 50 20 51 80",
    "0 TEXT 5 33 100 AcDbEntity 8 0 100 AcDbText 10 11 20 12 30 0 40 2.5 1 T 50 30 72 1 11 13 21 12 31 0 "
    "100 AcDbText 73 2",
    "0 ATTDEF 5 34 100 AcDbEntity 8 0 100 AcDbText 10 1 20 2 30 0 40 0.5 1 D 100 AcDbAttributeDefinition "
    "3 P 2 TAG 70 8 74 1",
    "0 MTEXT 5 35 100 AcDbEntity 8 0 100 AcDbMText 10 20 20 20 30 0 40 2.5 41 30 71 5 72 1 3 AB 1 CD",
    "0 POINT 5 36 100 AcDbEntity 8 0 100 AcDbPoint 10 13 20 14 30 1",
    "0 ELLIPSE 5 37 100 AcDbEntity 8 0 100 AcDbEllipse 10 -97.6 20 0 30 0 11 24.76 21 0 31 0 40 0.9 "
    "41 3.14159 42 4.71239",
    "0 SPLINE 5 38 100 AcDbEntity 8 0 100 AcDbSpline 70 8 71 3 72 8 73 4 74 0 40 0 40 0 40 0 40 0 40 1 40 1 "
    "40 1 40 1 10 0 20 0 30 0 10 1 20 2 30 0 10 3 20 2 30 0 10 4 20 0 30 0",
    "0 LWPOLYLINE 5 39 100 AcDbEntity 8 0 100 AcDbPolyline 90 3 70 1 38 3 10 0 20 0 42 0.5 10 5 20 0 40 1 41 1 "
    "10 5 20 5",
    "0 POLYLINE 5 3A 100 AcDbEntity 8 0 100 AcDb2dPolyline 66 1 10 0 20 0 30 0 70 1 "
    "0 VERTEX 5 3B 100 AcDbEntity 8 0 100 AcDbVertex 100 AcDb2dVertex 10 1 20 2 30 0 42 0.5 "
    "0 VERTEX 5 3C 100 AcDbEntity 8 0 100 AcDbVertex 100 AcDb2dVertex 10 3 20 4 30 0 "
    "0 SEQEND 5 3D 100 AcDbEntity 8 0",
    "0 POLYLINE 5 3E 100 AcDbEntity 8 0 100 AcDb3dPolyline 66 1 10 0 20 0 30 0 70 8 "
    "0 VERTEX 5 3F 100 AcDbEntity 8 0 100 AcDbVertex 100 AcDb3dPolylineVertex 10 1 20 2 30 3 70 32 "
    "0 VERTEX 5 40 100 AcDbEntity 8 0 100 AcDbVertex 100 AcDb3dPolylineVertex 10 4 20 5 30 6 70 32 "
    "0 SEQEND 5 41 100 AcDbEntity 8 0",
    "0 POLYLINE 5 42 100 AcDbEntity 8 0 100 AcDbPolygonMesh 66 1 10 0 20 0 30 0 70 16 71 2 72 2 "
    "0 VERTEX 5 43 100 AcDbEntity 8 0 100 AcDbVertex 100 AcDbPolygonMeshVertex 10 0 20 0 30 1 70 64 "
    "0 VERTEX 5 44 100 AcDbEntity 8 0 100 AcDbVertex 100 AcDbPolygonMeshVertex 10 0 20 1 30 2 70 64 "
    "0 VERTEX 5 45 100 AcDbEntity 8 0 100 AcDbVertex 100 AcDbPolygonMeshVertex 10 1 20 0 30 3 70 64 "
    "0 VERTEX 5 46 100 AcDbEntity 8 0 100 AcDbVertex 100 AcDbPolygonMeshVertex 10 1 20 1 30 4 70 64 "
    "0 SEQEND 5 47 100 AcDbEntity 8 0",
    "0 POLYLINE 5 48 100 AcDbEntity 8 0 100 AcDbPolyFaceMesh 66 1 10 0 20 0 30 0 70 64 71 3 72 1 "
    "0 VERTEX 5 49 100 AcDbEntity 8 0 100 AcDbVertex 100 AcDbPolyFaceMeshVertex 10 0 20 0 30 1 70 192 "
    "0 VERTEX 5 4A 100 AcDbEntity 8 0 100 AcDbVertex 100 AcDbPolyFaceMeshVertex 10 5 20 0 30 2 70 192 "
    "0 VERTEX 5 4B 100 AcDbEntity 8 0 100 AcDbVertex 100 AcDbPolyFaceMeshVertex 10 0 20 5 30 3 70 192 "
    "0 VERTEX 5 4C 100 AcDbEntity 8 0 100 AcDbFaceRecord 10 0 20 0 30 0 70 128 71 1 72 -2 73 3 "
    "0 SEQEND 5 4D 100 AcDbEntity 8 0",
    "0 INSERT 5 4E 100 AcDbEntity 8 0 100 AcDbBlockReference 66 1 2 B 10 30 20 30 30 0 41 2 42 2 50 15 "
    "0 ATTRIB 5 4F 100 AcDbEntity 8 0 100 AcDbText 10 31 20 31 30 0 40 0.4 1 val 100 AcDbAttribute 2 TAG 70 0 "
    "0 SEQEND 5 50 100 AcDbEntity 8 0",
    "0 INSERT 5 51 100 AcDbEntity 8 0 100 AcDbMInsertBlock 2 B 10 40 20 40 30 0 70 2 71 3 44 5 45 6",
    "0 SOLID 5 52 100 AcDbEntity 8 0 100 AcDbTrace 10 0 20 0 30 0 11 1 21 0 31 0 12 0 22 1 32 0 13 1 23 1 33 0 "
    "39 2",
    "0 TRACE 5 53 100 AcDbEntity 8 0 100 AcDbTrace 10 0 20 0 30 0 11 1 21 0 31 0 12 0 22 1 32 0 13 1 23 1 33 0",
    "0 3DFACE 5 54 100 AcDbEntity 8 0 100 AcDbFace 10 0 20 0 30 0 11 1 21 0 31 0 12 1 22 1 32 1 13 0 23 1 33 1 "
    "70 1",
    "0 HATCH 5 55 100 AcDbEntity 8 0 62 3 100 AcDbHatch 10 0 20 0 30 0 210 0 220 0 230 1 2 SOLID 70 1 71 0 91 1 "
    "92 2 72 0 73 1 93 3 10 0 20 0 10 4 20 0 10 4 20 4 97 0 75 0 76 1 98 0",
    "0 RAY 5 56 100 AcDbEntity 8 0 100 AcDbRay 10 1 20 1 30 0 11 1 21 0 31 0",
    "0 XLINE 5 57 100 AcDbEntity 8 0 100 AcDbXline 10 2 20 2 30 0 11 0 21 1 31 0",
};

// One record of each kind the host keeps as its file's groups (of a type it
// does not model, or models and keeps as read), with its markers.
const char* const kKeptKinds[] = {
    "0 LEADER 5 60 100 AcDbEntity 8 0 100 AcDbLeader 3 Standard 71 1 72 0 73 3 74 0 75 0 40 2.5 41 7 76 3 "
    "10 0 20 0 30 0 10 5 20 5 30 0 10 9 20 5 30 0 211 1 221 0 231 0 212 0 222 0 232 0 213 0 223 0 233 0",
    "0 TOLERANCE 5 61 100 AcDbEntity 8 0 100 AcDbFcf 3 Standard 10 20 20 1 30 0 1 {\\Fgdt;j}%%v0.1 11 1 21 0 "
    "31 0",
    "0 MLINE 5 62 100 AcDbEntity 8 0 100 AcDbMline 2 STANDARD 40 1 70 0 71 1 72 2 73 2 10 0 20 0 30 0 210 0 "
    "220 0 230 1 11 0 21 0 31 0 12 1 22 0 32 0 13 0 23 1 33 0 74 2 41 0.5 41 0 75 0 74 2 41 -0.5 41 0 75 0 "
    "11 10 21 0 31 0 12 1 22 0 32 0 13 0 23 1 33 0 74 2 41 0.5 41 0 75 0 74 2 41 -0.5 41 0 75 0",
    "0 WIPEOUT 5 63 100 AcDbEntity 8 0 100 AcDbWipeout 90 0 10 40 20 10 30 0 11 0.1 21 0 31 0 12 0 22 0.1 "
    "32 0 13 100 23 100 70 7 280 1 281 50 282 50 283 0 71 1 91 2 14 -0.5 24 -0.5 14 99.5 24 99.5",
    "0 3DSOLID 5 64 100 AcDbEntity 8 0 100 AcDbModelerGeometry 70 1 1 abc 3 def 100 AcDb3dSolid 350 0",
    "0 REGION 5 65 100 AcDbEntity 8 0 100 AcDbModelerGeometry 70 1 1 ghi 3 jkl",
    "0 BODY 5 66 100 AcDbEntity 8 0 100 AcDbModelerGeometry 70 1 1 mno",
    "0 MESH 5 67 100 AcDbEntity 8 0 100 AcDbSubDMesh 71 2 72 0 91 0 92 3 10 0 20 0 30 0 10 1 20 0 30 0 10 0 "
    "20 1 30 0 93 4 90 3 90 0 90 1 90 2 94 0 95 0 90 0",
    "0 HELIX 5 68 100 AcDbEntity 8 0 100 AcDbSpline 70 0 71 3 72 8 73 4 74 0 40 0 40 0 40 0 40 0 40 1 40 1 "
    "40 1 40 1 10 1 20 0 30 0 10 1 20 0.5 30 0.2 10 0.5 20 1 30 0.4 10 0 20 1 30 0.6 100 AcDbHelix 90 31 91 8 "
    "10 0 20 0 30 0 11 1 21 0 31 0 12 0 22 0 32 1 40 1 41 0.25 42 2 290 1 280 1",
    "0 DIMENSION 5 69 100 AcDbEntity 8 0 100 AcDbDimension 280 0 2 *D1 10 10 20 5 30 0 11 5 21 6 31 0 70 32 1 <> "
    "71 5 3 Standard 100 AcDbAlignedDimension 13 0 23 0 33 0 14 10 24 0 34 0 50 0 100 AcDbRotatedDimension",
    "0 ARC_DIMENSION 5 6A 100 AcDbEntity 8 0 100 AcDbDimension 280 0 2 *D1 10 0 20 0 30 0 11 0 21 12 31 0 70 37 "
    "71 5 3 Standard 100 AcDbArcDimension 13 10 23 0 33 0 14 -10 24 0 34 0 15 0 25 0 35 0 70 0 71 0 16 0 26 0 "
    "36 0 17 0 27 0 37 0 40 0 41 3.14159",
    "0 LARGE_RADIAL_DIMENSION 5 6B 100 AcDbEntity 8 0 100 AcDbDimension 280 0 2 *D1 10 0 20 0 30 0 11 3 21 3 31 0 "
    "70 41 71 5 3 Standard 100 AcDbRadialDimensionLarge 13 7 23 7 33 0 14 20 24 20 34 0 15 15 25 12 35 0 "
    "40 0.785",
};

// The block the inserts name, holding a line and the attribute's definition,
// and the block the dimensions draw.
const char* const kBlocks =
    "0 SECTION 2 BLOCKS 0 BLOCK 5 20 100 AcDbEntity 8 0 100 AcDbBlockBegin 2 B 70 2 10 0 20 0 30 0 3 B "
    "0 LINE 5 21 100 AcDbEntity 8 0 100 AcDbLine 10 0 20 0 30 0 11 1 21 1 31 0 "
    "0 ATTDEF 5 22 100 AcDbEntity 8 0 100 AcDbText 10 0 20 0 30 0 40 0.4 1 x 100 AcDbAttributeDefinition "
    "3 P 2 TAG 70 0 "
    "0 ENDBLK 5 23 100 AcDbEntity 8 0 100 AcDbBlockEnd "
    "0 BLOCK 5 24 100 AcDbEntity 8 0 100 AcDbBlockBegin 2 *D1 70 1 10 0 20 0 30 0 3 *D1 "
    "0 ENDBLK 5 25 100 AcDbEntity 8 0 100 AcDbBlockEnd 0 ENDSEC";

// Both halves stay text, so a value such as 1e-10 or 2.50 reaches the reader spelled as the table
// gives it. Codes are therefore compared as strings, and a table has to write them without
// padding: "0" and "100" match, " 0" or "00" would not.
struct Group {
  std::string code, value;
};

std::vector<Group> groupsOf(const std::string& words) {
  std::vector<Group> groups;
  std::istringstream in(words);
  // The condition fails as soon as either word is missing, so empty text gives no groups and a
  // last code with no value after it is dropped without a word.
  for (Group g; in >> g.code >> g.value;) groups.push_back(g);
  return groups;
}

// Every group ends in a newline, the last one too, so the results can be put one after another, or
// before a literal starting with "0\n", with no separator.
std::string textOf(const std::vector<Group>& groups) {
  std::string text;
  for (const Group& g : groups) text += g.code + "\n" + g.value + "\n";
  return text;
}

// Which of the entity's own markers a writer leaves out.
enum class LeftOut { kNone, kEvery, kLast };

// Copies the groups in order and removes nothing but markers. An entry may hold several records (a
// polyline, its vertices and its SEQEND), and the choice applies to each of them separately. With
// kLast an ARC keeps AcDbCircle and loses AcDbArc, so its angles in 50 and 51 directly follow the
// circle's radius. A record with a single marker of its own, such as LINE, comes out the same
// under kLast and kEvery.
std::vector<Group> leaveOut(const std::vector<Group>& groups, LeftOut which) {
  if (which == LeftOut::kNone) return groups;
  std::vector<Group> out;
  // The AcDbEntity marker is never counted as the entity's own, so it stays in every variant, and
  // a record with no other marker, such as SEQEND, passes through unchanged.
  auto own = [](const Group& g) { return g.code == "100" && g.value != "AcDbEntity"; };
  for (size_t k = 0; k < groups.size(); ++k) {
    if (own(groups[k]) && which == LeftOut::kEvery) continue;
    if (own(groups[k]) && which == LeftOut::kLast) {
      // Looks ahead for another own marker, stopping at the next group with code 0, where a new
      // record starts. Without that stop the markers of a following VERTEX would make the
      // POLYLINE's own marker look as if it were not the last.
      size_t next = k + 1;
      while (next < groups.size() && groups[next].code != "0" && !own(groups[next])) ++next;
      // No further marker in this record means this is its last one. The decision rests on
      // position and not on the marker's name: TEXT carries AcDbText twice, and only the second is
      // dropped.
      if (next == groups.size() || groups[next].code == "0") continue;
    }
    // Reached by ordinary groups, by AcDbEntity and, under kLast, by each own marker that has
    // another after it in the same record.
    out.push_back(groups[k]);
  }
  return out;
}

// N is deduced from the array, so tables of different lengths can be passed without a separate
// count.
template <size_t N>
std::string drawing(const char* const (&kinds)[N], LeftOut which) {
  std::string entities;
  // Entries are added in table order, which the tests rely on when they pair line k of a dump with
  // entry k.
  for (const char* kind : kinds) entities += textOf(leaveOut(groupsOf(kind), which));
  // The blocks section never goes through leaveOut, so the definitions that the inserts and
  // dimensions name are identical in every variant and a difference can come only from the
  // entities. kBlocks closes its own section with ENDSEC, so the entities section can start right
  // behind it.
  return textOf(groupsOf(kBlocks)) + "0\nSECTION\n2\nENTITIES\n" + entities + "0\nENDSEC\n0\nEOF\n";
}

// Uses a new database for each text, so nothing carries over from one variant to the next. The
// checks are EXPECT because the ASSERT macros need a function returning void; after a failed read
// the save is still tried, and both failures are reported.
std::string savedFrom(const std::string& text) {
  AcDbDatabase db(false, true);
  std::wstring error;
  EXPECT_EQ(korvel::dxf::readDatabase(db, text, error), Acad::eOk) << narrow(error);
  std::string saved;
  EXPECT_EQ(korvel::dxf::writeDatabase(db, saved, &error), Acad::eOk) << narrow(error);
  return saved;
}

// Each model space entity as ezdxf reads it, one line each: its attributes
// and what it holds beside them (vertices, attributes, points, loops, text).
const char* const kDump = R"(import sys, ezdxf
def dump(e):
    a = e.dxfattribs()
    for key in ('handle', 'owner'):
        a.pop(key, None)
    out = [e.dxftype(), sorted(a.items())]
    kind = e.dxftype()
    if kind == 'LWPOLYLINE':
        out.append(list(e.get_points()))
    if kind == 'POLYLINE':
        out.append([dump(v) for v in e.vertices])
    if kind == 'INSERT':
        out.append([dump(x) for x in e.attribs])
    if kind in ('SPLINE', 'HELIX'):
        out.append([list(e.control_points), list(e.fit_points), list(e.knots), list(e.weights)])
    if kind == 'LEADER':
        out.append(list(e.vertices))
    if kind == 'MLINE':
        out.append([(v.location, v.line_direction, v.miter_direction, v.line_params) for v in e.vertices])
    if kind == 'MESH':
        out.append([list(e.vertices), list(e.faces)])
    if kind == 'WIPEOUT':
        out.append(list(e.boundary_path))
    if kind == 'HATCH':
        out.append([list(p.vertices) for p in e.paths])
    if kind == 'MTEXT':
        out.append(e.text)
    return out
for path in sys.argv[1:]:
    print('--')
    for e in ezdxf.readfile(path).modelspace():
        print(repr(dump(e)))
)";

// Returns one list of lines for each text, in the order given, with a single run of the script for
// all of them. The script prints "--" before it opens a file, so a drawing with an empty model
// space still gets its own empty list and the later ones keep their index.
std::vector<std::vector<std::string>> dumps(const std::vector<std::string>& texts) {
  TempFolder folder("korvel-markers");
  std::vector<std::string> paths;
  // Files are named by index, 0.dxf, 1.dxf and so on, and their paths are collected in the same
  // order; the script walks its arguments in that order, which ties result k to text k.
  for (size_t k = 0; k < texts.size(); ++k) paths.push_back(folder.write(std::to_string(k) + ".dxf", texts[k]).string());
  std::vector<std::vector<std::string>> out;
  std::istringstream printed(runPythonScript(kDump, paths));
  for (std::string line; std::getline(printed, line);) {
    // Each separator opens a new list, and the lines after it go to the newest one. A line printed
    // before the first separator belongs to no drawing and is skipped, since back() on an empty
    // vector is undefined.
    if (line == "--")
      out.emplace_back();
    else if (!out.empty())
      out.back().push_back(line);
  }
  return out;
}

// Index 0 is the drawing with all its markers and serves as the reference for the other two.
TEST(DxfMissingMarkers, EveryKindReadsItsGroupsWithoutItsOwnMarkers) {
  const auto read = dumps({savedFrom(drawing(kKinds, LeftOut::kNone)), savedFrom(drawing(kKinds, LeftOut::kEvery)),
                           savedFrom(drawing(kKinds, LeftOut::kLast))});
  // These sizes have to hold before anything is indexed, hence ASSERT. The second also shows that
  // each entry arrived as one entity: vertices and attributes are dumped inside their polyline or
  // insert and add no lines of their own.
  ASSERT_EQ(read.size(), 3u);
  ASSERT_EQ(read[0].size(), std::size(kKinds));
  // Runs parallel to the drawings in read; the first name is blank because the loop starts at 1
  // and never uses it.
  const char* const cases[] = {"", "without its own markers", "without its last marker"};
  for (size_t c = 1; c < read.size(); ++c) {
    SCOPED_TRACE(cases[c]);
    // A mismatch here leaves the whole test, so when the first variant has the wrong number of
    // entities the second is not compared at all.
    ASSERT_EQ(read[c].size(), read[0].size());
    // The dump leaves out handle and owner, so entities that were given other handles on saving
    // still compare equal; everything else in the line must match as printed text.
    for (size_t k = 0; k < read[0].size(); ++k) EXPECT_EQ(read[c][k], read[0][k]) << kKinds[k];
  }
}

// A kept record read without its own markers is saved with them, in its
// type's later form, so that ezdxf reads it (it refuses a whole file for a
// leader, a multiline or a mesh without them) as it reads the record with
// its markers; a part that shares codes with the one before (an arc length
// dimension, a helix) begins at the first group of its own.
TEST(DxfMissingMarkers, EveryKeptKindIsSavedWithItsMarkers) {
  // Only the drawings with all markers and with none of their own are compared here; kLast is not
  // tried on this table.
  const auto read =
      dumps({savedFrom(drawing(kKeptKinds, LeftOut::kNone)), savedFrom(drawing(kKeptKinds, LeftOut::kEvery))});
  ASSERT_EQ(read.size(), 2u);
  ASSERT_EQ(read[0].size(), std::size(kKeptKinds));
  // Both lists are indexed with the same k below, so the second must be as long as the first.
  ASSERT_EQ(read[1].size(), read[0].size());
  for (size_t k = 0; k < read[0].size(); ++k) EXPECT_EQ(read[1][k], read[0][k]) << kKeptKinds[k];
}

}  // namespace
