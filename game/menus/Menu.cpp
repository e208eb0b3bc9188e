/*
 * Shows and hides one screen of a scene. SetIsOpen is the path for both: it records the state,
 * passes it to whichever of the animator, canvas group and background sprite the object has, and
 * on closing ends by switching the object off. It never switches the object on, so whoever opens a
 * screen activates the object first, as MenuManager::ShowMenu does.
 */
#include "game/menus/Menu.h"

#include "engine/ComponentTypes.h"

#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {
constexpr const char* kIsOpen = "IsOpen";
}

void Menu::Describe(ClassBuilder<Menu>& c) {
  c.Field("openAlpha", &Menu::openAlpha);
  c.Field("hideUnlessOpened", &Menu::hideUnlessOpened);
  c.Field("_animtor", &Menu::_animtor);
  c.Field("_cancvasGroup", &Menu::_cancvasGroup);
  c.Op("ResetObject", &Menu::ResetObject);
  c.Op("LoadScene", &Menu::LoadScene);
  c.Op("LoadSceneAsync", &Menu::LoadSceneAsync);
  c.Op("DisableObject", &Menu::DisableObject);
}

void Menu::OnCreate() {
  TakeComponents();
  if (auto* rect = Object()->GetComponent<RectTransform>()) rect->StretchOverParent();
}

void Menu::Start() {
  // If the manager opened this screen earlier, isOpen_ is set and the screen stays up.
  if (hideUnlessOpened && !isOpen_) SetIsOpen(false);
}

// Also on first use: the manager may open its first screen before this screen's OnCreate ran.
void Menu::TakeComponents() {
  if (!_animtor) _animtor = Object()->GetComponent<Animator>();
  if (!_cancvasGroup) _cancvasGroup = Object()->GetComponent<CanvasGroup>();
}

void Menu::SetIsOpen(bool open) {
  TakeComponents();
  isOpen_ = open;
  // A controller without this parameter is left alone.
  if (Animator* a = _animtor.get(); a && a->controller && a->controller->FindParameter(kIsOpen) >= 0)
    a->SetBool(kIsOpen, open);
  if (CanvasGroup* g = _cancvasGroup.get()) {
    g->alpha = open ? 1.0f : 0.0f;
    g->interactable = open;
  }
  if (auto* sprite = Object()->GetComponent<SpriteRenderer>()) sprite->color.a = open ? openAlpha : 0;
  // Last, once the animator and the alphas have their closed values.
  if (!open) Object()->SetActive(false);
}

// Bypasses SetIsOpen, so isOpen_ and the alphas keep their values.
void Menu::ResetObject() { Object()->SetActive(false); }

void Menu::LoadScene(std::string levelName) { Scenes::Load(levelName); }

void Menu::LoadSceneAsync(std::string levelName) { Scenes::LoadAsync(levelName); }

void Menu::DisableObject(std::string gameObjectName) {
  if (SceneObject* o = World::Find(gameObjectName); o && o->ActiveSelf()) o->SetActive(false);
}
