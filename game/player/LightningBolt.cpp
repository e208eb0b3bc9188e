/*
 * Gives the bolt's material a random shader seed from 0 up to 1000 on creation; without a renderer
 * it does nothing.
 */
#include "game/player/LightningBolt.h"

#include "engine/ComponentTypes.h"

#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/render/Renderer.h"

using namespace engine;

void LightningBolt::OnCreate() {
  Renderer* r = Object()->GetComponent<Renderer>();
  if (!r) return;
  float u = Random::Range(0.0f, 1.0f);
  if (u >= 1) u = 0;  // the seed is drawn from [0, 1)
  r->material.SetFloat("_StartSeed", u * kSeedRange);
}
