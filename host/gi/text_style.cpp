#include "gi/text_style.h"

#include <cmath>

int AcGiTextStyle::loadStyleRec() {
  loaded_ = xScale_ > 0.0 && std::isfinite(xScale_) && std::isfinite(textSize_) && std::isfinite(obliquingAngle_);
  return loaded_ ? 1 : 0;
}
