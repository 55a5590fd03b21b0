#include "db/multileader_drawing.h"

#include <string>
#include <vector>

#include "db/blockref.h"
#include "db/kept_drawing.h"
#include "db/mtext.h"
#include "db/proxy.h"
#include "db/world_draw.h"

namespace {

struct LeaderLine {
  AcGePoint3dArray vertices;
};

struct Leader {
  AcGePoint3d lastPoint;
  bool hasLastPoint = false;
  AcGeVector3d dogleg;
  double doglegLength = -1.0;  // below 0: the multileader's
  std::vector<LeaderLine> lines;
};

// What a multileader shows, from its groups. The context data (between
// CONTEXT_DATA{ and }) holds the content and the leaders, each leader
// (LEADER{ to }) its lines (LEADER_LINE{ to }); the groups after it hold the
// multileader's settings. The same codes mean other things at each level.
struct MultiLeader {
  double arrowSize = 0.0;
  bool hasText = false;
  std::wstring text;
  AcGeVector3d textNormal = AcGeVector3d::kZAxis;
  AcGePoint3d textLocation;
  AcGeVector3d textDirection = AcGeVector3d::kXAxis;
  double textHeight = 0.0;
  double textWidth = 0.0;
  double lineSpacing = 1.0;
  double landingGap = 0.0;  // also the frame's distance from the text
  int attachment = 1;
  bool hasBlock = false;
  AcDbObjectId block;
  AcGeVector3d blockNormal = AcGeVector3d::kZAxis;
  AcGePoint3d blockPosition;
  AcGeScale3d blockScale;
  double blockRotation = 0.0;
  std::vector<Leader> leaders;
  int lineType = 1;  // 0 none, 1 straight, 2 spline
  bool dogleg = true;
  double doglegLength = 0.0;
  bool textFrame = false;
};

enum class Level { kMultiLeader, kContext, kLeader, kLine };

void readContext(MultiLeader& m, const AcDbDxfGroup& g, std::wstring_view text) {
  const AcGePoint3d p = AcDbProxyGroups::pointOf(g);
  switch (g.code) {
    case 140: m.arrowSize = g.v[0]; break;
    case 290: m.hasText = g.i != 0; break;
    case 304: m.text = text; break;
    case 11: m.textNormal = p.asVector(); break;
    case 12: m.textLocation = p; break;
    case 13: m.textDirection = p.asVector(); break;
    case 41: m.textHeight = g.v[0]; break;
    case 43: m.textWidth = g.v[0]; break;
    case 45: m.lineSpacing = g.v[0]; break;
    case 145: m.landingGap = g.v[0]; break;
    case 171: m.attachment = AcDbMText::attachmentNumbered(g.i); break;
    case 296: m.hasBlock = g.i != 0; break;
    case 341: m.block = AcDbProxyGroups::idOf(g); break;
    case 14: m.blockNormal = p.asVector(); break;
    case 15: m.blockPosition = p; break;
    case 16: m.blockScale = AcGeScale3d(p.x, p.y, p.z); break;
    case 46: m.blockRotation = g.v[0]; break;
    default: break;
  }
}

void readLeader(Leader& leader, const AcDbDxfGroup& g) {
  switch (g.code) {
    case 10: leader.lastPoint = AcDbProxyGroups::pointOf(g), leader.hasLastPoint = true; break;
    case 11: leader.dogleg = AcDbProxyGroups::pointOf(g).asVector(); break;
    case 40: leader.doglegLength = g.v[0]; break;
    default: break;
  }
}

void readSettings(MultiLeader& m, const AcDbDxfGroup& g) {
  switch (g.code) {
    case 170: m.lineType = static_cast<int>(g.i); break;
    case 291: m.dogleg = g.i != 0; break;
    case 41: m.doglegLength = g.v[0]; break;
    case 292: m.textFrame = g.i != 0; break;
    case 42:
      if (m.arrowSize <= 0.0) m.arrowSize = g.v[0];
      break;
    default: break;
  }
}

MultiLeader read(const AcDbProxyGroups& groups) {
  MultiLeader m;
  Level level = Level::kMultiLeader;
  for (size_t k = 0; k < groups.groups().size(); ++k) {
    const AcDbDxfGroup& g = groups.groups()[k];
    const std::wstring_view text = g.kind == AcDbDxfKind::kString ? groups.text(k) : std::wstring_view();
    if (level == Level::kMultiLeader && g.code == 300 && text == L"CONTEXT_DATA{") {
      level = Level::kContext;
    } else if (level == Level::kContext && g.code == 302 && text == L"LEADER{") {
      level = Level::kLeader;
      m.leaders.emplace_back();
    } else if (level == Level::kLeader && g.code == 304 && text == L"LEADER_LINE{") {
      level = Level::kLine;
      m.leaders.back().lines.emplace_back();
    } else if (level == Level::kLine && g.code == 305) {
      level = Level::kLeader;
    } else if (level == Level::kLeader && g.code == 303) {
      level = Level::kContext;
    } else if (level == Level::kContext && g.code == 301) {
      level = Level::kMultiLeader;
    } else if (level == Level::kLine && g.code == 10 && g.kind == AcDbDxfKind::kPoint) {
      m.leaders.back().lines.back().vertices.append(AcDbProxyGroups::pointOf(g));
    } else if (level == Level::kLeader) {
      readLeader(m.leaders.back(), g);
    } else if (level == Level::kContext) {
      readContext(m, g, text);
    } else if (level == Level::kMultiLeader) {
      readSettings(m, g);
    }
  }
  return m;
}

void drawLeaders(const MultiLeader& m, AcGiWorldDraw* wd) {
  if (m.lineType == 0) return;
  for (const Leader& leader : m.leaders) {
    for (const LeaderLine& line : leader.lines) {
      AcGePoint3dArray path = line.vertices;
      if (leader.hasLastPoint) path.append(leader.lastPoint);
      const AcGeVector3d leaving = acdbDrawLeaderPath(wd, path, m.lineType == 2);
      if (!path.isEmpty()) acdbDrawArrowhead(wd, path[0], leaving, m.arrowSize, m.textNormal);
    }
    const double length = leader.doglegLength >= 0.0 ? leader.doglegLength : m.doglegLength;
    if (!m.dogleg || !leader.hasLastPoint || leader.dogleg.isZeroLength() || !(length > 0.0)) continue;
    const AcGePoint3d landing[2] = {leader.lastPoint, leader.lastPoint + leader.dogleg.normal() * length};
    wd->geometry().polyline(2, landing);
  }
}

// A text's frame: its box, the landing gap away from it all round.
void drawFrame(const AcDbMText& text, double gap, AcGiWorldDraw* wd) {
  AcGePoint3dArray corners;
  text.getBoundingPoints(corners);
  const AcGeVector3d x = text.direction().normal() * gap, y = text.normal().crossProduct(text.direction()).normal() * gap;
  const AcGePoint3d frame[5] = {corners[0] - x - y, corners[1] + x - y, corners[2] + x + y, corners[3] - x + y,
                                corners[0] - x - y};
  wd->geometry().polyline(5, frame);
}

void drawText(const MultiLeader& m, AcGiWorldDraw* wd) {
  if (!m.hasText || m.text.empty()) return;
  AcDbMText text;
  text.setLocation(m.textLocation);
  text.setNormal(m.textNormal);
  text.setDirection(m.textDirection);
  text.setTextHeight(m.textHeight);
  text.setWidth(m.textWidth);
  text.setLineSpacingFactor(m.lineSpacing);
  text.setAttachment(static_cast<AcDbMText::AttachmentPoint>(m.attachment));
  text.setContents(m.text.c_str());
  text.worldDraw(wd);
  if (m.textFrame) drawFrame(text, m.landingGap, wd);
}

void drawBlock(const MultiLeader& m, AcGiWorldDraw* wd) {
  if (!m.hasBlock || !m.block.isValid()) return;
  AcDbBlockReference reference(m.blockPosition, m.block);
  // A block placed as no reference can place it (a zero scale, no normal)
  // shows nothing, rather than unscaled or flat.
  if (reference.setNormal(m.blockNormal) != Acad::eOk || reference.setScaleFactors(m.blockScale) != Acad::eOk ||
      reference.setRotation(m.blockRotation) != Acad::eOk)
    return;
  acdbDrawBlockOf(reference, wd);
}

}  // namespace

void acdbDrawMultiLeader(const AcDbEntity&, const AcDbProxyGroups& groups, AcGiWorldDraw* wd) {
  const MultiLeader m = read(groups);
  drawLeaders(m, wd);
  drawText(m, wd);
  drawBlock(m, wd);
}
