/*
 * Emits, moves and retires particles held in one packed vector. LateUpdate passes the frame's time
 * to Simulate, which ages and moves the live particles, then emits what the rate owes while
 * playing. Play restarts the clock and the debt but leaves live particles alone. Emit, used for
 * both bursts and the steady rate, stops at maxParticles.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/ComponentTypes.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace engine {

void ParticleSystem::Describe(ClassBuilder<ParticleSystem>& c) {
  c.Field("startLifetime", &ParticleSystem::startLifetime);
  c.Field("startSpeed", &ParticleSystem::startSpeed);
  c.Field("startSize", &ParticleSystem::startSize);
  c.Field("startColor", &ParticleSystem::startColor);
  c.Field("emissionRate", &ParticleSystem::emissionRate);
  c.Field("burst", &ParticleSystem::burst);
  c.Field("spreadAngle", &ParticleSystem::spreadAngle);
  c.Field("loop", &ParticleSystem::loop);
  c.Field("duration", &ParticleSystem::duration);
  c.Field("maxParticles", &ParticleSystem::maxParticles);
  c.Field("playOnCreate", &ParticleSystem::playOnCreate);
  c.Field("playOnEnable", &ParticleSystem::playOnEnable);
  c.Field("worldSpace", &ParticleSystem::worldSpace);
  c.Field("randomSeed", &ParticleSystem::randomSeed);
  DescribeRenderer(c);
  c.Op("Play", &ParticleSystem::Play);
  c.Op("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::OnCreate() {
  // The pool is sized once; emission never grows it during play.
  particles_.reserve(size_t(std::max(0, maxParticles)));
  // Seeded before Play, because a burst draws random numbers at once. A nonzero randomSeed is used
  // as it is; otherwise the object's handle slot varies the start.
  rng_ = randomSeed ? randomSeed : 0x9E3779B9u ^ (HandleSlot() * 2654435761u);
  // Xorshift never leaves a zero state, so every draw would be 0.
  if (rng_ == 0) rng_ = 1;
  if (playOnCreate) Play();
}

void ParticleSystem::OnEnable() {
  if (!playOnEnable) return;
  // Must come before Play, or it would remove the new burst too.
  Clear();  // what is left of the last showing goes with it
  Play();
}

void ParticleSystem::LateUpdate() { Simulate(Time::deltaTime); }

void ParticleSystem::Play() {
  playing_ = true;
  playTime_ = 0;
  emitDebt_ = 0;
  if (burst > 0) Emit(burst);
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

float ParticleSystem::NextRandom() {
  // xorshift32: small, fast, and independent of the game's Random.
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // The top 24 bits over 2^24 fit a float exactly, so the result never rounds up to 1.
  return float(rng_ >> 8) / 16777216.0f;
}

void ParticleSystem::Emit(int count) {
  const SceneObject* o = Object();
  // In object space a particle starts at the origin unrotated, and WorldBounds applies the
  // object's pose later.
  Quaternion q = worldSpace && o ? o->Rotation() : Quaternion{};
  Vector3 origin = worldSpace && o ? o->Position() : Vector3{};
  for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) {
    // The spread is centred on the up axis: 90 degrees gives turns from -45 up to 45, and a turn
    // of 0 gives (0, 1, 0).
    float turn = (NextRandom() - 0.5f) * spreadAngle * kDegToRad;
    Vector3 dir{-std::sin(turn), std::cos(turn), 0};
    Particle p;
    p.position = origin;
    p.velocity = (q * dir) * startSpeed;
    p.remainingLifetime = p.startLifetime = startLifetime;
    p.size = startSize;
    p.color = startColor;
    particles_.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  size_t kept = 0;
  for (size_t i = 0; i < particles_.size(); ++i) {
    Particle& p = particles_[i];
    p.remainingLifetime -= dt;
    if (p.remainingLifetime <= 0) continue;
    p.position += p.velocity * dt;
    // Survivors slide down over the expired ones in their old order; kept never passes i, so
    // nothing unread is overwritten.
    particles_[kept++] = p;
  }
  particles_.resize(kept);
  // Emitted after the move: a new particle still has its full lifetime at the end of this frame.
  if (playing_) {
    playTime_ += dt;
    emitDebt_ += emissionRate * dt;
    // Only whole particles are emitted and the fraction carries over: at rate 10 and steps of
    // 0.25, the debt of 2.5 emits 2, then 0.5 + 2.5 emits 3.
    int n = int(emitDebt_);
    emitDebt_ -= float(n);
    if (n > 0) Emit(n);
    // Checked after emitting, so the step that reaches the duration still emits its full share.
    if (!loop && playTime_ >= duration) playing_ = false;
  }
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
  out.assign(particles_.begin(), particles_.end());
  return int(particles_.size());
}

void ParticleSystem::SetParticles(const std::vector<Particle>& in, int count) {
  // A negative count empties the system, and one beyond the input takes all of it. maxParticles is
  // not applied here; it only holds back later emission.
  count = std::clamp(count, 0, int(in.size()));
  particles_.assign(in.begin(), in.begin() + count);
}

bool ParticleSystem::WorldBounds(Vector2& min, Vector2& max) const {
  const SceneObject* o = Object();
  Vector3 p = o->Position();
  Quaternion q = o->Rotation();
  Vector3 s = o->LossyScale();
  // Starting at the object's position keeps the box valid with no particles, but also means it
  // always includes the object.
  min = max = p.xy();
  for (const Particle& part : particles_) {
    Vector3 w = worldSpace ? part.position : p + q * s.Scaled(part.position);
    Grow(min, max, w.xy());
  }
  float pad = startSize * 0.5f;
  min = {min.x - pad, min.y - pad};
  max = {max.x + pad, max.y + pad};
  return true;
}

}  // namespace engine
