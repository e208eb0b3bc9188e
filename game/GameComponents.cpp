/*
 * Ties the component classes of the game to the strings that content uses for them, and hands over
 * the reset functions of some classes that keep static state. One function does all of it: the
 * engine's own types go in first, then the game's, with the tutorial's brought in by a call to a
 * function of their own. The results go into two shared places, ComponentTypes for the names and
 * AppStatics for the resets, and nothing is returned. It has to run before any content that names
 * these classes is loaded.
 */
#include "game/GameComponents.h"

#include "engine/AppStatics.h"
#include "engine/ComponentTypes.h"
#include "engine/EngineComponents.h"
#include "game/audio_text/LanguageManager.h"
#include "game/audio_text/SoundManager.h"
#include "game/audio_text/SoundManager_ComicScene.h"
#include "game/bosses/Boss.h"
#include "game/bosses/BossInterfaceArrivalAnimEvent.h"
#include "game/bosses/BossPlane.h"
#include "game/bosses/BossReady.h"
#include "game/bosses/BossShip.h"
#include "game/bosses/BossTank.h"
#include "game/bosses/BossStars.h"
#include "game/bosses/DialogBoss.h"
#include "game/bosses/DialogRiziv.h"
#include "game/bosses/StartBossDialogAnimEvent.h"
#include "game/bosses/SmallWingTurret.h"
#include "game/bosses/WingTurret.h"
#include "game/bosses/TailGun.h"
#include "game/bosses/WingLaserGun.h"
#include "game/bosses/SmallWingTurretBullet.h"
#include "game/bosses/FireLaserEvent.h"
#include "game/bosses/MainGun.h"
#include "game/bosses/MainGunFireEvent.h"
#include "game/bosses/BottomTurret.h"
#include "game/bosses/MiddleTurret.h"
#include "game/bosses/TopTurret.h"
#include "game/bosses/BottomTurretTank.h"
#include "game/bosses/MiddleTurretTank.h"
#include "game/bosses/TopTurretTank.h"
#include "game/bosses/BottomLaserGun.h"
#include "game/bosses/MiddleLaserGun.h"
#include "game/bosses/LaserGunTank.h"
#include "game/bosses/CannonTank.h"
#include "game/bosses/ShipTurretBullet.h"
#include "game/bosses/ShipMainGun.h"
#include "game/bosses/TankMainGun.h"
#include "game/bosses/StartRizivDialogAnimEvent.h"
#include "game/bosses/SummonBossAnimEvent.h"
#include "game/level/AnimatedTexture.h"
#include "game/level/Enemy.h"
#include "game/level/EnemyBullet.h"
#include "game/level/EnemyDamage.h"
#include "game/level/EnemyDeleteEvent.h"
#include "game/level/EnemyInstance.h"
#include "game/level/EnemySpawn.h"
#include "game/level/EnemyTriggerEvent.h"
#include "game/level/GroundEnemiesActivation.h"
#include "game/level/FireEvent.h"
#include "game/level/FireBallPosition.h"
#include "game/level/TeslaEnemy.h"
#include "game/level/TeslaEnemy1.h"
#include "game/level/AirLavirint.h"
#include "game/level/ParticleFollow.h"
#include "game/level/ParticleFollowPublicTarget.h"
#include "game/level/AnimEvents.h"
#include "game/level/DestroyObject.h"
#include "game/level/Homming.h"
#include "game/level/Missile.h"
#include "game/level/OP.h"
#include "game/level/TargetPlane.h"
#include "game/level/LevelGenerator.h"
#include "game/level/LongBullets.h"
#include "game/level/MoveBg.h"
#include "game/level/OffsetTexture.h"
#include "game/level/SetEnemyWave.h"
#include "game/menus/AdCard.h"
#include "game/menus/Menu.h"
#include "game/menus/MenuManager.h"
#include "game/menus/ComicScene.h"
#include "game/menus/LogoGlow.h"
#include "game/menus/PlaneControlSettings.h"
#include "game/menus/PlayButton.h"
#include "game/menus/StartSceneFromCheckpoint.h"
#include "game/menus/DailyRewards.h"
#include "game/menus/FreeCoins.h"
#include "game/menus/NotificationManager.h"
#include "game/menus/Rate.h"
#include "game/menus/ScrollShop.h"
#include "game/menus/Shop.h"
#include "game/menus/ShopNotificationClass.h"
#include "game/menus/SplashScene.h"
#include "game/menus/TitleGUI.h"
#include "game/tutorial/TutorialComponents.h"
#include "game/player/Blades.h"
#include "game/player/Bomb.h"
#include "game/player/Bullet.h"
#include "game/player/DrawCurve.h"
#include "game/player/GameManager.h"
#include "game/player/GlobalVariables.h"
#include "game/player/Interface.h"
#include "game/player/Laser2D.h"
#include "game/player/LightningBolt.h"
#include "game/player/MainGunDamage.h"
#include "game/player/PlaneManager.h"
#include "game/player/PopUpHandler.h"
#include "game/player/SideBullet.h"
#include "game/player/SideGunDamage.h"
#include "game/player/StarDestroyer.h"
#include "game/player/StarIdle.h"
#include "game/player/WingGunDamage.h"
#include "game/player/Zorvik.h"
#include "game/sample/SampleMover.h"
#include "game/sample/SampleSpawner.h"

