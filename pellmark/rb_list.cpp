#include "pellmark/rb_list.h"

ArxDbgRbList::ArxDbgRbList(resbuf* chain) { adoptData(chain); }

ArxDbgRbList::~ArxDbgRbList() { acutRelRb(head_); }

void ArxDbgRbList::addTail(resbuf* item) {
  if (!item) return;
  if (tail_)
    tail_->rbnext = item;
  else
    head_ = item;
  tail_ = item;
  while (tail_->rbnext) tail_ = tail_->rbnext;
}

void ArxDbgRbList::addString(int restype, const ACHAR* text) {
  resbuf* item = acutNewRb(restype);
  acutSetRbString(item, text ? text : L"");
  addTail(item);
}

int ArxDbgRbList::length() const {
  int count = 0;
  for (const resbuf* rb = head_; rb; rb = rb->rbnext) ++count;
  return count;
}

resbuf* ArxDbgRbList::orphanData() {
  resbuf* chain = head_;
  head_ = tail_ = nullptr;
  return chain;
}

void ArxDbgRbList::adoptData(resbuf* chain) {
  if (chain == head_) return;
  acutRelRb(head_);
  head_ = tail_ = chain;
  while (tail_ && tail_->rbnext) tail_ = tail_->rbnext;
}
