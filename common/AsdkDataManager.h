#pragma once
// AsdkDataManager: keeps a record per document for the module and drops a document's entry when the document
// is about to be destroyed. A module keeps one manager, built when its image is loaded.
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

  // The record of the document (the current one by default), made with defaults when it has none.
  T& docData(AcApDocument* doc) { return m_dataMap[doc]; }
  T& docData() { return docData(acDocManager->curDocument()); }
  bool hasDataOf(AcApDocument* doc) const { return m_dataMap.count(doc) != 0; }

 private:
  std::map<AcApDocument*, T> m_dataMap;
};
