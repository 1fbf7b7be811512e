// The index of each sprite in Sprites.xpm beside this file. Written with the sheet by
// tools/sprites/make_sprites.py; edit the names there.
#pragma once

#include <cstdint>

enum TSprite : int32_t {
    spForkHeadLeft = 0,
    spForkHeadRight = 1,
    spForkHeadUp = 2,
    spForkHeadDown = 3,
    spForkEndRight = 4,
    spForkEndLeft = 5,
    spForkEndBottom = 6,
    spForkEndTop = 7,
    spForkHandleAcross = 8,
    spForkHandleDown = 9,
    spMark0 = 10,
    spMark1 = 11,
    spMark2 = 12,
    spMark3 = 13,
    spDishEggs = 14,
    spDishRice = 15,
    spDishTomato = 16,
    spDishSalad = 17,
    spCookProud = 18,
    spCookPlain = 19,
    spCreature = 20,
    spCreatureEyesAhead = 21,
};

constexpr int32_t SpriteCount = 22;
