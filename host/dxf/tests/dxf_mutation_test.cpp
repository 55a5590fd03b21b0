/*
 * Builds one small drawing, saves it as DXF text and reads back 4000 damaged variants of that
 * text. A refused variant must give an error that begins with "line ". An accepted one must save
 * to text that the reader takes again. Each round starts from a fresh copy of the saved text, so
 * damage does not add up from round to round.
 */
#include <gtest/gtest.h>

#include <string>

#include "db/blockref.h"
#include "db/database.h"
#include "db/text.h"
#include "dxf/dxfreader.h"
#include "dxf/dxfwriter.h"

namespace {

// A small drawing with the structures a damaged file can break: tables,
// a block with an attributed reference, texts, xdata and dictionaries.
std::string sampleText() {
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  db.registerApp(L"KORVEL");
  AcDbBlockTableRecord* space = nullptr;
  acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite);
  auto* text = new AcDbText(AcGePoint3d(1, 2, 0), L"道路^1", AcDbObjectId(), 2.0);
  space->appendAcDbEntity(text);
  const double where[3] = {1, 2, 3};
  ResbufChain xd(acutBuildList(1001, L"KORVEL", 1000, L"k=v", 1010, where, 0));
  text->setXData(xd.get());
  text->close();
  auto* ref = new AcDbBlockReference(AcGePoint3d(5, 5, 0), db.paperSpaceId());
  space->appendAcDbEntity(ref);
  auto* att = new AcDbAttribute(AcGePoint3d(5, 5, 0), L"v", L"TAG");
  ref->appendAttribute(att);
  att->close();
  ref->close();
  space->close();
  std::string out;
  korvel::dxf::writeDatabase(db, out);
  // Cleared while db still lives, so that the host does not keep a pointer to a local that is
  // gone.
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return out;
}

// Deterministic damage: cut lines, swapped lines, changed bytes, truncation.
TEST(DxfMutations, DamagedFilesNeverCrashAndAcceptedOnesSaveAgain) {
  const std::string original = sampleText();
  // A fixed seed gives the same edits on each run, so a failing round can be repeated.
  unsigned x = 12345;
  // The shift drops the low eight bits, which repeat quickly in this kind of generator: without
  // it, next() % 4 would run through a cycle of four.
  auto next = [&x]() { return x = x * 1103515245u + 12345u, (x >> 8) & 0xFFFFFF; };
  int accepted = 0, refused = 0;
  for (int round = 0; round < 4000; ++round) {
    std::string text = original;
    int edits = 1 + static_cast<int>(next() % 4);
    for (int e = 0; e < edits; ++e) {
      // The text is not empty here, because an emptied one is refilled after each edit; the
      // remainder would otherwise divide by zero.
      size_t at = next() % text.size();
      switch (next() % 4) {
        case 0:
          text.erase(at, 1 + next() % 40);
          break;
        case 1:
          text[at] = static_cast<char>(next() & 0xFF);
          break;
        case 2: {
          // Drawn one after the other: the order of arguments is the compiler's.
          size_t from = next() % text.size();
          size_t length = 1 + next() % 60;
          text.insert(at, text.substr(from, length));
          break;
        }
        default:
          // With at == 0 this leaves nothing, the case the refill below exists for.
          text.resize(at);
      }
      if (text.empty()) text = "0";
    }
    AcDbDatabase db(false, true);
    std::wstring error;
    if (korvel::dxf::readDatabase(db, text, error) != Acad::eOk) {
      ++refused;
      EXPECT_EQ(error.rfind(L"line ", 0), 0u) << std::string(error.begin(), error.end());
      continue;
    }
    ++accepted;
    std::string saved;
    korvel::dxf::writeDatabase(db, saved);
    AcDbDatabase again(false, true);
    EXPECT_EQ(korvel::dxf::readDatabase(again, saved, error), Acad::eOk) << std::string(error.begin(), error.end());
  }
  // Both counts must rise, or one of the two branches above was not tried at all.
  EXPECT_GT(accepted, 0);
  EXPECT_GT(refused, 0);
}

}  // namespace
