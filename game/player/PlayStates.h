#pragma once
// Named states of a running stage. The numbers are the stored values (dumps and reports show them);
// the names are what code and test failures read.
#include <iosfwd>

// Which screen is up over the stage (PopUpHandler::popupType); the back key acts on it.
enum class PopupType : int {
  Playing = 0,
  SlowTime = 1,
  Pause = 2,
  KeepPlaying = 3,
  GameOver = 4,
  ConfirmationMessage = 5,  // also the value between stages, before the start tap
  NoVideo = 6,
};

// Whether slow time (and the back-key pause in play) may begin (PlaneManager::dontSlowTime).
enum class SlowTimeBlock : int {
  None = 0,            // allowed
  ForNow = 1,          // a start, a respawn or a special weapon: lifted shortly after
  UntilNextStage = 2,  // a boss was destroyed
};

const char* NameOf(PopupType t);
const char* NameOf(SlowTimeBlock b);
std::ostream& operator<<(std::ostream& out, PopupType t);
std::ostream& operator<<(std::ostream& out, SlowTimeBlock b);
