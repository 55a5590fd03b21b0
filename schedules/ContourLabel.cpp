#include "schedules/ContourLabel.h"

#include "base/ArxEntity.h"
#include "base/ArxLayer.h"
#include "base/ArxText.h"
#include "base/ArxTransClass.h"
#include "base/ArxUCS.h"
#include "common/drawing_scale.h"
#include "common/text_styles.h"
#include "db/curve.h"
#include "db/database.h"
#include "db/entname.h"
#include "db/open.h"
#include "db/polyline.h"
#include "db/polyline2d.h"
#include "ed/prompts.h"
#include "ed/ssget.h"
#include "planting/AsdkDataManager.h"
#include "planting/CDocData.h"
#include "planting/TarvoSoftResources.h"
#include "schedules/CDlgContourDim.h"
#include "schedules/ContourRecord.h"

namespace {

constexpr const wchar_t* kLabelStyle = L"等高线标注";

// The Z a line offers: a polyline's elevation, else the Z of a curve's start point, else 0.
double ProposedZ(AcDbObjectId id) {
  AcDbObjectPointer<AcDbCurve> curve(id, AcDb::kForRead);
  if (curve.openStatus() != Acad::eOk) return 0;
  if (const auto* polyline = AcDbPolyline::cast(curve.object())) return polyline->elevation();
  if (const auto* polyline = AcDb2dPolyline::cast(curve.object())) return polyline->elevation();
  AcGePoint3d start;
  return curve->getStartPoint(start) == Acad::eOk ? start.z : 0;
}

// The label's place: the point of the curve nearest to the pick (world), else the pick itself.
AcGePoint3d LabelPoint(AcDbObjectId id, const ads_point picked) {
  const AcGePoint3d at = ArxTransClass::Arx_UcsToWcsPoint(AcGePoint3d(picked[0], picked[1], picked[2]));
  AcDbObjectPointer<AcDbCurve> curve(id, AcDb::kForRead);
  AcGePoint3d closest;
  if (curve.openStatus() == Acad::eOk && curve->getClosestPointTo(at, closest) == Acad::eOk) return closest;
  return at;
}

// The picking loop of both label kinds: contour labels read the elevation record and follow the millimetre
// rule for their height; Z labels label every line with the Z the user confirms.
void LabelLoop(bool contours) {
  int scale = 0, unitFlag = 0;
  if (contours) GetDrawingScale(scale, unitFlag);
  const auto height = [&] {
    const double stored = TarvoSoftData().contourDimTextHeight;
    return contours && unitFlag && stored < 100 ? 1500.0 : stored;
  };
  double rotation = 0;
  if (!ArxUCS::Arx_getcCoordinateXangle(rotation)) rotation = 0;
  AcDbObjectId style;
  ArxText::Arx_GetTextStyle(kLabelStyle, style);
  const AcDbObjectId kept = ArxLayer::Arx_setLayer(kLabelStyle);
  for (;;) {
    ads_name picked;
    ads_point at;
    acedInitGet(0, L"S");
    const int rc = acedEntSel(contours ? L"\n选择等高线[设置<S>]:" : L"\n选择线[设置<S>]:", picked, at);
    if (rc == RTKWORD) {
      TarvoSoftResourceScope resources;
      CDlgContourDim settings(nullptr);
      if (settings.DoModal() == IDOK) SetupTextStyle(kLabelStyle, settings.fontName, height());
      continue;
    }
    AcDbObjectId id;
    if (rc != RTNORM || acdbGetObjectId(id, picked) != Acad::eOk) break;
    CString text;
    if (contours) {
      double elevation = 0;
      if (!GetContourElevation(id, elevation)) continue;
      text.Format(L"%G", elevation);
    } else {
      const double proposed = ProposedZ(id);
      CString prompt;
      prompt.Format(L"\n指定Z值<%G>:", proposed);
      ACHAR answer[256] = L"";
      // Esc at the Z value passes the line over.
      if (acedGetString(1, prompt, answer, 256) == RTCAN) continue;
      text = answer;
      if (text.IsEmpty()) text.Format(L"%G", proposed);
    }
    AcDbObjectId label;
    if (ArxText::Arx_CreateText(LabelPoint(id, at), text, height(), rotation, 7, 7, style, label))
      ArxEntity::Arx_ChangeEntColor(label, TarvoSoftData().contourDimColor);
  }
  if (!kept.isNull()) acdbHostApplicationServices()->workingDatabase()->setClayer(kept);
}

}  // namespace

void CmdDimContourLine() { LabelLoop(true); }

void LabelLineZ() { LabelLoop(false); }
