/*
 * Filters contacts by tag first, so any other collider leaves both objects as they were.
 */
#include "game/level/EnemyTriggerEvent.h"

#include "engine/SceneObject.h"
#include "engine/physics/Collider2D.h"

void EnemyTriggerEvent::OnTriggerEnter(engine::Collider2D& other) {
  if (other.Object()->tag != "PlayerBullet") return;
  Object()->SetActive(false);
  other.Object()->SetActive(false);
}
