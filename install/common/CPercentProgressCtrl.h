#pragma once
// CPercentProgressCtrl: a progress bar that keeps its own range and position
// and paints itself, a filled bar with the percentage (or a text of its own)
// across its middle. It is attached to a progress bar of a dialog template by
// subclassing; the underlying control's range and position are not used.
//
// Painting is reduced to its picture: which part of the client area is
// filled, which is empty, and which text is drawn over both.
#include "install/common/paint_messages.h"
#include "ui/common_controls.h"
#include "ui/cstring.h"

struct PercentBarPicture {
  bool drawn = false;  // false when the range is empty: nothing is painted
  CRect filled;        // bar colour, text in the background colour
  CRect empty;         // background colour, text in the bar colour
  CString text;        // empty when no text is shown
};

// Width of the filled part: (pos - lower) / (upper - lower) x width, truncated
// toward zero; 0 for an empty range, whose fraction has no value.
int PercentBarWidth(int lower, int upper, int pos, int clientWidth);

// The picture one paint draws into `client`.
PercentBarPicture PaintPercentBar(const CRect& client, int lower, int upper, int pos, bool showText,
                                  const CString& ownText);

class CPercentProgressCtrl : public CProgressCtrl {
 public:
  void SetRange(int lower, int upper) { lower_ = lower, upper_ = upper; }
  // The previous position, or -1 (nothing changes) when there is no window.
  // Redraws at once only when the bar's width in pixels changes.
  int SetPos(int pos);
  int StepIt() { return SetPos(pos_ + step_); }
  void SetStep(int step) { step_ = step; }
  void SetShowText(bool show);
  int GetPos() const { return pos_; }
  void GetRange(int& lower, int& upper) const { lower = lower_, upper = upper_; }

  // What the control shows since its last paint.
  const PercentBarPicture& picture() const { return picture_; }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void RedrawNow();
  LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
  LRESULT OnGetText(WPARAM wParam, LPARAM lParam) const;

  int pos_ = 0;
  int step_ = 1;
  int upper_ = 100;
  int lower_ = 0;
  CString ownText_;
  bool showText_ = true;
  int barWidth_ = -1;
  PercentBarPicture picture_;
};
