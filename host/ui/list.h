#pragma once
// CList and CStringList: doubly linked lists walked by POSITION, values that
// copy. A POSITION stays valid until its element is removed.
#include <cassert>

#include "ui/cstring.h"
#include "ui/object.h"
#include "win/base_types.h"

struct KorvelPosition;
using POSITION = KorvelPosition*;

template <typename TYPE, typename ARG_TYPE = const TYPE&>
class CList {
  struct Node {
    TYPE value;
    Node* prev = nullptr;
    Node* next = nullptr;
  };

 public:
  CList() = default;
  CList(const CList& other) { AddTail(&other); }
  CList& operator=(const CList& other) {
    if (this != &other) RemoveAll(), AddTail(&other);
    return *this;
  }
  ~CList() { RemoveAll(); }

  INT_PTR GetCount() const { return count_; }
  INT_PTR GetSize() const { return count_; }
  bool IsEmpty() const { return count_ == 0; }

  TYPE& GetHead() { return assertNode(head_)->value; }
  const TYPE& GetHead() const { return assertNode(head_)->value; }
  TYPE& GetTail() { return assertNode(tail_)->value; }
  const TYPE& GetTail() const { return assertNode(tail_)->value; }

  POSITION AddHead(ARG_TYPE value) { return InsertBefore(pos(head_), value); }
  POSITION AddTail(ARG_TYPE value) { return InsertAfter(pos(tail_), value); }
  void AddTail(const CList* other) {
    for (Node* n = other->head_; n; n = n->next) AddTail(n->value);
  }
  void AddHead(const CList* other) {
    for (Node* n = other->tail_; n; n = n->prev) AddHead(n->value);
  }
  TYPE RemoveHead() {
    TYPE value = GetHead();
    RemoveAt(pos(head_));
    return value;
  }
  TYPE RemoveTail() {
    TYPE value = GetTail();
    RemoveAt(pos(tail_));
    return value;
  }
  void RemoveAll() {
    while (head_) RemoveAt(pos(head_));
  }

  POSITION GetHeadPosition() const { return pos(head_); }
  POSITION GetTailPosition() const { return pos(tail_); }
  TYPE& GetNext(POSITION& p) {
    Node* n = assertNode(node(p));
    p = pos(n->next);
    return n->value;
  }
  const TYPE& GetNext(POSITION& p) const {
    Node* n = assertNode(node(p));
    p = pos(n->next);
    return n->value;
  }
  TYPE& GetPrev(POSITION& p) {
    Node* n = assertNode(node(p));
    p = pos(n->prev);
    return n->value;
  }
  TYPE& GetAt(POSITION p) { return assertNode(node(p))->value; }
  const TYPE& GetAt(POSITION p) const { return assertNode(node(p))->value; }
  void SetAt(POSITION p, ARG_TYPE value) { assertNode(node(p))->value = value; }

  // Inserting before or after a null POSITION inserts at the head or tail.
  POSITION InsertBefore(POSITION p, ARG_TYPE value) {
    Node* at = node(p);
    if (!at) return InsertAfter(pos(tail_), value);
    Node* n = new Node{value, at->prev, at};
    (at->prev ? at->prev->next : head_) = n;
    at->prev = n;
    ++count_;
    return pos(n);
  }
  POSITION InsertAfter(POSITION p, ARG_TYPE value) {
    Node* at = node(p);
    if (!at && head_) return InsertBefore(pos(head_), value);
    Node* n = new Node{value, at, at ? at->next : nullptr};
    (at && at->next ? at->next->prev : tail_) = n;
    (at ? at->next : head_) = n;
    ++count_;
    return pos(n);
  }
  void RemoveAt(POSITION p) {
    Node* n = assertNode(node(p));
    (n->prev ? n->prev->next : head_) = n->next;
    (n->next ? n->next->prev : tail_) = n->prev;
    delete n;
    --count_;
  }

  POSITION Find(ARG_TYPE value, POSITION startAfter = nullptr) const {
    for (Node* n = startAfter ? node(startAfter)->next : head_; n; n = n->next) {
      if (n->value == value) return pos(n);
    }
    return nullptr;
  }
  POSITION FindIndex(INT_PTR index) const {
    if (index < 0) return nullptr;
    Node* n = head_;
    while (n && index-- > 0) n = n->next;
    return pos(n);
  }

 private:
  static POSITION pos(Node* n) { return reinterpret_cast<POSITION>(n); }
  static Node* node(POSITION p) { return reinterpret_cast<Node*>(p); }
  static Node* assertNode(Node* n) {
    assert(n);
    return n;
  }
  Node* head_ = nullptr;
  Node* tail_ = nullptr;
  INT_PTR count_ = 0;
};

class CStringList : public CList<CString, const CString&> {};
class CPtrList : public CList<void*, void*> {};
class CObList : public CList<CObject*, CObject*> {};
