/*
 * Update reads the offset back from the material each frame, wraps it, advances it and stores it,
 * so the material itself holds the scroll state.
 */
#include "game/level/OffsetTexture.h"

#include "engine/ComponentTypes.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/Renderer.h"

using namespace engine;

void OffsetTexture::Describe(ClassBuilder<OffsetTexture>& c) {
  c.Field("offsetSpeedX", &OffsetTexture::offsetSpeedX);
  c.Field("offsetSpeedY", &OffsetTexture::offsetSpeedY);
}

void OffsetTexture::OnCreate() {
  // The entry is made now, so setting it every frame never allocates.
  if (auto* r = Object()->GetComponent<Renderer>()) r->material.SetMainTextureOffset(r->material.MainTextureOffset());
}

void OffsetTexture::Update() {
  auto* r = Object()->GetComponent<Renderer>();
  if (!r) return;
  Vector2 offset = r->material.MainTextureOffset();
  // Tested before advancing, so a value of 1 or more is stored for one frame and its excess
  // dropped at the next.
  if (offset.y >= 1) offset = {0, 0};
  if (offset.x >= 1) offset = {0, 0};
  // A speed of 25 adds 0.0008 in a 0.02 s frame; the zero test avoids dividing by zero.
  if (offsetSpeedX != 0) offset.x += Time::deltaTime / offsetSpeedX;
  if (offsetSpeedY != 0) offset.y += Time::deltaTime / offsetSpeedY;
  r->material.SetMainTextureOffset(offset);
}
