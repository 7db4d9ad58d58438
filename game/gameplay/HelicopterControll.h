#pragma once
// The helicopter fleet: makes the stage's helicopters from their layout records,
// keeps the list the line drawing component also works on, shows or hides the
// helicopters' guide effects by colour, and removes every helicopter on reset.
//
// Scene tree: "Sources" (templates "Red", "Blue", "Green", "Purple", kept
// inactive) and "Clones" (this stage's helicopters and crash effects).
#include <memory>
#include <string>
#include <vector>

#include "game/gameplay/CopyController.h"
#include "game/gameplay/HelicopterInfo.h"

namespace vellura {

template <class T>
class TypeBuilder;

class HelicopterControll : public CopyController {
 public:
  enum HELICOPTER_TYPE : int { RED = 0, BLUE = 1, GREEN = 2, PURPLE = 3, HELICOPTER_TYPE_NUM = 4 };
  using HelicopterInfo = vellura::HelicopterInfo;
  // The records themselves, owned by the stage builder, in creation order.
  using HelicopterList = std::vector<HelicopterInfo*>;

  static void Describe(TypeBuilder<HelicopterControll>& t);

  void ClearAll();
  // Makes one helicopter per record, in list order, and keeps the records.
  void Create(std::vector<HelicopterInfo>& heli_info);
  // The list object itself: it is never replaced, so others may keep it.
  const std::shared_ptr<HelicopterList>& GetHelicopters() const { return heli_list_; }
  // Colour 4 (HELICOPTER_TYPE_NUM) means every helicopter.
  void ChangeDisplayEffect(int color = 0, bool flg = false);
  void SetRescueNum(int num) { need_rescue_num_ = num; }
  // Why this stage's flight failed first ("building", "helicopter", "hazard",
  // "line_end"), empty while nothing failed; and the helicopter that failed.
  const std::string& FailReason() const { return fail_reason_; }
  const HelicopterInfo* FailedHelicopter() const { return failed_; }
  // Whether the flight is still on, as a fixed step sees it: in PLAY, nothing
  // has failed and some helicopter is still flying its line or climbing to
  // its hover point. It ends at a fixed step, never with a frame, so what moves
  // with the flight stops at the same moment at any speed.
  bool InFlight() const;

  std::shared_ptr<HelicopterList> heli_list_ = std::make_shared<HelicopterList>();
  int need_rescue_num_ = 0;

 private:
  // The first failure of the flight is kept and its helicopter marked with a
  // copy of "Sources/FailMark" (when the scene has one) at its position.
  void ReportFailure(HelicopterInfo& heli, const char* reason);

  std::string fail_reason_;
  HelicopterInfo* failed_ = nullptr;
};

}  // namespace vellura
