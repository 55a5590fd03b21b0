#pragma once
// CDWGStatic: the static control that previews a drawing of the library. The
// control keeps which drawing it shows and its background colour; painting
// makes an SVG picture of the control: the background, and over it the
// drawing's preview on a black ground. A drawing's preview is the slide of
// the same name beside it (the library keeps one per drawing); a slide path
// shows the slide itself. A missing file or preview leaves the background.
#include <string>

#include "ui/button.h"

class CDWGStatic : public CStatic {
 public:
  CDWGStatic() = default;

  void SetDwgFile(CString path);
  CString GetDwgFile() const { return m_strDwgFile; }
  // The part of the stored path after its last backslash; empty when the path holds none.
  CString GetDwgFileName() const;
  void SetBackColor(COLORREF colour);
  COLORREF GetBackColor() const { return m_crBack; }

  // Paints the control: its picture afterwards is Picture().
  void OnPaint();
  // The SVG picture of the last paint.
  const std::string& Picture() const { return m_picture; }
  // The slide file the last paint drew; empty when it drew only the background.
  const std::string& PreviewSource() const { return m_source; }

 private:
  std::string previewFile() const;

  CString m_strDwgFile;
  COLORREF m_crBack = 0;
  std::string m_picture;
  std::string m_source;
  // What the picture was made from, so that a repaint of the same preview reuses it.
  std::string m_cacheKey;
};
