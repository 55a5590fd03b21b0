/*
 * Gives the settings record's colours their starting colour indices.
 */
#include "planting/CDocData.h"

CDocData::CDocData() {
  fillColor.setColorIndex(2);
  pipeColor.setColorIndex(7);
  treeShadowColor.setColorIndex(252);
  fillDimColor.setColorIndex(7);
  contourDimColor.setColorIndex(7);
}
