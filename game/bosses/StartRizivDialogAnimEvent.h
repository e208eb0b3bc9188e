#pragma once
// Animation-event handler on the boss's dialog box: when it has left, the panda's box opens, unless
// the tutorial keeps the panda quiet.
#include "engine/ClassBuilderFwd.h"
#include "engine/Component.h"

class StartRizivDialogAnimEvent : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<StartRizivDialogAnimEvent>& c);

  void StartRizivAnswer();
};
