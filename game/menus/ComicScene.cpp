/*
 * Remembers the name of the object under the pointer at press and at release, and acts only when
 * the two agree. A tap on "Main Camera" shows the skip text; a tap on "SkipText" starts
 * OpenMainScene, which stops the music, plays the fade and then loads the menu.
 */
#include "game/menus/ComicScene.h"

#include "engine/ComponentTypes.h"

#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/animation/Animation.h"
#include "engine/camera/BoxCollider.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Picking.h"
#include "engine/input/Input.h"
#include "game/audio_text/SoundManager.h"
#include "game/audio_text/SoundManager_ComicScene.h"

using namespace engine;

namespace {
void SetColliderEnabled(SceneObject* o, bool on) {
  if (auto* box = o ? o->GetComponent<BoxCollider>() : nullptr) box->SetEnabled(on);
}
}  // namespace

void ComicScene::Describe(ClassBuilder<ComicScene>& c) {
  c.Field("clickedItem", &ComicScene::clickedItem);
  c.Field("releasedItem", &ComicScene::releasedItem);
  c.Op("OpenMainScene", &ComicScene::OpenMainScene);
}

void ComicScene::OnCreate() { SoundManager::soundOn = 1; }

void ComicScene::Update() {
  bool released = false;
  if (Input::PointerDown()) clickedItem = RaycastFunction(Input::PointerPosition());
  if (Input::PointerUp()) {
    releasedItem = RaycastFunction(Input::PointerPosition());
    released = true;
  }
  // A ray that hits nothing gives an empty name, so two misses pass this test but match neither
  // branch below.
  if (!released || clickedItem != releasedItem) return;
  if (clickedItem == "Main Camera") {
    SetColliderEnabled(Object(), false);
    if (SceneObject* skip = Object()->FindChild("SkipText")) skip->SetActive(true);
  } else if (clickedItem == "SkipText") {
    StartSequence("OpenMainScene", OpenMainScene());
  }
}

Task ComicScene::OpenMainScene() {
  if (auto* comic = SoundManager_ComicScene::Instance()) comic->Stop_ComicMusic();
  // Done before the wait: with the collider left on, another tap during the fade could start the
  // sequence again.
  SetColliderEnabled(Object()->FindChild("SkipText"), false);
  if (SceneObject* black = Object()->FindChild("BlackBackground"))
    if (auto* a = black->GetComponent<Animation>()) a->Play();
  // The wait is the same whether or not there was an animation to play.
  co_await WaitSeconds(kFadeSeconds);
  Scenes::Load("MainScene");
}

std::string ComicScene::RaycastFunction(Vector3 screenPosition) const {
  Camera* camera = Camera::Main();
  if (!camera) return "";
  SceneObject* hit = Picking::ObjectAt(*camera, screenPosition, kRayLength);
  return hit ? hit->name : "";
}
