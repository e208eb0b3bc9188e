/*
 * StartStream caches the emitter and edge collider and sets the particle lifetime once; Trail then
 * rewrites particle velocities and the collider's end every frame, so a moving target is followed.
 * Because the lifetime stays fixed, a target that moves away makes the particles faster, not
 * longer-lived.
 */
#include "game/level/ParticleFollowPublicTarget.h"

#include "engine/ComponentTypes.h"
#include "engine/SceneObject.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

void ParticleFollowPublicTarget::Describe(ClassBuilder<ParticleFollowPublicTarget>& c) { DescribeStream(c); }

void ParticleFollowPublicTarget::OnCreate() { StartStream(); }

bool ParticleFollowPublicTarget::StartStream() {
  p = Object()->GetComponent<ParticleSystem>();
  edge_ = Object()->GetComponent<EdgeCollider2D>();
  SceneObject* finish = FinishObject.get();
  // The speed test also guards the division below.
  if (!finish || !p || speed <= 0) return false;
  // Depth is ignored: 20 units away at speed 10 gives 2 seconds.
  p->startLifetime = (finish->Position() - Object()->Position()).xy().Length() / speed;
  return true;
}

void ParticleFollowPublicTarget::Update() { Trail(); }

void ParticleFollowPublicTarget::Trail() {
  SceneObject* finish = FinishObject.get();
  ParticleSystem* ps = p.get();
  if (!finish || !ps) return;
  // The particles' own space: the world, or the emitter's.
  const Vector3 end = ps->worldSpace ? finish->Position() : Object()->InverseTransformPoint(finish->Position());
  const Vector3 start = ps->worldSpace ? Object()->Position() : Vector3{};
  // A particle is steered only once it has aged; the test for a positive lifetime protects the
  // division.
  for (ParticleSystem::Particle& particle : ps->Particles())
    if (particle.remainingLifetime < particle.startLifetime && particle.startLifetime > 0)
      particle.velocity = (end - start) * (1 / particle.startLifetime);
  if (EdgeCollider2D* edge = edge_.get()) {
    const Vector2 to = Object()->InverseTransformPoint(finish->Position()).xy();
    // The two writes below need exactly two points, whatever the collider was set up with.
    if (edge->points.size() != 2) edge->points.resize(2);
    edge->points[0] = {0, 0};
    edge->points[1] = to - edge->offset;
  }
}
