#pragma once
// The picture groups registerGamePictures is made of, one file each.
#include "platform/render/picture_library.h"

namespace rb::art {

void registerCharacterPictures(PictureLibrary& lib);   // stickmen, the archer and the bow
void registerShotPictures(PictureLibrary& lib);        // arrows, knives, bombs, balloons
void registerWorldPictures(PictureLibrary& lib);       // crates, blocks, platforms, ground
void registerMechanismPictures(PictureLibrary& lib);   // ropes, doors, portals, fruit
void registerEffectPictures(PictureLibrary& lib);      // dots, markers, bursts
void registerInterfacePictures(PictureLibrary& lib);   // panels, buttons, bars
void registerIconPictures(PictureLibrary& lib);        // icons, stars, hearts, coins
void registerBackgroundPictures(PictureLibrary& lib);  // the six act landscapes
void registerMenuPictures(PictureLibrary& lib);        // menu symbols, gifts, badges
void registerRewardPictures(PictureLibrary& lib);      // the four-star offer's bow and light
void registerHintPictures(PictureLibrary& lib);        // the tutorial's hand and arrows

}  // namespace rb::art
