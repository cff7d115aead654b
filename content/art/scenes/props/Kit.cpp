// The kit's hand props and tools, made findable.

#include "kit/Icons.h"
#include "kit/Props.h"
#include "scenes/stage/Pool.h"

namespace art::scenes {
namespace {

#define KIT_PROP(id, ...)                                                                                              \
    PROP(id, __VA_ARGS__) {                                                                                            \
        props::id();                                                                                                   \
    }

KIT_PROP(coin, "Coin")
KIT_PROP(gem, "Gem")
KIT_PROP(chest, "Treasure Chest")
KIT_PROP(goblet, "Goblet")
KIT_PROP(crown, "Crown")
KIT_PROP(pearls, "Pearls")
KIT_PROP(key, "Key")
KIT_PROP(barrel, "Barrel")
KIT_PROP(crate, "Crate")
KIT_PROP(sack, "Sack")
KIT_PROP(coil, "Coil of Rope")
KIT_PROP(bomb, "Bomb")
KIT_PROP(anchor, "Anchor")
KIT_PROP(cannon, "Cannon")
KIT_PROP(shovel, "Shovel")
KIT_PROP(bucket, "Bucket")
KIT_PROP(bell, "Bell")
KIT_PROP(helm, "Ship's Wheel")
KIT_PROP(ham, "Ham")
KIT_PROP(tankard, "Tankard")
KIT_PROP(teapot, "Teapot")
KIT_PROP(apple, "Apple")
KIT_PROP(bananas, "Bananas")
KIT_PROP(cheese, "Cheese")
KIT_PROP(pineapple, "Pineapple")
KIT_PROP(garlic, "Garlic")
KIT_PROP(fish, "Fish")
KIT_PROP(jug, "Jug")
KIT_PROP(potion, "Potion")
KIT_PROP(loaf, "Bread")
KIT_PROP(coconut, "Coconut")
KIT_PROP(grapes, "Grapes")
KIT_PROP(stew, "Bowl of Stew")
KIT_PROP(pie, "Pie")
KIT_PROP(roast, "Roast")
KIT_PROP(cauldron, "Cauldron")
KIT_PROP(purse, "Purse")
KIT_PROP(candle, "Candle")
KIT_PROP(lantern, "Lantern")
KIT_PROP(hourglass, "Hourglass")
KIT_PROP(globe, "Globe")
KIT_PROP(compass, "Compass")
KIT_PROP(spyglass, "Spyglass")
KIT_PROP(chart, "Map")
KIT_PROP(scroll, "Scroll")
KIT_PROP(quill, "Quill")
KIT_PROP(tomes, "Books")
KIT_PROP(clock, "Clock")
KIT_PROP(magnifier, "Magnifier")
KIT_PROP(letter, "Letter")
KIT_PROP(cutlass, "Cutlass")
KIT_PROP(pistol, "Pistol")
KIT_PROP(skull, "Skull")
KIT_PROP(tricorn, "Pirate Hat")
KIT_PROP(boot, "Boot")
KIT_PROP(fiddle, "Fiddle")
KIT_PROP(pipe, "Pipe")
KIT_PROP(cards, "Playing Cards")
KIT_PROP(die, "Die")
KIT_PROP(bottledShip, "Ship in a Bottle")
KIT_PROP(starfish, "Starfish")
KIT_PROP(shell, "Scallop Shell")
KIT_PROP(parrot, "Parrot")
KIT_PROP(cat, "Cat")
KIT_PROP(mouse, "Mouse")
KIT_PROP(bottle, "Bottle", "butelka_item")

PROP(blueStar, "Blue Star") {
    props::medal();
}

PROP(axe, "Axe") {
    icons::axe(2);
}

PROP(pickaxe, "Pickaxe") {
    icons::pickaxe(2);
}

PROP(machete, "Machete") {
    icons::machete(2);
}

PROP(hammer, "Hammer") {
    icons::hammer(2);
}

PROP(basket, "Basket") {
    props::basket([] {});
}

} // namespace
} // namespace art::scenes
