/*
 * Ties the game's classes to the text names they are registered under, in one function that fills
 * two registries handed in by the caller. The single asset type goes to one and the behaviours go
 * to the other. Some entries bring a small extra function that hands a static member of the class
 * to rb::Fields under a name of its own. The groups follow what a class is used for, which is not
 * always the folder its header lies in.
 */
#include "game/game_registry.h"

#include "ads/BannerADS.h"
#include "ads/FourStarsADS.h"
#include "ads/IntersitADSLevel.h"
#include "ads/Interstitial.h"
#include "ads/RewardedADS.h"
#include "demo/demo_spawner.h"
#include "infinite/EndlessRun.h"
#include "level/GameManager.h"
#include "level/MusicPlayer.h"
#include "level/MyScriptableObjectClass.h"
#include "level/SoundControl.h"
#include "level/hud/Health.h"
#include "level/hud/InGameUI.h"
#include "level/hud/KillShake.h"
#include "level/hud/LevelComplete.h"
#include "level/hud/LossReason.h"
#include "level/hud/Money.h"
#include "level/hud/MusicToggle.h"
#include "level/hud/NextHeart.h"
#include "level/hud/PauseKey.h"
#include "level/hud/SellMoney.h"
#include "level/hud/ShotButtonState.h"
#include "level/hud/StarsForLeveling.h"
#include "level/hud/UpdateLevelButton.h"
#include "level/hud/WinSounds.h"
#include "progress/acts/ActStars.h"
#include "progress/acts/BlockSwitchAct.h"
#include "progress/acts/DiactiveLeveling.h"
#include "progress/acts/GlobalStars.h"
#include "progress/acts/LevelingActive.h"
#include "progress/acts/LevelingActs.h"
#include "progress/acts/StarsSlider.h"
#include "progress/acts/SwitchAct.h"
#include "progress/acts/SwitchActButton.h"
#include "progress/menus/ComingSoon.h"
#include "progress/menus/FirstOpen.h"
#include "progress/menus/Loading.h"
#include "progress/menus/MainMenu.h"
#include "progress/rewards/AddGift.h"
#include "progress/rewards/MainMenuStars.h"
#include "progress/selection/ComingSoonLevel.h"
#include "progress/selection/LevelScelection.h"
#include "progress/selection/LevelUnlock.h"
#include "progress/selection/MetaLevelst.h"
#include "progress/widgets/AdaptiveBackgraund.h"
#include "progress/widgets/CloseThisWIndow.h"
#include "progress/widgets/CloseThisWindow.h"
#include "progress/widgets/Intro31.h"
#include "progress/widgets/QuizWindow.h"
#include "progress/widgets/Stats.h"
#include "projectiles/Arrow2.h"
#include "projectiles/ArrowScript.h"
#include "projectiles/ArrowShoot.h"
#include "projectiles/BadMan.h"
#include "projectiles/BlockArrow.h"
#include "projectiles/BorderScript.h"
#include "projectiles/Extraarrows.h"
#include "projectiles/ImpactSound.h"
#include "projectiles/KNIFE.h"
#include "projectiles/balloons/Baloon.h"
#include "projectiles/balloons/Baloon2.h"
#include "projectiles/balloons/MovingBaloon.h"
#include "projectiles/explosives/BombScript.h"
#include "projectiles/explosives/RotateBombTImer.h"
#include "projectiles/explosives/TNTScript.h"
#include "services/PushNotification.h"
#include "services/ShareAndRate.h"
#include "services/takeScreenShot.h"
#include "shooting/BowDraw.h"
#include "shooting/DeleteLineObject.h"
#include "shooting/LineBatton.h"
#include "shooting/PlayerController.h"
#include "shooting/TouchLine.h"
#include "tutorial/HandAnimation.h"
#include "tutorial/Help.h"
#include "tutorial/JumpAnimation.h"
#include "tutorial/PointerAnim.h"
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

