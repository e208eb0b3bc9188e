#include "game/player/PopUpHandler.h"

#include "engine/Inspector.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/menus/Menu.h"
#include "game/menus/MenuManager.h"
#include "game/player/PlaneManager.h"
#include "game/player/Zorvik.h"

using namespace engine;

void PopUpHandler::Describe(ClassBuilder<PopUpHandler>& c) {
  c.Field("pauseMenu", &PopUpHandler::pauseMenu);
  c.Field("slowTimeMenu", &PopUpHandler::slowTimeMenu);
  c.Field("gameOverMenu", &PopUpHandler::gameOverMenu);
  c.Field("keepPlayingMenu", &PopUpHandler::keepPlayingMenu);
  c.Field("resume", &PopUpHandler::resume);
  c.Field("menuMngr", &PopUpHandler::menuMngr);
  c.Field("bossDestroyed", &PopUpHandler::bossDestroyed);
  c.Field("progressQuit", &PopUpHandler::progressQuit);
  c.Op("ShowMenu", &PopUpHandler::ShowMenu);
  c.Op("ShowPauseScreen", &PopUpHandler::ShowPauseScreen);
  c.Op("ShowSlowTimeScreen", &PopUpHandler::ShowSlowTimeScreen);
  c.Op("ShowGameOverScreen", &PopUpHandler::ShowGameOverScreen);
  c.Op("CloseConfirmationMessagePopup", &PopUpHandler::CloseConfirmationMessagePopup);
  c.Op("CloseNoVideoAvailablePopUp", &PopUpHandler::CloseNoVideoAvailablePopUp);
  c.Op("LoadMainScene", &PopUpHandler::LoadMainScene);
  c.Op("LoadMain", &PopUpHandler::LoadMain);
  c.Op("Resume", &PopUpHandler::Resume);
  c.Op("ResumeGameFromPause", &PopUpHandler::ResumeGameFromPause);
  c.Op("ResumeFromPause", &PopUpHandler::ResumeFromPause);
  c.Op("SpeedUpDialog", &PopUpHandler::SpeedUpDialog);
  c.Op("NormalDialog", &PopUpHandler::NormalDialog);
  Inspector::AddStatics("PopUpHandler", [] {
    return nlohmann::json{{"popupType", popupType}, {"gameStarted", gameStarted}};
  });
}

void PopUpHandler::ResetStatics() {
  gameStarted = false;
  popupType = 5;
}

void PopUpHandler::Start() {
  if (!menuMngr)
    if (SceneObject* canvas = World::Find("Canvas")) menuMngr = canvas->GetComponent<MenuManager>();
}

void PopUpHandler::Show(const Ref<Menu>& menu) {
  if (MenuManager* m = menuMngr.get())
    if (Menu* screen = menu.get()) m->ShowMenu(screen);
}

void PopUpHandler::ShowMenu() {
  Show(resume);
  popupType = 0;
}

void PopUpHandler::ShowPauseScreen() {
  if (PlaneManager* pm = PlaneManager::Instance()) pm->menuIsActive = true;
  Show(pauseMenu);
  popupType = 2;
  Time::timeScale = 0;
}

void PopUpHandler::ShowSlowTimeScreen() {
  if (Zorvik::health < 1) {
    ShowGameOverScreen();
    return;
  }
  Show(slowTimeMenu);
}

void PopUpHandler::ShowGameOverScreen() {
  Time::timeScale = 1;
  Show(gameOverMenu);
  popupType = 4;
}

void PopUpHandler::CloseConfirmationMessagePopup() { popupType = 2; }

void PopUpHandler::CloseNoVideoAvailablePopUp() { popupType = 3; }

void PopUpHandler::LoadMainScene() {
  Time::timeScale = 1;
  StartSequence("LoadMain");
}

Task PopUpHandler::LoadMain() {
  Time::timeScale = 1;
  co_await WaitSeconds(2);
  Scenes::Load("MainScene");
  popupType = 5;
}

Task PopUpHandler::Resume() {
  if (PlaneManager* pm = PlaneManager::Instance()) pm->menuIsActive = false;
  if (gameStarted) co_return;
  gameStarted = true;
  Show(resume);
  co_await WaitSeconds(0.5f);
  popupType = 0;
}

void PopUpHandler::ResumeGameFromPause() {
  StartSequence("ResumeFromPause");
  Time::timeScale = 0.1f;
  popupType = 1;
}

Task PopUpHandler::ResumeFromPause() {
  Show(slowTimeMenu);
  co_await NextFrame();
}

void PopUpHandler::SpeedUpDialog() {
  if (PlaneManager* pm = PlaneManager::Instance()) pm->gameActive = false;
}

void PopUpHandler::NormalDialog() {
  if (PlaneManager* pm = PlaneManager::Instance()) pm->gameActive = true;
}
