#pragma once
// Plays a star's idle animation; the star's arrival clip calls PlayIdle when it ends.
#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"

class StarIdle : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<StarIdle>& c);

  void PlayIdle();
};
