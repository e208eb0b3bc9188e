#pragma once
// On the collider object of every star (the star itself is the grandparent): the plane's magnet
// pulls the star in, and a star that falls far behind the view is removed.
#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"
#include "engine/Handle.h"

class StarDestroyer : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> mainCameraPosition;  // the main camera's object
  bool dragging = false;                                // the magnet is pulling
  engine::Ref<engine::SceneObject> parentPosition;      // the parent: the object the pull moves

  static void Describe(engine::ClassBuilder<StarDestroyer>& c);

  void OnCreate() override;
  void OnBecameInvisible() override;
  void OnTriggerEnter(engine::Collider2D& other) override;

  engine::Task MagnetDrag();
  void StopDrag();  // the star was collected
};
