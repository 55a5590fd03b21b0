/*
 * Asks for one place and turns the answer into a three-way result: a picked point is returned
 * directly, while a keyword is read back and routed to the settings or to a reference input that
 * fills the same point.
 */
#include "buildings/place_point.h"

#include <cwchar>

#include "base/ArxDraw.h"
#include "ed/prompts.h"

PlacePoint GetPlacePoint(const wchar_t* prompt, bool offerSet, AcGePoint3d& point) {
  // With flags 0 a bare Enter is accepted; it arrives as neither RTNORM nor RTKWORD and so becomes
  // End.
  acedInitGet(0, offerSet ? L"Set Point Line" : L"Point Line");
  ads_point picked;
  const int status = acedGetPoint(nullptr, prompt, picked);
  if (status == RTNORM) {
    point = AcGePoint3d(picked[0], picked[1], picked[2]);
    return PlacePoint::Point;
  }
  if (status != RTKWORD) return PlacePoint::End;
  ACHAR keyword[512] = {};
  acedGetInput(keyword);
  if (std::wcscmp(keyword, L"Set") == 0) return PlacePoint::Set;
  const int got = std::wcscmp(keyword, L"Point") == 0 ? ArxDraw::Arx_getPtOfReferToPt(point)
                                                       : ArxDraw::Arx_getPtOfReferToLine(point);
  return got ? PlacePoint::Point : PlacePoint::End;
}
