// Launchers, linked hazards and the small animation utilities: the gun's own pool, fireball
// lanes, tesla pairs, labyrinth walls, particle streams, switching off and removal on time.
#include "HazardFixture.h"

#include <set>

#include "engine/Random.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/level/AirLavirint.h"
#include "game/level/AnimEvents.h"
#include "game/level/DestroyObject.h"
#include "game/level/EnemyBullet.h"
#include "game/level/FireBallPosition.h"
#include "game/level/FireEvent.h"
#include "game/level/ParticleFollow.h"
#include "game/level/TeslaEnemy.h"
#include "game/level/TeslaEnemy1.h"

using namespace engine;

namespace {

// Puts hazards together from bare objects, switches them on, steps frames and reads back what
// their components did to positions, line points, particles and clips. Make hands out objects that
// are switched off, so a test can add children and fill in fields before a component starts;
// parents are mostly switched on last, when what a component looks up is in place. The aimed
// bullet is the exception and comes from the stage's own pool. TeslaEnemy1Test builds on this
// fixture with a ready pair that its two tests share.
class HazardsTest : public HazardTest {
 protected:
  // A clip that does nothing for a second, under a name, so a test can see which one plays.
  static void AddNamedClip(Animation* a, const char* name) {
    // Registered as "Test/" plus the name but added under the bare name, which is what IsPlaying
    // is asked for.
    a->AddClip(AnimationClip::Add(std::string("Test/") + name, AnimationClip::FromJson({{"length", 1}}, name)), name);
  }
};

TEST_F(HazardsTest, AGunFiresItsOwnPoolInTurnFromWhereTheGunIsSkippingBulletsInFlight) {
  SceneObject* body = Make("Body", InView(0, 8));
  SceneObject* pool = Make("BulletPool", InView(0, 8), body);
  // With speed 0 a launched bullet stays at its launch point, so its position after a frame can be
  // compared with the gun's.
  for (int i = 0; i < 3; ++i) Make("Bullet", InView(0, 8), pool)->AddComponent<EnemyBullet>()->speed = 0;
  SceneObject* gun = Make("Gun", InView(2, 7), body);
  auto* fire = gun->AddComponent<FireEvent>();
  for (SceneObject* o : {body, pool, gun}) o->SetActive(true);
  for (SceneObject* b : pool->Children()) b->SetActive(true);
  // The test never sets BossGun; left empty, it becomes the component's own object.
  EXPECT_EQ(fire->BossGun.get(), gun);
  auto bullet = [&](int i) { return pool->Child(i)->GetComponent<EnemyBullet>(); };

  fire->BossGunFireBullet();
  Step();
  EXPECT_FALSE(bullet(0)->available);
  EXPECT_NEAR(bullet(0)->Object()->Position().x, gun->Position().x, 1e-4f) << "launched from the gun, not the origin";
  EXPECT_NEAR(bullet(0)->Object()->Position().y, gun->Position().y, 1e-4f);
  fire->BossGunFireBullet();
  fire->BossGunFireBullet();
  Step();
  // After three shots the index rests at 3, one past the last bullet. The wrap happens on the next
  // shot: 3 becomes 0, bullet 0 is passed over, and the index moves to 1.
  EXPECT_EQ(fire->bulletIndex, 3);
  fire->BossGunFireBullet();  // wraps to bullet 0, still in flight: skipped, the index goes on
  EXPECT_EQ(fire->bulletIndex, 1);
  EXPECT_FALSE(bullet(0)->initialized);
}

TEST_F(HazardsTest, AnAimedBulletCrossesTheScreenAtItsFullSpeed) {
  SceneObject* pool = World::Find("EnemyBulletPool");
  EnemyBullet* b = pool->Child(2)->GetComponent<EnemyBullet>();
  b->FireStraight = false;
  b->enemyPosition = InView(-5, 10);
  b->initialized = true;
  Step();
  const Vector3 p0 = b->Object()->Position();
  Step(10);
  const Vector3 moved = b->Object()->Position() - p0;
  // Only the x and y travel is measured: a depth difference between bullet and plane leaking into
  // the direction would make this come out short, and would also show in z below.
  EXPECT_NEAR(moved.xy().Length(), float(b->speed) * 10 * kFrame, 1e-3f);
  EXPECT_NEAR(moved.z, 0, 1e-5f) << "it stays in its plane";
}

TEST_F(HazardsTest, FireballsNeverFallInTheSameLaneTwiceInARow) {
  // Lanes are drawn at random, so one seed could avoid a repeat by luck; eight fixed seeds give 32
  // neighbouring pairs and the same draws in each run.
  for (uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
    SCOPED_TRACE(seed);
    Random::Seed(seed);
    SceneObject* holder = Make("Fireballs", InView(0, 10));
    auto* lanes = holder->AddComponent<FireBallPosition>();
    // Starts at height 3 so that the check for 0 proves the component resets it.
    for (int i = 0; i < 5; ++i) Make("Fireball", InView(0, 10), holder)->SetLocalPosition({0, 3, 0});
    holder->SetActive(true);
    std::set<float> used;
    for (int i = 0; i < 5; ++i) {
      const Vector3 p = holder->Child(i)->LocalPosition();
      EXPECT_EQ(p.y, 0);
      used.insert(p.x);
      EXPECT_TRUE(p.x == -10 || p.x == -5 || p.x == 0 || p.x == 5 || p.x == 10) << p.x;
      if (i) {
        EXPECT_NE(p.x, holder->Child(i - 1)->LocalPosition().x) << "fireballs " << i - 1 << " and " << i;
      }
    }
    EXPECT_NE(lanes->randomNumberOld, -1);
    World::Destroy(holder);
  }
}

// A tesla pair as its template builds it: heads below "EnemyTeslaHead.../AnimationHolder/".
struct TeslaPair {
  TeslaEnemy* tesla;
  SceneObject* left;
  SceneObject* right;
};

TEST_F(HazardsTest, ATeslaPairBreaksUpOnceTowardTheHeadThatWentFirst) {
  struct Case {
    const char* name;
    bool leftFirst;
    const char* expected;
  } cases[] = {{"right head first", false, "TeslaDeathRight"}, {"left head first", true, "TeslaDeathLeft"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* pair = Make("TeslaPair", InView(0, 6));
    auto* anim = pair->AddComponent<Animation>();
    anim->playAutomatically = false;
    AddNamedClip(anim, "TeslaDeathLeft");
    AddNamedClip(anim, "TeslaDeathRight");
    SceneObject* heads[2];
    for (int i = 0; i < 2; ++i) {
      SceneObject* h = Make(i ? "EnemyTeslaHeadRight" : "EnemyTeslaHeadLeft", InView(i ? 3.f : -3.f, 6), pair);
      SceneObject* holder = Make("AnimationHolder", h->Position(), h);
      heads[i] = Make("RocketKamikazeHolder", h->Position(), holder);
      for (SceneObject* o : {h, holder, heads[i]}) o->SetActive(true);
    }
    auto* tesla = pair->AddComponent<TeslaEnemy>();
    // Switched on only now, with both heads present and active, because TeslaEnemy finds them
    // itself by name: no line here sets LeftPlane.
    pair->SetActive(true);
    ASSERT_EQ(tesla->LeftPlane.get(), heads[0]);
    Step(5);
    EXPECT_FALSE(anim->IsPlaying()) << "nothing while both heads fly";
    SceneObject* first = c.leftFirst ? heads[0] : heads[1];
    SceneObject* second = c.leftFirst ? heads[1] : heads[0];
    // Removing the AnimationHolder takes the head below it along, so first must not be used after
    // this.
    World::Destroy(first->Parent());  // a head's death clip ends by removing it
    Step(2);
    EXPECT_TRUE(anim->IsPlaying(c.expected));
    EXPECT_TRUE(tesla->animPlayed);
    // The one-second clip would still be running two frames on; stopping it means anything playing
    // at the next check was started anew.
    anim->Stop();
    second->SetActive(false);
    Step(2);
    EXPECT_FALSE(anim->IsPlaying()) << "one break-up only";
    World::Destroy(pair);
    Step();
  }
}

// Index 0 is the plane made at x -4 and index 1 the one at 4, in each array. Planes and beam are
// switched on before TeslaEnemy1 is added, and one frame is run so that lines and collider are
// laid before a test looks.
class TeslaEnemy1Test : public HazardsTest {
 protected:
  void SetUp() override {
    HazardsTest::SetUp();
    pair_ = Make("TeslaPair1", InView(0, 6));
    for (int i = 0; i < 2; ++i) {
      SceneObject* slot = Make(i ? "Second" : "First", InView(i ? 4.f : -4.f, 6), pair_);
      SceneObject* holder = Make("AnimationHolder", slot->Position(), slot);
      SceneObject* plane = Make("EnemiePlane", slot->Position(), holder);
      enemies_[i] = plane->AddComponent<Enemy>();
      lines_[i] = plane->AddComponent<LineRenderer>();
      for (SceneObject* o : {slot, holder, plane}) o->SetActive(true);
    }
    SceneObject* beam = Make("TeslaBeam", InView(0, 6), pair_);
    beam_ = beam->AddComponent<EdgeCollider2D>();
    beam->SetActive(true);
    tesla_ = pair_->AddComponent<TeslaEnemy1>();
    tesla_->speed = 3;
    pair_->SetActive(true);
    Step();
  }
  SceneObject* Plane(int i) const { return enemies_[i]->Object(); }
  SceneObject* pair_ = nullptr;
  Enemy* enemies_[2] = {};
  LineRenderer* lines_[2] = {};
  EdgeCollider2D* beam_ = nullptr;
  TeslaEnemy1* tesla_ = nullptr;
};

TEST_F(TeslaEnemy1Test, TheLineJoinsThePlanesAndShrinksIntoTheSurvivorWhenOneDies) {
  ASSERT_EQ(tesla_->FirstPlane.get(), Plane(0));
  EXPECT_EQ(lines_[0]->GetPosition(0), Plane(0)->Position());
  EXPECT_EQ(lines_[0]->GetPosition(1), Plane(1)->Position());
  EXPECT_EQ(lines_[1]->GetPosition(0), Plane(1)->Position());
  EXPECT_NEAR((beam_->points[1] - beam_->points[0]).Length(), 8, 1e-3f) << "the beam's collider lies along the line";

  enemies_[1]->TakeDamage(enemies_[1]->health + 1);
  const Vector3 survivor = Plane(0)->Position();
  float gap = (Plane(1)->Position() - survivor).Length();
  for (int i = 0; i < 30; ++i) {
    Step();
    const float now = (Plane(1)->Position() - survivor).Length();
    EXPECT_LT(now, gap);
    // Each frame takes the same fraction of what is left, not a fixed length. With speed 3 and 60
    // frames a second that is 0.05: 8 goes to 7.6, then 7.22. The gap therefore keeps shrinking
    // without reaching 0, and stays smaller than the last through all 30 frames.
    EXPECT_NEAR(now, gap * (1 - tesla_->speed * kFrame), 1e-3f);
    gap = now;
  }
  EXPECT_EQ(Plane(0)->Position(), survivor) << "the living plane is not pulled";
  EXPECT_EQ(lines_[0]->GetPosition(1), Plane(1)->Position());
}

TEST_F(TeslaEnemy1Test, ABrokenPairIsParkedOutOfPlay) {
  for (Enemy* e : enemies_) e->TakeDamage(e->health + 1);
  Step();
  EXPECT_EQ(Plane(0)->Position(), TeslaEnemy1::kParked);
  EXPECT_EQ(Plane(1)->Position(), TeslaEnemy1::kParked);
  EXPECT_EQ(lines_[0]->GetPosition(0), TeslaEnemy1::kParked);
}

TEST_F(HazardsTest, ALabyrinthWallIsDrawnAndCollidedThroughItsCorners) {
  SceneObject* maze = Make("Labyrinth", InView(1, 4));
  const Vector3 corners[] = {{-3, 0, 0}, {0, 2, 0}, {3, 0, 0}, {3, -2, 0}};
  SceneObject* wall = Make("Wall", InView(1, 4), maze);
  // Maze and wall are both off the origin, so corner points given in world space would not match
  // the wall-local ones expected below.
  wall->SetLocalPosition({0.5f, 1, 0});
  auto* edge = wall->AddComponent<EdgeCollider2D>();
  std::vector<LineRenderer*> lines;
  for (const Vector3& c : corners) {
    SceneObject* corner = Make("Corner", {}, wall);
    corner->SetLocalPosition(c);
    lines.push_back(corner->AddComponent<LineRenderer>());
    corner->SetActive(true);
  }
  lines[1]->useWorldSpace = false;  // a line in its corner's own space rides with the wall
  auto* lavirint = maze->AddComponent<AirLavirint>();
  wall->SetActive(true);
  maze->SetActive(true);
  ASSERT_EQ(edge->points.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(edge->points[i], corners[i].xy()) << "corner " << i;
  EXPECT_EQ(lines[0]->PositionCount(), 2);
  EXPECT_EQ(lines[0]->GetPosition(0), wall->Child(0)->Position());
  EXPECT_EQ(lines[0]->GetPosition(1), wall->Child(1)->Position());
  EXPECT_EQ(lines[1]->GetPosition(0), Vector3{});
  // In the corner's own space the line starts at zero and ends at the difference: {3, 0, 0} minus
  // {0, 2, 0} is {3, -2, 0}.
  EXPECT_EQ(lines[1]->GetPosition(1), corners[2] - corners[1]);
  EXPECT_EQ(lines[3]->PositionCount(), 0) << "the last corner draws nothing";
  EXPECT_EQ(lavirint->currentAirHolder.get(), wall);
}

// The number at the end is read whole and raised by one, so Point9 gives Point10. Digits earlier
// in the name are kept, as the 2 in P2Point0, and a name with no number at its end gives an empty
// string.
TEST_F(HazardsTest, TheNextPointOfAStreamIsTheNextWholeNumber) {
  struct Case {
    const char* name;
    const char* next;
  } cases[] = {{"Point3", "Point4"}, {"Point9", "Point10"}, {"Point19", "Point20"}, {"Point99", "Point100"},
               {"P2Point0", "P2Point1"}, {"Point", ""}};
  for (const Case& c : cases) EXPECT_EQ(ParticleFollow::NextPointName(c.name), c.next) << c.name;
}

TEST_F(HazardsTest, AStreamReachesItsNextPointAsItsParticlesDie) {
  SceneObject* stream = Make("Stream", InView(0, 0));
  // From (-4, 2) to (4, -4) is 8 across and 6 down, a distance of 10. At speed 10 a particle must
  // live 1 second to arrive just as it dies.
  SceneObject* from = Make("Point9", InView(-4, 2), stream);
  SceneObject* to = Make("Point10", InView(4, -4), stream);
  auto* ps = from->AddComponent<ParticleSystem>();
  ps->startSpeed = 0;
  ps->emissionRate = 30;
  ps->worldSpace = true;
  auto* follow = from->AddComponent<ParticleFollow>();
  follow->speed = 10;
  for (SceneObject* o : {to, from, stream}) o->SetActive(true);
  ASSERT_EQ(follow->FinishObject.get(), to);
  EXPECT_NEAR(ps->startLifetime, 1.0f, 1e-4f) << "10 units at 10 a second";
  // Runs past one full lifetime, so the oldest particles have had time to cross. At 30 a second
  // for 1 second, about 30 are alive.
  Step(120);
  ASSERT_GT(ps->ParticleCount(), 10);
  float nearest = 1e9f;
  for (const ParticleSystem::Particle& p : ps->Particles()) {
    // A particle's position follows its age along the line from the emitter to the next point.
    const float age = p.startLifetime - p.remainingLifetime;
    const Vector3 onLine = Vector3::Lerp(from->Position(), to->Position(), age / p.startLifetime);
    EXPECT_LT((p.position - onLine).Length(), 10 * kFrame + 1e-3f);
    nearest = std::min(nearest, (p.position - to->Position()).Length());
  }
  EXPECT_LT(nearest, 0.5f) << "the oldest particles are at the next point";
}

TEST_F(HazardsTest, AStreamWithoutANextPointSaysSoOnceAndStreamsNowhere) {
  // Capture starts before anything is switched on, since the message may come as the component
  // wakes.
  Log::StartCapture();
  SceneObject* stream = Make("Stream", InView(0, 0));
  SceneObject* last = Make("Point19", InView(0, 0), stream);
  Make("Point110", InView(3, 0), stream)->SetActive(true);  // what appending "1" would have found
  auto* ps = last->AddComponent<ParticleSystem>();
  auto* follow = last->AddComponent<ParticleFollow>();
  last->SetActive(true);
  stream->SetActive(true);
  Step(30);
  EXPECT_EQ(follow->FinishObject.get(), nullptr);
  EXPECT_EQ(ps->ParticleCount(), 0);
  int lines = 0;
  for (const std::string& l : Log::Captured()) lines += l.find("no next point \"Point20\"") != std::string::npos;
  EXPECT_EQ(lines, 1);
  Log::StopCapture();
}

TEST_F(HazardsTest, AnimationEventsSwitchOffTheObjectOrItsParentAndEffectsGoOnTime) {
  SceneObject* parent = Make("Parent", InView());
  SceneObject* child = Make("Child", InView(), parent);
  auto* events = child->AddComponent<AnimEvents>();
  child->SetActive(true);
  parent->SetActive(true);
  ASSERT_TRUE(events->Call("DisableObject"));
  EXPECT_FALSE(child->ActiveSelf());
  EXPECT_TRUE(parent->ActiveSelf());
  child->SetActive(true);
  ASSERT_TRUE(events->Call("DisableParentObject"));
  EXPECT_FALSE(parent->ActiveSelf());
  EXPECT_TRUE(child->ActiveSelf());

  SceneObject* effect = Make("Effect", InView());
  effect->AddComponent<DestroyObject>()->time = 0.5f;
  effect->SetActive(true);
  // The Ref turns false once the object is destroyed; a plain pointer would dangle and could not
  // be tested.
  Ref<SceneObject> alive = effect;
  StepSeconds(0.45f);
  EXPECT_TRUE(alive);
  StepSeconds(0.1f);
  EXPECT_FALSE(alive);
}

}  // namespace
