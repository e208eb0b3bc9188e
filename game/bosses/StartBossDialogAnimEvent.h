#pragma once
// Animation-event handler on the boss banner: opens the boss's dialog box.
#include "engine/ClassBuilderFwd.h"
#include "engine/Component.h"

class StartBossDialogAnimEvent : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<StartBossDialogAnimEvent>& c);

  void StartConversationBetweenBossAndRiziv();
};
