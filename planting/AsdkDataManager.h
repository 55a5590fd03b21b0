#pragma once
// AsdkDataManager: keeps a record per document for the module and drops a
// document's entry when the document is about to be destroyed. The planting
// commands use the one module-wide record (TarvoSoftData) and put nothing in
// the map.
#include <map>

#include "ed/docman.h"

template <class T>
class AsdkDataManager : public AcApDocManagerReactor {
 public:
  AsdkDataManager() { acDocManager->addReactor(this); }
  ~AsdkDataManager() override { acDocManager->removeReactor(this); }
  AsdkDataManager(const AsdkDataManager&) = delete;
  AsdkDataManager& operator=(const AsdkDataManager&) = delete;

  void documentToBeDestroyed(AcApDocument* doc) override { m_dataMap.erase(doc); }

  // The record of the current document, made with defaults when it has none.
  T& docData() { return m_dataMap[acDocManager->curDocument()]; }
  bool hasDataOf(AcApDocument* doc) const { return m_dataMap.count(doc) != 0; }

 private:
  std::map<AcApDocument*, T> m_dataMap;
};

#include "planting/CDocData.h"

// The module-wide settings record, made with its defaults when the library is
// loaded, before the module's entry point runs, and freed when it is unloaded.
CDocData& TarvoSoftData();
AsdkDataManager<CDocData>& TarvoSoftDataManager();
