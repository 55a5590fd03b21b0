#pragma once
// CObject: the root the framework's own classes and some module classes derive from.
class CObject {
 public:
  virtual ~CObject() = default;
};
