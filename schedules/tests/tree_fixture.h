#pragma once
// A drawing with blocks and their references on named layers, for the tree-counting and schedule tests.
#include <map>
#include <string>

#include "base/ArxLayer.h"
#include "base/tests/script_fixture.h"
#include "db/blockref.h"
#include "db/blocktable.h"
#include "db/line.h"
#include "pellmark/app_xdata.h"
#include "schedules/TreeCount.h"

class TreeDrawing : public ScriptFixture {
 protected:
  // A reference of the block (made on first use) at x on the layer (made on first use), with a tree-count
  // record when `record` is given.
  AcDbObjectId tree(const wchar_t* blockName, const wchar_t* layer, double x = 0, const wchar_t* record = nullptr) {
    AcDbObjectId layerId;
    ArxLayer::Arx_CreateLayer(layer, layerId);
    auto* ref = new AcDbBlockReference(AcGePoint3d(x, 0, 0), block(blockName));
    ref->setLayer(layer);
    const AcDbObjectId id = add(ref);
    if (record) {
      ArxDbgAppXdataX xdata(kTreeCountApp, &db_);
      xdata.setString(kTreeCountKey, record);
      EXPECT_EQ(xdata.setXdata(id), Acad::eOk);
    }
    return id;
  }
  AcDbObjectId block(const std::wstring& name) {
    auto found = blocks_.find(name);
    if (found != blocks_.end()) return found->second;
    AcDbBlockTable* table = nullptr;
    db_.getBlockTable(table, AcDb::kForWrite);
    auto* record = new AcDbBlockTableRecord;
    record->setName(name.c_str());
    AcDbObjectId id;
    table->add(id, record);
    table->close();
    auto* line = new AcDbLine({-1, 0, 0}, {1, 0, 0});
    record->appendAcDbEntity(line);
    line->close();
    record->close();
    return blocks_[name] = id;
  }

 private:
  std::map<std::wstring, AcDbObjectId> blocks_;
};
