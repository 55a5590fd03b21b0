#pragma once
// CAcadTipCtr: the owner-drawn tip beside the cursor in the drawing view. A caller embeds one as its controller,
// sets its position (pixels in the owner's client area, plus an offset) and calls ShowTip, which makes the
// module's one current tip window: a pale-yellow popup sized to its longest line, kept inside the owner. A press
// on the tip, or the cursor leaving it, hides it. Headless, showing a tip prints its lines ("[tip] line") and
// hiding it prints "[tip hidden]"; a tip without lines prints "[tip]".
#include "ui/array.h"
#include "ui/cstring.h"
#include "ui/geometry_types.h"
#include "ui/wnd.h"

class CAcadTipCtr : public CWnd {
 public:
  CAcadTipCtr();
  ~CAcadTipCtr() override;

  // Called on the controller: makes and shows a new current tip at the controller's position (taken to the
  // screen) plus the offset, with a copy of the lines; empties the controller's own lines. The current tip,
  // null when it could not be made.
  CAcadTipCtr* ShowTip(CWnd* owner, CStringArray& lines);
  // Sizes and makes the popup of a tip object.
  BOOL CreateTipWindow(CWnd* owner);
  // Destroys the module's current tip window, when there is one.
  static void HideTip();
  // The module's current tip window; null when none is shown.
  static CAcadTipCtr* CurrentTip();
  // The line with the most characters; the first of equally long ones.
  CString GetLongestLine() const;
  BOOL PreTranslateMessage(MSG* message) override;

  CStringArray m_lines;
  CWnd* m_owner = nullptr;
  POINT m_position{0, 0};  // controller: owner client coordinates; shown tip: screen coordinates
  POINT m_offset{0, 0};    // pixels from the position to the tip's corner
  CString m_fontFace = L"宋体";
  int m_fontHeight = 13;

 protected:
  void PostNcDestroy() override;

 private:
  // The extent of a line in the tip's font: CJK characters a full height wide, others half.
  SIZE TextExtent(const CString& text) const;
};