using engine::ComponentTypes;

// A new component needs two edits in this file: its header among the includes and a Register line
// here. Taking the address of a ResetStatics needs the full class too, so those headers cannot be
// replaced by forward declarations.
void RegisterGameComponents() {
  // The engine's types are in place before the first game class is added, so keep this call at the
  // top.
  engine::RegisterEngineComponents();
  // The type and the string are separate: the compiler checks the first, but nothing here compares
  // it with the second. Register<SampleSpawner>("SampleSpawer") would compile and file the class
  // under the misspelt name. When a class is renamed in C++, its string has to stay as existing
  // content spells it, or that content must change with it.
  ComponentTypes::Register<SampleSpawner>("SampleSpawner");
  ComponentTypes::Register<SampleMover>("SampleMover");
  // The two sound managers are separate classes with separate names, so content picks between them
  // by the string it gives.
  ComponentTypes::Register<SoundManager>("SoundManager");
  ComponentTypes::Register<SoundManager_ComicScene>("SoundManager_ComicScene");
  ComponentTypes::Register<LanguageManager>("LanguageManager");
  ComponentTypes::Register<Zorvik>("Zorvik");
  ComponentTypes::Register<PlaneManager>("PlaneManager");
  ComponentTypes::Register<GameManager>("GameManager");
  ComponentTypes::Register<Interface>("Interface");
  ComponentTypes::Register<GlobalVariables>("GlobalVariables");
  ComponentTypes::Register<Bullet>("Bullet");
  ComponentTypes::Register<SideBullet>("SideBullet");
  ComponentTypes::Register<MainGunDamage>("MainGunDamage");
  ComponentTypes::Register<WingGunDamage>("WingGunDamage");
  ComponentTypes::Register<SideGunDamage>("SideGunDamage");
  ComponentTypes::Register<PopUpHandler>("PopUpHandler");
  ComponentTypes::Register<StarDestroyer>("StarDestroyer");
  ComponentTypes::Register<StarIdle>("StarIdle");
  ComponentTypes::Register<Enemy>("Enemy");
  ComponentTypes::Register<EnemyDamage>("EnemyDamage");
  ComponentTypes::Register<EnemyTriggerEvent>("EnemyTriggerEvent");
  ComponentTypes::Register<EnemyBullet>("EnemyBullet");
  ComponentTypes::Register<SetEnemyWave>("SetEnemyWave");
  ComponentTypes::Register<EnemySpawn>("EnemySpawn");
  ComponentTypes::Register<LongBullets>("LongBullets");
  ComponentTypes::Register<GroundEnemiesActivation>("GroundEnemiesActivation");
  ComponentTypes::Register<EnemyInstance>("EnemyInstance");
  ComponentTypes::Register<EnemyDeleteEvent>("EnemyDeleteEvent");
  ComponentTypes::Register<Homming>("Homming");
  ComponentTypes::Register<TargetPlane>("TargetPlane");
  ComponentTypes::Register<Missile>("Missile");
  ComponentTypes::Register<OP>("OP");
  ComponentTypes::Register<FireEvent>("FireEvent");
  ComponentTypes::Register<FireBallPosition>("FireBallPosition");
  ComponentTypes::Register<TeslaEnemy>("TeslaEnemy");
  // This name differs from the one above by a single character, in the type as well as in the
  // string. Swapping the two strings would still compile and would give content the wrong class
  // for both names.
  ComponentTypes::Register<TeslaEnemy1>("TeslaEnemy1");
  ComponentTypes::Register<AirLavirint>("AirLavirint");
  ComponentTypes::Register<ParticleFollow>("ParticleFollow");
  ComponentTypes::Register<ParticleFollowPublicTarget>("ParticleFollowPublicTarget");
  ComponentTypes::Register<AnimEvents>("AnimEvents");
  ComponentTypes::Register<DestroyObject>("DestroyObject");
  ComponentTypes::Register<LevelGenerator>("LevelGenerator");
  ComponentTypes::Register<MoveBg>("MoveBg");
  ComponentTypes::Register<OffsetTexture>("OffsetTexture");
  ComponentTypes::Register<AnimatedTexture>("AnimatedTexture");
  ComponentTypes::Register<BossPlane>("BossPlane");
  ComponentTypes::Register<BossShip>("BossShip");
  ComponentTypes::Register<BossTank>("BossTank");
  ComponentTypes::Register<SummonBossAnimEvent>("SummonBossAnimEvent");
  ComponentTypes::Register<BossStars>("BossStars");
  ComponentTypes::Register<BossInterfaceArrivalAnimEvent>("BossInterfaceArrivalAnimEvent");
  ComponentTypes::Register<BossReady>("BossReady");
  // Boss gets a name of its own beside BossPlane, BossShip and BossTank; a line for one of them
  // does not cover the others.
  ComponentTypes::Register<Boss>("Boss");
  ComponentTypes::Register<DialogBoss>("DialogBoss");
  ComponentTypes::Register<DialogRiziv>("DialogRiziv");
  // The two dialog events, this one and the Riziv one below, are told apart only by their full
  // names, so keep type and string paired when copying a line.
  ComponentTypes::Register<StartBossDialogAnimEvent>("StartBossDialogAnimEvent");
  ComponentTypes::Register<StartRizivDialogAnimEvent>("StartRizivDialogAnimEvent");
  ComponentTypes::Register<SmallWingTurret>("SmallWingTurret");
  ComponentTypes::Register<WingTurret>("WingTurret");
  ComponentTypes::Register<TailGun>("TailGun");
  ComponentTypes::Register<WingLaserGun>("WingLaserGun");
  ComponentTypes::Register<SmallWingTurretBullet>("SmallWingTurretBullet");
  ComponentTypes::Register<FireLaserEvent>("FireLaserEvent");
  ComponentTypes::Register<MainGun>("MainGun");
  ComponentTypes::Register<MainGunFireEvent>("MainGunFireEvent");
  ComponentTypes::Register<BottomTurret>("BottomTurret");
  ComponentTypes::Register<MiddleTurret>("MiddleTurret");
  ComponentTypes::Register<TopTurret>("TopTurret");
  // The classes ending in Tank are types of their own with their own headers, not a setting of
  // BottomTurret, MiddleTurret and TopTurret. A change to one of those three registrations
  // therefore leaves its Tank counterpart as it was.
  ComponentTypes::Register<BottomTurretTank>("BottomTurretTank");
  ComponentTypes::Register<MiddleTurretTank>("MiddleTurretTank");
  ComponentTypes::Register<TopTurretTank>("TopTurretTank");
  ComponentTypes::Register<BottomLaserGun>("BottomLaserGun");
  ComponentTypes::Register<MiddleLaserGun>("MiddleLaserGun");
  ComponentTypes::Register<LaserGunTank>("LaserGunTank");
  ComponentTypes::Register<CannonTank>("CannonTank");
  ComponentTypes::Register<ShipTurretBullet>("ShipTurretBullet");
  ComponentTypes::Register<ShipMainGun>("ShipMainGun");
  ComponentTypes::Register<TankMainGun>("TankMainGun");
  // Static members live as long as the program and are not renewed when objects are destroyed and
  // made again, so classes that rely on them hand over a function that puts the starting values
  // back. Only the address is passed here; when the function is called is up to AppStatics.
  engine::AppStatics::Add(&DialogRiziv::ResetStatics);
  engine::AppStatics::Add(&SmallWingTurretBullet::ResetStatics);
  engine::AppStatics::Add(&ShipTurretBullet::ResetStatics);
  engine::AppStatics::Add(&DialogBoss::ResetStatics);
  ComponentTypes::Register<MenuManager>("MenuManager");
  ComponentTypes::Register<Menu>("Menu");
  ComponentTypes::Register<TitleGUI>("TitleGUI");
  ComponentTypes::Register<SplashScene>("SplashScene");
  ComponentTypes::Register<ComicScene>("ComicScene");
  ComponentTypes::Register<PlaneControlSettings>("PlaneControlSettings");
  ComponentTypes::Register<LogoGlow>("LogoGlow");
  ComponentTypes::Register<Shop>("Shop");
  ComponentTypes::Register<PlayButton>("PlayButton");
  // This reset stands directly after its class, unlike the four boss resets above, which are
  // gathered after their group. Registering the name and adding the reset are two separate calls,
  // so removing a class means removing both.
  engine::AppStatics::Add(&PlayButton::ResetStatics);
  ComponentTypes::Register<StartSceneFromCheckpoint>("StartSceneFromCheckpoint");
  ComponentTypes::Register<DailyRewards>("DailyRewards");
  engine::AppStatics::Add(&DailyRewards::ResetStatics);
  ComponentTypes::Register<ScrollShop>("ScrollShop");
  ComponentTypes::Register<FreeCoins>("FreeCoins");
  ComponentTypes::Register<Rate>("Rate");
  ComponentTypes::Register<NotificationManager>("NotificationManager");
  // ShopNotificationClass gets a reset but no Register line, so this function gives content no
  // name for it. Its static state still takes part in the resets like that of the components.
  engine::AppStatics::Add(&ShopNotificationClass::ResetStatics);
  // The tutorial's classes are named inside this function, not in the list here, so a new tutorial
  // component belongs there. Dropping the call would take the whole group out of this registration
  // at once.
  RegisterTutorialComponents();
  // The remaining classes come after the tutorial's. The position of a line says nothing about its
  // folder: AdCard comes from the menus, while the ones below it come from the player folder.
  ComponentTypes::Register<AdCard>("AdCard");
  ComponentTypes::Register<Blades>("Blades");
  ComponentTypes::Register<Bomb>("Bomb");
  ComponentTypes::Register<Laser2D>("Laser2D");
  ComponentTypes::Register<LightningBolt>("LightningBolt");
  ComponentTypes::Register<DrawCurve>("DrawCurve");
}
