/*
 * Makes the tutorial's component types known to ComponentTypes by name. The types fall into three
 * groups: classes with behaviour of their own, TutorialTwin wrappers around main-game classes, and
 * empty types whose names must exist though they do nothing. A new tutorial component needs its
 * include here and one line in the group that fits it.
 */
#include "game/tutorial/TutorialComponents.h"

#include "engine/ComponentTypes.h"
#include "game/bosses/SmallWingTurret.h"
#include "game/bosses/SmallWingTurretBullet.h"
#include "game/bosses/TailGun.h"
#include "game/bosses/WingLaserGun.h"
#include "game/bosses/WingTurret.h"
#include "game/level/EnemyBullet.h"
#include "game/level/EnemySpawn.h"
#include "game/player/Bullet.h"
#include "game/player/GameManager.h"
#include "game/player/SideBullet.h"
#include "game/player/StarDestroyer.h"
#include "game/tutorial/TutorialEvents.h"
#include "game/tutorial/TutorialTwin.h"
#include "game/tutorial/Tut_BossPlane.h"
#include "game/tutorial/Tut_BossReady.h"
#include "game/tutorial/Tut_DialogBossAndSensei.h"
#include "game/tutorial/Tut_Enemy.h"
#include "game/tutorial/Tut_Interface.h"
#include "game/tutorial/Tut_LevelGenerator.h"
#include "game/tutorial/Tut_MainGun.h"
#include "game/tutorial/Tut_PlaneManager.h"
#include "game/tutorial/Tut_PopUpHandler.h"
#include "game/tutorial/Tut_SetEnemyWave.h"
#include "game/tutorial/Tut_Zorvik.h"

using engine::ComponentTypes;

void RegisterTutorialComponents() {
  // The string is written by hand and not derived from the class, so renaming a class leaves its
  // registered name as it was, and changing the string changes the name by which the type is
  // known.
  ComponentTypes::Register<TutorialEvents>("TutorialEvents");
  ComponentTypes::Register<Tut_DialogBossAndSensei>("Tut_DialogBossAndSensei");
  ComponentTypes::Register<Tut_PlaneManager>("Tut_PlaneManager");
  ComponentTypes::Register<Tut_Zorvik>("Tut_Zorvik");
  ComponentTypes::Register<Tut_PopUpHandler>("Tut_PopUpHandler");
  ComponentTypes::Register<Tut_Interface>("Tut_Interface");
  ComponentTypes::Register<Tut_LevelGenerator>("Tut_LevelGenerator");
  ComponentTypes::Register<Tut_SetEnemyWave>("Tut_SetEnemyWave");
  ComponentTypes::Register<Tut_Enemy>("Tut_Enemy");
  ComponentTypes::Register<Tut_BossPlane>("Tut_BossPlane");
  ComponentTypes::Register<Tut_BossReady>("Tut_BossReady");
  ComponentTypes::Register<Tut_MainGun>("Tut_MainGun");
  // Copies that behave as their main classes.
  ComponentTypes::Register<TutorialTwin<GameManager>>("Tut_GameManager");
  // Each TutorialTwin instantiation is a C++ type of its own, distinct from the main class it
  // wraps, so the tutorial name gets its own type and the main class is not registered a second
  // time here.
  ComponentTypes::Register<TutorialTwin<Bullet>>("Tut_Bullet");
  ComponentTypes::Register<TutorialTwin<SideBullet>>("Tut_SideBullet");
  ComponentTypes::Register<TutorialTwin<EnemySpawn>>("Tut_EnemySpawn");
  ComponentTypes::Register<TutorialTwin<EnemyBullet>>("Tut_EnemyBullet");
  ComponentTypes::Register<TutorialTwin<StarDestroyer>>("Tut_StarDestroyer");
  ComponentTypes::Register<TutorialTwin<SmallWingTurret>>("Tut_SmallWingTurret");
  ComponentTypes::Register<TutorialTwin<SmallWingTurretBullet>>("Tut_SmallWingTurretBullet");
  ComponentTypes::Register<TutorialTwin<WingTurret>>("Tut_WingTurret");
  ComponentTypes::Register<TutorialTwin<TailGun>>("Tut_TailGun");
  ComponentTypes::Register<TutorialTwin<WingLaserGun>>("Tut_WingLaserGun");
  // Copies that do nothing: the terrain does not move by itself, and the tutorial's projectiles
  // carry the main EnemyDamage.
  struct Tut_MoveBg : TutorialEmpty {};
  // Two separate structs rather than TutorialEmpty registered twice, so that each name has its own
  // type. Being local to this function, they cannot be named by code outside it.
  struct Tut_EnemyDamage : TutorialEmpty {};
  ComponentTypes::Register<Tut_MoveBg>("Tut_MoveBg");
  ComponentTypes::Register<Tut_EnemyDamage>("Tut_EnemyDamage");
}
