#pragma once
// The social-network user name, kept for the app's life. No behaviour.
#include <string>

#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"

class GlobalVariables : public engine::Component {
 public:
  static inline std::string FacebookUserName;

  static void Describe(engine::ClassBuilder<GlobalVariables>& c);
  static void ResetStatics();
};
