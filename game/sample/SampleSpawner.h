#pragma once
// The sample scene's spawner: copies a mover template on a repeating call by name.
#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"
#include "engine/FieldCodec.h"

class SampleSpawner : public engine::Component {
 public:
  engine::TemplatePath moverTemplate;
  float interval = 0.5f;  // seconds between copies
  float spread = 3;       // copies appear within ±spread of x = 0
  int spawned = 0;
  int retired = 0;        // movers that reported back with "MoverRetired"

  static void Describe(engine::ClassBuilder<SampleSpawner>& c);

  void Start() override;
  void Spawn();
  void MoverRetired();
};
