/*
 * Checks which layers may touch, first with the real content table and then with small content
 * folders written on the spot. Colliders are placed so that they overlap or are about to, which
 * leaves the layer table to decide whether the journal gets an entry. Content::SetRoot reads the
 * table, so a test's files must be written before that call, and a bad table makes it throw.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/ComponentTypes.h"
#include "engine/LoadContext.h"
#include "engine/physics/LayerCollisions.h"
#include "tests/physics/PhysicsFixture.h"

using namespace engine;
namespace fs = std::filesystem;

using LayerTableTest = PhysicsTest;

TEST_F(LayerTableTest, TheContentTableDecidesWhichLayersTouch) {
  struct Case {
    const char *a, *b;
    bool touch;
  };
  for (Case k : {Case{"PlayerBullet", "EnemyPlane", true}, Case{"PlayerBullet", "PlayerBullet", false},
                 Case{"Player", "EnemyBullet", true}, Case{"EnemyBullet", "EnemyPlane", false},
                 Case{"Collectable", "Player", true}, Case{"Collectable", "Collectable", false},
                 Case{"Default", "EnemyBullet", true}, Case{"UI", "Default", false}}) {
    SCOPED_TRACE(std::string(k.a) + " with " + k.b);
    // The fixture cleans up between tests, not between rounds of a loop, so objects and journal
    // entries of the previous pair must go first.
    World::Reset();
    journal.clear();
    Make<CircleCollider2D>("A", {0, 0, 0})->Object()->layer = Layers::Index(k.a);
    Make<CircleCollider2D>("B", {0.1f, 0, 0})->Object()->layer = Layers::Index(k.b);
    Steps(1);
    EXPECT_EQ(Count("A.enter:B"), k.touch ? 1 : 0);
    EXPECT_EQ(Physics2D::ContactCount(), k.touch ? 1u : 0u);
  }
}

// A content folder of its own per test.
class LayerContentTest : public PhysicsTest {
 protected:
  // The base class goes first because it sets up the real content; the tests switch to their own
  // folder later. TriggerLog is registered by name so that a template can ask for it as a
  // component type.
  void SetUp() override {
    PhysicsTest::SetUp();
    ComponentTypes::Register<TriggerLog>("TriggerLog");
    dir = fs::temp_directory_path() / ("zorvik-physics-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir / "templates");
    Write("build.json", R"({"scenes": ["Main"]})");
  }
  // The root moves back to the real content before the folder is deleted, so it is not left
  // pointing at a removed folder.
  void TearDown() override {
    Content::SetRoot(ZORVIK_CONTENT_DIR);
    fs::remove_all(dir);
    PhysicsTest::TearDown();
  }
  // The temporary stream closes at the end of the statement, so the file is complete before
  // anything reads it. It does not create folders: "templates" must exist already.
  void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
  fs::path dir;
};

// The offset lifts the polygon's lowest point from -1 to 0, level with the ship's position. Moving
// 0.2 per step from 0.5, the ship is still 0.1 above the wall after two steps and crosses it on
// the third. Only the wall carries a TriggerLog, hence the single entry.
TEST_F(LayerContentTest, ContentSetsTheCollidersBodiesAndTable) {
  Write("layers.json", R"({"layers": ["Default", "Wall", "Ship"], "collisions": {"Wall": ["Ship"]}})");
  Write("templates/Wall.json", R"({"name": "Wall", "layer": "Wall", "components": [
      {"type": "TriggerLog"}, {"type": "EdgeCollider2D", "points": [[-2, 0], [2, 0]]}]})");
  Write("templates/Ship.json", R"({"name": "Ship", "layer": "Ship", "components": [
      {"type": "PolygonCollider2D", "points": [[0, -1], [1, 1], [-1, 1]], "offset": [0, 1]},
      {"type": "Rigidbody2D", "velocity": [0, -10]}]})");
  Write("templates/Rock.json", R"({"name": "Rock", "components": [
      {"type": "CircleCollider2D", "radius": 0.5}, {"type": "BoxCollider2D", "size": [3, 3], "enabled": false}]})");
  Content::SetRoot(dir.string());
  World::Instantiate("Wall", {0, 0, 0}, {});
  World::Instantiate("Rock", {0, 0, 0}, {});    // on the wall, but "Default" is in no pair
  World::Instantiate("Ship", {0, 0.5f, 0}, {});  // its outline starts 0.5 above the wall
  Steps(2);
  EXPECT_TRUE(journal.empty());
  Steps(1);  // 0.6 down: it reaches the wall
  EXPECT_EQ(journal, (std::vector<std::string>{"Wall.enter:Ship"}));
}

// The message must give the file, the place as a path into the JSON with list entries counted from
// 0, and the problem. Without an exception the message stays empty and both searches fail.
TEST_F(LayerContentTest, ABadTableNamesTheFileAndTheField) {
  struct Case {
    const char* collisions;
    const char* pointer;
    const char* problem;
  };
  for (Case k : {Case{R"({"Ship": ["Nope"]})", "/collisions/Ship/0", "unknown layer \"Nope\""},
                 Case{R"({"Nope": []})", "/collisions/Nope", "unknown layer \"Nope\""},
                 Case{R"({"Ship": "Wall"})", "/collisions/Ship", "expected a list of layer names"},
                 Case{R"({"Ship": [3]})", "/collisions/Ship/0", "expected a layer name"},
                 Case{R"({"Ship": [1e400]})", "/collisions/Ship/0", "the number 1e400 is too large"},
                 Case{R"(["Ship", "Wall"])", "/collisions", "expected an object"}}) {
    SCOPED_TRACE(k.collisions);
    Write("layers.json", std::string(R"({"layers": ["Default", "Wall", "Ship"], "collisions": )") + k.collisions + "}");
    std::string message;
    try {
      Content::SetRoot(dir.string());
    } catch (const ContentError& e) {
      message = e.what();
    }
    EXPECT_NE(message.find((dir / "layers.json").string() + " at " + k.pointer + ":"), std::string::npos) << message;
    EXPECT_NE(message.find(k.problem), std::string::npos) << message;
  }
}

// Neither object moves, so the layer alone starts and ends the contact, each time at the next
// physics step. B logs the same events under its own name, which is why only A's entries are
// compared.
TEST_F(LayerTableTest, AnObjectMovedToAnotherLayerTouchesAsThatLayer) {
  int bullets = Layers::Index("PlayerBullet");
  Make<CircleCollider2D>("A", {0, 0, 0})->Object()->layer = bullets;
  SceneObject* b = Make<CircleCollider2D>("B", {0.1f, 0, 0})->Object();
  b->layer = bullets;
  Steps(1);
  EXPECT_TRUE(journal.empty());
  b->layer = Layers::Index("EnemyPlane");
  Steps(1);
  b->layer = bullets;
  Steps(1);
  EXPECT_EQ(EntriesOf("A"), (std::vector<std::string>{"A.enter:B", "A.exit:B"}));
}
