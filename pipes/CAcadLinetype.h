#pragma once
// CAcadLinetype: the linetype list of the pipe dialog, a drop list of
// "Continuous", which every drawing holds, then the linetypes of one linetype
// file. The dialog names the file by its folder and name, fills the list with
// "*" and selects a linetype by its name; asked with "?" it gives the chosen
// name, after loading that linetype into the drawing from its file when it
// comes from there.
#include "ui/combo_box.h"
#include "ui/cstring.h"

class CAcadLinetype : public CComboBox {
 public:
  void SetLinetypeFolder(const CString& folder) { folder_ = folder; }
  void SetLinetypeFile(const CString& file) { file_ = file; }
  // Fills the list with "Continuous" and the file's linetypes matching the
  // pattern ("*" for all); false when the file cannot be read (the list then
  // holds "Continuous" alone).
  bool LoadLinetypes(const CString& pattern);
  // "?" gives the chosen linetype (loaded into the drawing when it comes from
  // the file); any other name is selected when the list holds it and given
  // back.
  CString Linetype(const CString& name);

 private:
  CString path() const;

  CString folder_;
  CString file_;
};
