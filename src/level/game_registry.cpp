/*
 * Ties each behaviour and data asset to the text name it is registered under. Each name here
 * equals the class name, and for the classes whose typeName is defined alongside it equals that
 * too, so a renamed class needs both changed together.
 */
#include "level/game_registry.h"

#include "level/GameManager.h"
#include "level/InGameUI.h"
#include "level/MyScriptableObjectClass.h"
#include "level/SoundControl.h"
#include "projectiles/BadMan.h"
#include "projectiles/BlockArrow.h"
#include "shooting/DeleteLineObject.h"
#include "shooting/LineBatton.h"
#include "world/EnemyScript.h"

void registerGameBehaviours(rb::ComponentTypes& types, rb::AssetTypes& assets) {
    assets.add<MyScriptableObjectClass>("MyScriptableObjectClass");
    // Level play.
    types.add<GameManager>("GameManager");
    types.add<SoundControl>("SoundControl");
    types.add<InGameUI>("InGameUI");
    // Aiming and shooting.
    types.add<LineBatton>("LineBatton");
    types.add<DeleteLineObject>("DeleteLineObject");
    // Projectiles.
    types.add<BlockArrow>("BlockArrow");
    types.add<BadMan>("BadMan");
    // Level world.
    types.add<EnemyScript>("EnemyScript");
}
