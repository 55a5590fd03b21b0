#pragma once
// Drag jigs. drag() shows the jig's prompt and calls sampler() for each
// input: the sampler asks for a point, a distance or an angle, update()
// reshapes the dragged entity after every new value, and the drag ends with
// the input that is not a cursor sample: a point or a number typed, a
// keyword, Enter or Esc. In a script, "drag x,y" lines are the cursor
// samples. Points are in world coordinates; what the user types is in the
// current UCS and converted.
#include <string>

#include "db/objectid.h"
#include "ge/point3d.h"
#include "rx/object.h"
#include "rx/types.h"

class AcDbEntity;
namespace korvel {
enum class DragValue;
}

class AcEdJig : public AcRxObject {
 public:
  enum UserInputControls {
    kGovernedByOrthoMode = 0x0001,
    kNullResponseAccepted = 0x0002,
    kDontEchoCancelForCtrlC = 0x0004,
    kDontUpdateLastPoint = 0x0008,
    kNoDwgLimitsChecking = 0x0010,
    kNoZeroResponseAccepted = 0x0020,
    kNoNegativeResponseAccepted = 0x0040,
    kAccept3dCoordinates = 0x0080,
    kAcceptMouseUpAsPoint = 0x0100,
    kAnyBlankTerminatesInput = 0x0200,
    kInitialBlankTerminatesInput = 0x0400,
    kAcceptOtherInputString = 0x0800,
  };

  enum DragStatus {
    kModeless = -17,
    kNoChange = -6,
    kCancel = -4,
    kOther = -3,
    kNull = -1,
    kNormal = 0,
    kKW1 = 1,
    kKW2,
    kKW3,
    kKW4,
    kKW5,
    kKW6,
    kKW7,
    kKW8,
    kKW9,
  };

  enum CursorType {
    kNoSpecialCursor = -1,
    kCrosshair = 0,
    kRectCursor,
    kRubberBand,
    kNotRotated,
    kTargetBox,
    kRotatedCrosshair,
    kCrosshairNoRotate,
    kInvisible,
    kEntitySelect,
    kParallelogram,
    kEntitySelectNoPersp,
    kPkfirstOrGrips,
    kCrosshairDashed,
  };

  AcEdJig() = default;
  AcEdJig(const AcEdJig&) = delete;
  AcEdJig& operator=(const AcEdJig&) = delete;
  ~AcEdJig() override = default;

  // Runs the drag: the status of the input that ended it; a point that ends
  // the drag where the last sample was gives kNormal.
  DragStatus drag();
  virtual DragStatus sampler();
  virtual Adesk::Boolean update();
  virtual AcDbEntity* entity() const;
  // Appends entity() to the current space of the working drawing and closes
  // it; the null id when there is none or it cannot be appended.
  AcDbObjectId append();

  // The prompt that drag() shows, formatted as acutPrintf formats.
  const ACHAR* dispPrompt() const { return prompt_.c_str(); }
  void setDispPrompt(const ACHAR* format, ...);
  // Keywords in acedInitGet's form; the n-th answers kKWn.
  const ACHAR* keywordList() const { return keywords_.c_str(); }
  void setKeywordList(const ACHAR* keywords);
  UserInputControls userInputControls() const { return controls_; }
  void setUserInputControls(UserInputControls controls) { controls_ = controls; }
  CursorType specialCursorType() const { return cursor_; }
  void setSpecialCursorType(CursorType cursor) { cursor_ = cursor; }

  // Called by sampler(). A distance or an angle is measured from the base
  // point; without one, from the last point given.
  DragStatus acquirePoint(AcGePoint3d& point);
  DragStatus acquirePoint(AcGePoint3d& point, const AcGePoint3d& basePoint);
  DragStatus acquireDist(double& distance);
  DragStatus acquireDist(double& distance, const AcGePoint3d& basePoint);
  DragStatus acquireAngle(double& angle);
  DragStatus acquireAngle(double& angle, const AcGePoint3d& basePoint);

 private:
  struct Acquired {
    DragStatus status = kCancel;
    AcGePoint3d point;
    double value = 0.0;
  };
  Acquired acquire(korvel::DragValue what, const AcGePoint3d* basePoint);

  std::wstring prompt_;
  std::wstring keywords_;
  UserInputControls controls_ = static_cast<UserInputControls>(0);
  CursorType cursor_ = kCrosshair;
  // State of the running drag: whether the prompt was shown, and whether the
  // sampler asked for an input and got a cursor sample.
  bool shown_ = false;
  bool asked_ = false;
  bool sampled_ = false;
};
