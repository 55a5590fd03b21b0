#pragma once
// A resbuf chain held as a list: items are added at the tail and the list frees what it still owns when it goes.
// The xdata record builds its chains with it; modules may use it for any chain they assemble item by item.
#include "pellmark/pellmark_export.h"
#include "rx/resbuf.h"

class PELLMARK_EXPORT ArxDbgRbList {
 public:
  ArxDbgRbList() = default;
  // Takes over a chain (null for none).
  explicit ArxDbgRbList(resbuf* chain);
  ~ArxDbgRbList();
  ArxDbgRbList(const ArxDbgRbList&) = delete;
  ArxDbgRbList& operator=(const ArxDbgRbList&) = delete;

  // Appends an item (or a chain of them); the list owns it from then on.
  void addTail(resbuf* item);
  // Appends a new item of a string type (a DXF string group code or RTSTR) holding a copy of the text.
  void addString(int restype, const ACHAR* text);

  int length() const;
  bool isEmpty() const { return head_ == nullptr; }
  // The head of the chain, still owned by the list.
  const resbuf* data() const { return head_; }

  // Hands the chain to the caller, who frees it; the list is empty afterwards.
  resbuf* orphanData();
  // Frees what the list holds and takes over another chain.
  void adoptData(resbuf* chain);
  void removeAll() { adoptData(nullptr); }

 private:
  resbuf* head_ = nullptr;
  resbuf* tail_ = nullptr;
};
