#pragma once
// The typing both dialog boxes share: a letter at a time into a label, at the component's pause with
// the typing sound, or at 0.01 s and silent while the player holds a touch (read before each letter).
#include <string>
#include <string_view>

#include "engine/Handle.h"
#include "engine/Task.h"

namespace engine {
class Text;
}

namespace DialogTyping {
engine::Task Type(std::string message, engine::Ref<engine::Text> label, float letterPause);
void PlayOnBox(std::string_view box, std::string_view clip);
}  // namespace DialogTyping