// A new behaviour needs two changes here: its include above, since the template argument must be a
// declared class, and a line in the matching group. The class and the string are separate
// arguments, and the compiler does not compare them, so renaming a class leaves its string as it
// was. The last entry, rb::DemoSpawner, drops the namespace from its string, which then equals
// what its typeName() returns.
void registerGameBehaviours(rb::ComponentTypes& types, rb::AssetTypes& assets) {
    // The only entry that goes to assets; the rest of the function uses types alone.
    assets.add<MyScriptableObjectClass>("MyScriptableObjectClass");
    // Level play.
    types.add<GameManager>("GameManager");
    types.add<SoundControl>("SoundControl");
    types.add<InGameUI>("InGameUI");
    types.add<LevelComplete>("LevelComplete");
    types.add<StarsForLeveling>("StarsForLeveling");
    types.add<UpdateLevelButton>("UpdateLevelButton");
    // _isBay is a static member: one value shared by all SellMoney objects, belonging to none of
    // them. It is therefore handed over here, beside the type, in the same form in which
    // DemoSpawner::reflect hands over members of a single object. MainMenu, PlayerController and
    // WayPoints have entries of this kind too. The field's name is a string as well and does not
    // follow a rename of the member.
    types.add<SellMoney>("SellMoney", [](rb::Fields& f) { f("_isBay", SellMoney::_isBay); });
    types.add<Money>("Money");
    types.add<Health>("Health");
    // What the HUD shows beyond its rules: reasons, states, the back key.
    types.add<NextHeart>("NextHeart");
    types.add<PauseKey>("PauseKey");
    types.add<LossReason>("LossReason");
    types.add<ShotButtonState>("ShotButtonState");
    // Feedback: sounds, shake and music.
    types.add<StarPopSound>("StarPopSound");
    // Neither GoldSound nor StarPopSound has an include of its own name; WinSounds.h is the one
    // header above without a type called after it.
    types.add<GoldSound>("GoldSound");
    types.add<KillShake>("KillShake");
    types.add<MusicPlayer>("MusicPlayer");
    types.add<MusicToggle>("MusicToggle");
    // Grouped with the sounds, although its header lies among the projectiles.
    types.add<ImpactSound>("ImpactSound");
    // Progress and menus.
    types.add<MainMenu>("MainMenu", [](rb::Fields& f) { f("isNoHearts", MainMenu::isNoHearts); });
    types.add<FirstOpen>("FirstOpen");
    types.add<Loading>("Loading");
    types.add<MainMenuStars>("MainMenuStars");
    types.add<AddGift>("AddGift");
    types.add<LevelUnlock>("LevelUnlock");
    // Not the same class as ComingSoon, which is registered further down among the aiming types.
    types.add<ComingSoonLevel>("ComingSoonLevel");
    types.add<LevelScelection>("LevelScelection");
    types.add<MetaLevelst>("MetaLevelst");
    types.add<LevelingActs>("LevelingActs");
    types.add<LevelingActive>("LevelingActive");
    types.add<DiactiveLeveling>("DiactiveLeveling");
    // SwitchActButton, SwitchAct and BlockSwitchAct are three separate classes, so a shortened
    // name would select another type and still compile.
    types.add<SwitchActButton>("SwitchActButton");
    types.add<SwitchAct>("SwitchAct");
    types.add<BlockSwitchAct>("BlockSwitchAct");
    types.add<ActStars>("ActStars");
    types.add<StarsSlider>("StarsSlider");
    types.add<GlobalStars>("GlobalStars");
    types.add<CloseThisWindow>("CloseThisWindow");
    types.add<CloseThisWIndow>("CloseThisWIndow");
    types.add<QuizWindow>("QuizWindow");
    types.add<Stats>("Stats");
    types.add<AdaptiveBackgraund>("AdaptiveBackgraund");
    types.add<Intro31>("Intro31");
    // Ads and rewards.
    types.add<RewardedADS>("RewardedADS");
    types.add<Interstitial>("Interstitial");
    // Spelled unlike Interstitial above, in the class, the header and the string alike; correcting
    // one place alone would leave the three out of step.
    types.add<IntersitADSLevel>("IntersitADSLevel");
    types.add<BannerADS>("BannerADS");
    types.add<FourStarsADS>("FourStarsADS");
    // Device services.
    types.add<ShareAndRate>("ShareAndRate");
    types.add<takeScreenShot>("takeScreenShot");
    types.add<PushNotification>("PushNotification");
    // Aiming and shooting.
    types.add<TouchLine>("TouchLine");
    types.add<BowDraw>("BowDraw");
    // The header comes from the menus folder, though the entry stands among the aiming types.
    types.add<ComingSoon>("ComingSoon");
    // isEnd is static, so a value set through it holds for every PlayerController at once and does
    // not go away with an object.
    types.add<PlayerController>("PlayerController",
                                [](rb::Fields& f) { f("isEnd", PlayerController::isEnd); });
    types.add<LineBatton>("LineBatton");
    types.add<DeleteLineObject>("DeleteLineObject");
    // The endless mode.
    types.add<EndlessRun>("EndlessRun");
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
    // Baloon2 and Baloon are registered side by side as types of their own; the digit is what
    // tells them apart.
    types.add<Baloon2>("Baloon2");
    types.add<Baloon>("Baloon");
    types.add<MovingBaloon>("MovingBaloon");
    types.add<KNIFE>("KNIFE");
    // Level world.
    types.add<EnemyScript>("EnemyScript");
    types.add<RagdollBody>("RagdollBody");
    types.add<Door>("Door");
    // The class name starts with a small letter, as do takeScreenShot and tanmove, and the string
    // keeps it.
    types.add<buttonScript>("buttonScript");
    types.add<SpikeBall>("SpikeBall");
    types.add<InPortal>("InPortal");
    types.add<OutPortal>("OutPortal");
    types.add<TurnOnPortal>("TurnOnPortal");
    types.add<Movement>("Movement");
    types.add<TrignometricMovement>("TrignometricMovement");
    types.add<TrignometricRotation>("TrignometricRotation");
    types.add<tanmove>("tanmove");
    // The points are static, so there is one set for the whole program and not one for each
    // WayPoints object.
    types.add<WayPoints>("WayPoints", [](rb::Fields& f) { f("points", WayPoints::points); });
    types.add<WayMovement>("WayMovement");
    types.add<TextureMover>("TextureMover");
    types.add<RopeScript>("RopeScript");
    types.add<ParticleEffect>("ParticleEffect");
    // Tutorials.
    types.add<Help>("Help");
    types.add<HandAnimation>("HandAnimation");
    types.add<PointerAnim>("PointerAnim");
    types.add<JumpAnimation>("JumpAnimation");
    // The engine demo scene.
    types.add<rb::DemoSpawner>("DemoSpawner");
}
