#pragma once

// What the player owns and works with, drawn the same wherever it is shown. The drawings differ in size and origin, so
// place them with fitted() or list them with Library::icon().

#include "kit/Kit.h"

namespace art::icons {

void gold();
void guinea();
void energy();
void food();
void experience();
void reputation();
void crew();
void clock();
void anchor();

void stone();
void wood();
void stoneBlock();
void woodPlank();
void linen();
void rope();
void cloth();
void cannon();
void crystal();
void metal();

enum class Material { STONE, WOOD, STONE_BLOCK, WOOD_PLANK, LINEN, ROPE, CLOTH, CANNON, CRYSTAL, METAL };

/// A heap of 1, 2, 3 or 6 pieces, standing on the origin.
void pile(Material material, int pieces);

// Tools stand upright with their grip on the origin, about 100 long. Levels run from 1 (old) to 3 (the captain's).

void axe(int level);
void pickaxe(int level);
void machete(int level);
void hammer(int level);

} // namespace art::icons
