#pragma once
// The number of enemy behaviours on active objects of the scene, as the level
// start counts them. Defined beside the enemy's behaviour
// (world/EnemyScript.cpp), so the level state needs no knowledge of enemies.
int countActiveEnemies();
