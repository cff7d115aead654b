#pragma once

// Hand props, about 100 units in size, shared by icons, shop cards and scenes. They rest on the origin unless marked
// as centred, which are meant to be hung or laid flat. Place one with put(props::barrel, x, y, scale) or fitted().

#include "kit/Kit.h"

namespace art::props {

// Treasure

void emblem(const Paint& paint); ///< The flat crown that marks coins, hats and flags. Centred.
void coin();                     ///< Centred.
void gem(Colour c = GUINEA);     ///< Centred.
void bolt();                     ///< Centred.
void medal();                    ///< Centred.
void coins(int count = 40, double halfWidth = 46, double height = 24); ///< A heap.
void chest();                                                          ///< Open and full of treasure.
void goblet();
void crown();
void pearls();
void key(); ///< Centred.

// Stores

void barrel();
void crate();
void sack();
void coil(); ///< Of rope.
void bomb();
void anchor();
void cannon();
void shovel();
void bucket();
void bell();
void helm(); ///< Centred.

// Galley

void ham(); ///< Centred.
void bottle(Colour c = "#2f9a4e");
void tankard();
void teapot();
void apple();
void bananas();
void cheese();
void pineapple();
void garlic(); ///< Hangs from the origin.
void fish();   ///< Hangs from the origin by its tail.
void jug();
void potion(Colour c = PLUM);

// Dishes

void platter(double halfWidth = 60);
void loaf();
void coconut();
void grapes();
void grilledFish();
void stew();
void pie();
void roast();
void cauldron();

// Containers. The load is drawn with its origin on the floor of the container and shows above the rim.

void basket(const Draw& load);
void openCrate(const Draw& load);
void handcart(const Draw& load);
void openSack(const Draw& load, Colour c = "#dcb97e");
void coffer(const Draw& load, Colour wood = "#9a5628", Colour bands = BRASS, Colour lining = "#9c1f38");
void shutChest(Colour wood = "#9a5628", Colour bands = BRASS);
void purse(Colour c = "#a8502a");

// Instruments

void flame(double x, double y); ///< Rises from that point.
void candle();
void lantern();
void hourglass();
void globe();
void compass();  ///< Centred.
void spyglass(); ///< Centred.
void chart();    ///< Centred.
void scroll();
void quill();
void book(Colour c = RED, double w = 17, double h = 70); ///< Upright, seen from its spine.
void tomes();                                            ///< Three books lying in a pile.
void clock();
void magnifier(); ///< Centred.
void letter();    ///< Centred.

// Belongings

void cutlass(); ///< Centred.
void pistol();  ///< Centred.
void skull();
void tricorn(Colour c = "#39365a");
void boot();
void fiddle();
void pipe();
void cards(); ///< Centred.
void die();
void bottledShip();

// Creatures

void starfish(); ///< Centred.
void shell();
void parrot();
void cat();
void mouse();

} // namespace art::props
