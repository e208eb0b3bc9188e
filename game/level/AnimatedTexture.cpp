/*
 * Sets the texture offset from total game time rather than adding to it each frame, so frame rate
 * does not change the speed.
 */
#include "game/level/AnimatedTexture.h"

#include "engine/ComponentTypes.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/Renderer.h"

using namespace engine;

void AnimatedTexture::Describe(ClassBuilder<AnimatedTexture>& c) { c.Field("scrollSpeed", &AnimatedTexture::scrollSpeed); }

void AnimatedTexture::OnCreate() {
  // The entry is made now, so setting it every frame never allocates.
  if (auto* r = Object()->GetComponent<Renderer>()) r->material.SetTextureOffset("_MainTex", r->material.GetTextureOffset("_MainTex"));
}

void AnimatedTexture::Update() {
  // At 0.5 per second, 10 s of game time gives an offset of 5.
  if (auto* r = Object()->GetComponent<Renderer>())
    r->material.SetTextureOffset("_MainTex", {0, float(Time::time) * scrollSpeed});
}
