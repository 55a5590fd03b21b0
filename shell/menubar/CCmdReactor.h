#pragma once
// CCmdReactor: the editor reactor that owns the menu bar. The bar is made, docked at the top of the main frame and
// shown at the first KORVELMENU (or when the editor is about to lock an external reference's file); later calls
// show the same bar again. Deleting the reactor hides the bar and destroys it.
#include <memory>

#include "ed/editor.h"
#include "shell/menubar/CMenuBar.h"

class CCmdReactor : public AcEditorReactor {
 public:
  ~CCmdReactor() override;
  void ShowMenuBar();
  void preXrefLockFile(AcDbObjectId btrId) override;
  // The bar; null until it was first made.
  CMenuBar* MenuBar() const { return m_pMenuBar.get(); }

 private:
  std::unique_ptr<CMenuBar> m_pMenuBar;
};
