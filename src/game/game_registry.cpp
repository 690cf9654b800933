#include "game/game_registry.h"

#include "demo/demo_spawner.h"
#include "level/GameManager.h"
#include "level/MyScriptableObjectClass.h"
#include "level/SoundControl.h"
#include "level/hud/Health.h"
#include "level/hud/InGameUI.h"
#include "level/hud/LevelComplete.h"
#include "level/hud/LossReason.h"
#include "level/hud/Money.h"
#include "level/hud/NextHeart.h"
#include "level/hud/PauseKey.h"
#include "level/hud/SellMoney.h"
#include "level/hud/ShotButtonState.h"
#include "level/hud/StarsForLeveling.h"
#include "level/hud/UpdateLevelButton.h"
#include "progress/menus/ComingSoon.h"
#include "progress/menus/FirstOpen.h"
#include "progress/menus/MenuPlay.h"
#include "projectiles/Arrow2.h"
#include "projectiles/ArrowScript.h"
#include "projectiles/ArrowShoot.h"
#include "projectiles/BadMan.h"
#include "projectiles/BlockArrow.h"
#include "projectiles/BorderScript.h"
#include "projectiles/Extraarrows.h"
#include "projectiles/KNIFE.h"
#include "projectiles/balloons/Baloon.h"
#include "projectiles/balloons/Baloon2.h"
#include "projectiles/balloons/MovingBaloon.h"
#include "projectiles/explosives/BombScript.h"
#include "projectiles/explosives/RotateBombTImer.h"
#include "projectiles/explosives/TNTScript.h"
#include "shooting/BowDraw.h"
#include "shooting/DeleteLineObject.h"
#include "shooting/LineBatton.h"
#include "shooting/PlayerController.h"
#include "shooting/TouchLine.h"
#include "world/EnemyScript.h"
#include "world/RagdollBody.h"
#include "world/mechanisms/Door.h"
#include "world/mechanisms/InPortal.h"
#include "world/mechanisms/OutPortal.h"
#include "world/mechanisms/SpikeBall.h"
#include "world/mechanisms/TurnOnPortal.h"
#include "world/mechanisms/buttonScript.h"
#include "world/movers/Movement.h"
#include "world/movers/ParticleEffect.h"
#include "world/movers/RopeScript.h"
#include "world/movers/TextureMover.h"
#include "world/movers/TrignometricMovement.h"
#include "world/movers/TrignometricRotation.h"
#include "world/movers/WayMovement.h"
#include "world/movers/WayPoints.h"
#include "world/movers/tanmove.h"

void registerGameBehaviours(rb::ComponentTypes& types, rb::AssetTypes& assets) {
    assets.add<MyScriptableObjectClass>("MyScriptableObjectClass");
    // Level play.
    types.add<GameManager>("GameManager");
    types.add<SoundControl>("SoundControl");
    types.add<InGameUI>("InGameUI");
    types.add<LevelComplete>("LevelComplete");
    types.add<StarsForLeveling>("StarsForLeveling");
    types.add<UpdateLevelButton>("UpdateLevelButton");
    types.add<SellMoney>("SellMoney", [](rb::Fields& f) { f("_isBay", SellMoney::_isBay); });
    types.add<Money>("Money");
    types.add<Health>("Health");
    // What the HUD shows beyond its rules: reasons, states, the back key.
    types.add<NextHeart>("NextHeart");
    types.add<PauseKey>("PauseKey");
    types.add<LossReason>("LossReason");
    types.add<ShotButtonState>("ShotButtonState");
    // Progress and menus.
    types.add<FirstOpen>("FirstOpen");
    types.add<MenuPlay>("MenuPlay");
    // Aiming and shooting.
    types.add<TouchLine>("TouchLine");
    types.add<BowDraw>("BowDraw");
    types.add<ComingSoon>("ComingSoon");
    types.add<PlayerController>("PlayerController",
                                [](rb::Fields& f) { f("isEnd", PlayerController::isEnd); });
    types.add<LineBatton>("LineBatton");
    types.add<DeleteLineObject>("DeleteLineObject");
    // Projectiles.
    types.add<ArrowScript>("ArrowScript");
    types.add<Arrow2>("Arrow2");
    types.add<ArrowShoot>("ArrowShoot");
    types.add<Extraarrows>("Extraarrows");
    types.add<BorderScript>("BorderScript");
    types.add<BlockArrow>("BlockArrow");
    types.add<BadMan>("BadMan");
    types.add<BombScript>("BombScript");
    types.add<TNTScript>("TNTScript");
    types.add<RotateBombTImer>("RotateBombTImer");
    types.add<Baloon2>("Baloon2");
    types.add<Baloon>("Baloon");
    types.add<MovingBaloon>("MovingBaloon");
    types.add<KNIFE>("KNIFE");
    // Level world.
    types.add<EnemyScript>("EnemyScript");
    types.add<RagdollBody>("RagdollBody");
    types.add<Door>("Door");
    types.add<buttonScript>("buttonScript");
    types.add<SpikeBall>("SpikeBall");
    types.add<InPortal>("InPortal");
    types.add<OutPortal>("OutPortal");
    types.add<TurnOnPortal>("TurnOnPortal");
    types.add<Movement>("Movement");
    types.add<TrignometricMovement>("TrignometricMovement");
    types.add<TrignometricRotation>("TrignometricRotation");
    types.add<tanmove>("tanmove");
    types.add<WayPoints>("WayPoints", [](rb::Fields& f) { f("points", WayPoints::points); });
    types.add<WayMovement>("WayMovement");
    types.add<TextureMover>("TextureMover");
    types.add<RopeScript>("RopeScript");
    types.add<ParticleEffect>("ParticleEffect");
    // The engine demo scene.
    types.add<rb::DemoSpawner>("DemoSpawner");
}
