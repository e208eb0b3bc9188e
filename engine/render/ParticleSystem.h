#pragma once
// A particle emitter and its particles. While playing it emits `emissionRate` particles a second
// (plus `burst` at each Play) from the object's position, each flying at `startSpeed` in a cone of
// `spreadAngle` degrees around the object's up axis, for `startLifetime` seconds of scaled time.
// The particles move in LateUpdate. Game code may read and rewrite them between frames
// (GetParticles / SetParticles, or Particles() in place), as the particle streams do.
//
// Positions are in the object's own space, or in the world when worldSpace is set. Emission uses
// its own random sequence, so effects never change the game's random draws.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class ParticleSystem : public Renderer {
 public:
  struct Particle {
    Vector3 position;
    Vector3 velocity;           // units per second
    float remainingLifetime = 0;  // seconds; the particle goes when it reaches 0
    float startLifetime = 0;      // what remainingLifetime started at
    float size = 1;
    Color color;
  };

  float startLifetime = 5;   // seconds, for particles emitted from now on
  float startSpeed = 5;      // units per second
  float startSize = 1;       // world units
  Color startColor;
  float emissionRate = 10;   // particles per second while playing
  int burst = 0;             // particles emitted at once by Play
  float spreadAngle = 0;     // degrees of the emission cone (0: straight up the object's y axis)
  bool loop = true;
  float duration = 5;        // seconds of emission per Play unless loop
  int maxParticles = 1000;   // emission stops at this many live particles
  bool playOnCreate = true;
  bool playOnEnable = false;  // plays again each time the object is shown (effects a clip switches on)
  bool worldSpace = false;
  uint32_t randomSeed = 0;   // 0: seeded from the object, still the same every run

  static void Describe(ClassBuilder<ParticleSystem>& c);

  void OnCreate() override;
  void OnEnable() override;
  void LateUpdate() override;

  void Play();   // starts emitting (again from the start of `duration`)
  void Stop();   // stops emitting; live particles fly on
  void Clear();  // removes every live particle
  bool IsPlaying() const { return playing_; }  // emitting
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  void Emit(int count);

  int ParticleCount() const { return int(particles_.size()); }
  std::span<Particle> Particles() { return particles_; }
  std::span<const Particle> Particles() const { return particles_; }
  // Copies the live particles into out (resized to the count) and returns the count.
  int GetParticles(std::vector<Particle>& out) const;
  // Replaces the live particles by the first count of these.
  void SetParticles(const std::vector<Particle>& in, int count);

  // One step of the simulation; LateUpdate calls it with the frame's scaled time.
  void Simulate(float dt);

  bool WorldBounds(Vector2& min, Vector2& max) const override;

 private:
  float NextRandom();  // [0, 1)
  std::vector<Particle> particles_;
  bool playing_ = false;
  float playTime_ = 0;
  float emitDebt_ = 0;  // fractional particles owed by the emission rate
  uint32_t rng_ = 0;
};

}  // namespace engine
