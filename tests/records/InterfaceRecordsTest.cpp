/*
 * Loads interface objects from content records and checks that their fields, click targets and
 * materials arrive as written, and that bad records are refused. Clicks are made by calling
 * Button::Click directly, without pointer or camera, and its result tells whether the button
 * accepted them.
 */
#include "engine/ComponentTypes.h"
#include "engine/Content.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/records/RecordsFixture.h"

using namespace engine;

class InterfaceRecordsTest : public RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    // Instantiate resolves names such as "Records/BuyButton" under this root, so it must be set
    // before a test creates anything.
    Content::SetRoot(std::string(ZORVIK_TEST_DATA) + "/records");
  }
};

TEST_F(InterfaceRecordsTest, AButtonCallsItsOwnCopysOperationsByName) {
  SceneObject* first = World::Instantiate("Records/BuyButton");
  SceneObject* second = World::Instantiate("Records/BuyButton");
  ASSERT_TRUE(second->GetComponent<Button>()->Click());
  auto* root = second->GetComponent<Watcher>();
  auto* label = second->FindChild("Label")->GetComponent<Watcher>();
  EXPECT_EQ(root->clicks, 1);
  // The argument 3 comes from the record, which shows that the operation taking a number was
  // called with it.
  EXPECT_EQ(root->lastArg, 3);
  EXPECT_EQ(label->clicks, 1);
  EXPECT_EQ(first->GetComponent<Watcher>()->clicks, 0);  // the copy's targets point into the copy

  SceneObject* group = World::CreateObject("CheckpointHolder");
  second->SetParent(group);
  CanvasGroup* fade = group->AddComponent<CanvasGroup>();
  // A group above the button blocks it even though the button's own flag is still on. Further down
  // the flags are swapped: the group allows clicks and the button refuses, so either one is enough
  // to block.
  fade->interactable = false;
  fade->alpha = 0.5f;
  EXPECT_FALSE(second->GetComponent<Button>()->Click());
  EXPECT_EQ(root->clicks, 1);
  EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(*second->FindChild("Label")), 0.5f);
  fade->interactable = true;
  second->GetComponent<Button>()->interactable = false;
  EXPECT_FALSE(second->GetComponent<Button>()->Click());
}

TEST_F(InterfaceRecordsTest, ContentFillsTheRecords) {
  SceneObject* b = World::Instantiate("Records/BuyButton");
  auto* image = b->GetComponent<Image>();
  EXPECT_EQ(image->sprite, "GreenButton");
  EXPECT_EQ(image->fill, Image::Fill::Horizontal);
  // The setter clamps: 1.7 is stored as exactly 1.
  image->SetFillAmount(1.7f);
  EXPECT_EQ(image->fillAmount, 1.0f);
  EXPECT_EQ(b->FindChild("Label")->GetComponent<Text>()->alignment, Text::Alignment::MiddleCenter);
  auto* bolt = b->FindChild("Bolt")->GetComponent<LineRenderer>();
  EXPECT_EQ(bolt->PositionCount(), 2);
  EXPECT_EQ(bolt->material.shader, "Particles/Additive");
  EXPECT_EQ(bolt->material.MainTextureOffset(), (Vector2{0, 0.5f}));
  ASSERT_TRUE(bolt->material.HasFloat("_StartSeed"));
  bolt->material.SetFloat("_StartSeed", 417);
  EXPECT_EQ(bolt->material.GetFloat("_StartSeed"), 417);
  // Still one entry, so SetFloat replaced the value from the record and did not add a second.
  EXPECT_EQ(bolt->material.floats.size(), 1u);

  for (const char* bad : {"Records/BadMaterial", "Records/BadClick"}) {
    try {
      World::Instantiate(bad);
      ADD_FAILURE() << bad << " was accepted";
    } catch (const ContentError& e) {
      std::string msg = e.what();
      EXPECT_NE(msg.find(std::string(bad) + ".json"), std::string::npos) << msg;
      // Wrapping one side in std::string compares the text; two plain char pointers would compare
      // addresses. The message must name the faulty field as well as the file.
      EXPECT_NE(msg.find(bad == std::string("Records/BadMaterial") ? "offsets" : "arg"), std::string::npos) << msg;
    }
  }
}
