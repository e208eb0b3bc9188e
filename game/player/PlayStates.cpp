/*
 * Gives the stage states printable names for streams. Both stream operators ask NameOf first and
 * fall back to the number when it returns null.
 */
#include "game/player/PlayStates.h"

#include <ostream>

const char* NameOf(PopupType t) {
  switch (t) {
    case PopupType::Playing: return "Playing";
    case PopupType::SlowTime: return "SlowTime";
    case PopupType::Pause: return "Pause";
    case PopupType::KeepPlaying: return "KeepPlaying";
    case PopupType::GameOver: return "GameOver";
    case PopupType::ConfirmationMessage: return "ConfirmationMessage";
    case PopupType::NoVideo: return "NoVideo";
  }
  // Reached only by a value outside the enumerators; callers must test for null before printing.
  return nullptr;
}

const char* NameOf(SlowTimeBlock b) {
  switch (b) {
    case SlowTimeBlock::None: return "None";
    case SlowTimeBlock::ForNow: return "ForNow";
    case SlowTimeBlock::UntilNextStage: return "UntilNextStage";
  }
  return nullptr;
}

// A value outside the names (a bad assignment) still prints, as its number.
std::ostream& operator<<(std::ostream& out, PopupType t) {
  if (const char* n = NameOf(t)) return out << n;
  // A value of 9, for example, prints as "PopupType(9)".
  return out << "PopupType(" << int(t) << ")";
}
std::ostream& operator<<(std::ostream& out, SlowTimeBlock b) {
  if (const char* n = NameOf(b)) return out << n;
  return out << "SlowTimeBlock(" << int(b) << ")";
}
