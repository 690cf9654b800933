#pragma once
// The game's colours, in one place so that every picture agrees.
#include "art/color.h"

namespace rb::art::palette {

constexpr Color kInk = hex(0x2a2030);  // outlines
constexpr Color kWhite = hex(0xffffff);
constexpr Color kShadow = hex(0x1a1024, 0.35f);

// Enemies: red, with a darker red for gloves, boots and belts.
constexpr Color kEnemy = hex(0xe8403f);
constexpr Color kEnemyDark = hex(0xa61e2b);
constexpr Color kEnemyLight = hex(0xff7a6b);
// Allies: blue and teal.
constexpr Color kAlly = hex(0x2f9be8);
constexpr Color kAllyDark = hex(0x1a66b8);
constexpr Color kAllyLight = hex(0x7fd0ff);
constexpr Color kAllyTeal = hex(0x1fc1b0);
// The archer: green tunic, brown leather, warm skin, red headband.
constexpr Color kTunic = hex(0x4caf3e);
constexpr Color kTunicDark = hex(0x2e7d32);
constexpr Color kLeather = hex(0x8d5a32);
constexpr Color kLeatherDark = hex(0x5d3a1f);
constexpr Color kSkin = hex(0xffcc9a);
constexpr Color kSkinDark = hex(0xe8a070);
constexpr Color kHeadband = hex(0xe53935);
constexpr Color kHair = hex(0x6b3f1e);

// Materials.
constexpr Color kWood = hex(0xd08a45);
constexpr Color kWoodLight = hex(0xeaae6a);
constexpr Color kWoodDark = hex(0x9a5a2a);
constexpr Color kSteel = hex(0xc9d3dc);
constexpr Color kSteelDark = hex(0x7b8a99);
constexpr Color kStone = hex(0x9aa0a8);
constexpr Color kStoneDark = hex(0x6d737c);
constexpr Color kGrass = hex(0x6cc644);
constexpr Color kGrassDark = hex(0x3f9a2e);
constexpr Color kDirt = hex(0x9b6a40);
constexpr Color kDirtDark = hex(0x6e4626);
constexpr Color kGold = hex(0xffc928);
constexpr Color kGoldDark = hex(0xd98e04);
constexpr Color kDanger = hex(0xffc107);

// Interface.
constexpr Color kCream = hex(0xfff3d6);
constexpr Color kGreen = hex(0x5fcf3a);
constexpr Color kBlue = hex(0x3aa0f0);
constexpr Color kRed = hex(0xf04848);
constexpr Color kYellow = hex(0xffc832);

}  // namespace rb::art::palette
