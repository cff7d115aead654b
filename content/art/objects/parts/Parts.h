#pragma once

// What the island's buildings are made of. A door of scale 1 is 34 units high and a storey about 42. Whatever takes a
// wall goes at the share u along it and v up it.

#include "kit/Props.h"
#include "objects/Listing.h"

namespace art::town {

inline constexpr Colour ROOF_RED = "#e8542e", ROOF_BLUE = "#3d8ae0", ROOF_GREEN = "#3fae8e", SLATE = "#6f7fa8";
inline constexpr Colour SANDSTONE = "#f2d8a8", MARBLE = "#f4efe4", DRIFTWOOD = "#cdb594", COPPER = "#e0834a",
                        BRONZE = "#d09a3c";
inline constexpr Colour PITCH = "#34304c", GLOOM = "#38203a", SALT = "#a8ecff";

// Walls and their fittings

Material halfTimbered(Colour infill = PLASTER, Colour timber = OAK);
/// A block that is shaded under its eaves.
Walls storey(Plan plan, double z0, double z1, const Material& material, double flare = 0);
/// A round storey.
Patch turret(Vec base, double height, double radius, const Material& material, double topRadius = 0);
void quoins(const Walls& walls, Colour c = "#d8b890");
void cornerPosts(const Walls& walls, Colour c = OAK);
/// A band of trim that stands out from the plan.
void cornice(Plan plan, double z, Colour c = BONE);

void door(const Patch& wall, double u, Colour c = WOOD, double scale = 1, Colour frame = OAK);
/// An opening without a door, dark or lit by a fire.
void archway(const Patch& wall, double u, double scale = 1, Colour frame = STONE, bool fire = false, double v = 0);
void window(const Patch& wall, double u, double v, Colour shutters = NONE, double scale = .9);
/// Evenly spaced.
void windows(const Patch& wall, int count, double v, Colour shutters = NONE, double scale = .9);
void windowBox(const Patch& wall, double u, double v, Colour bloom = "#ff6a8a");
void porthole(const Patch& wall, double u, double v, double scale = 1);
void banner(const Patch& wall, double u, double v, Colour c = RED, double scale = 1);
void clockFace(const Patch& wall, double u, double v, double scale = 1);
void ivy(const Patch& wall, double u, double height);
/// Flat art fixed to the wall.
void mount(const Patch& wall, double u, double v, double scale, const Draw& draw);
/// Striped cloth from the edge a to b, reaching `out` and a little down, on two poles.
void awning(Vec a, Vec b, Vec out, Colour c, Colour other = BONE);
/// A round board hung from a bracket that reaches along y.
void shopSign(Vec from, Colour board, const Draw& device);
void skullAndBones(Colour c = BONE);

// Roofs and towers

/// Falls from `high` to `low` along the axis.
Patch leanTo(Plan plan, double high, double low, Axis fall, const Material& cover, Colour trim = OAK);
void dormer(const Patch& slope, double u, double v, const RoofStyle& style, const Material& face = plaster());
void chimney(const Patch& slope, double u, double v, double height, const Material& material = stones(STONE, 6));
/// A chimney that stands by itself.
void stack(Plan plan, double z0, double z1, const Material& material, double taper = 0);
void stovepipe(Vec base, double height);
void smoke(Vec from, double size = 1, Colour c = WHITE);
void spire(Vec base, double height, double radius, const Material& cover);
/// A cone of straw with a tied topknot.
void thatchedCone(Vec base, double height, double radius);
/// Returns its top.
Vec dome(Vec base, double radius, Colour c, Colour ribs = NONE);
void finial(Vec base, double size = 1);
void column(Vec base, double height, double radius = 3.5, Colour c = MARBLE);
/// A flat roof with a parapet. What `inside` draws stands on it.
void battlements(Plan plan, double z, Colour c, const Draw& inside = {});
void roundBattlements(Vec base, double radius, Colour c, const Draw& inside = {});

// Carpentry and rigging

void post(double x, double y, double height, double width = 4.5, Colour c = OAK);
/// Planks on short legs.
void deck(Plan plan, double z, Colour c = "#d09a58");
void railing(const Vecs& through, double height = 11, Colour c = PINE, double gap = 7);
/// A railed platform on brackets, open towards the back.
void balcony(Plan plan, double z, Colour c = PINE, const Draw& inside = {});
/// Descend along y from the height z.
void stairs(double x0, double x1, double y, double z, int count, const Material& material);
void ladder(Vec foot, Vec top, Vec halfWidth, Colour c = WOOD);
void wheel(Vec centre, Vec axis, double radius, int spokes = 8, Colour c = WOOD);
/// The jib reaches out by `reach`, and the load is drawn with the end of the rope as its place.
void crane(Vec base, double height, Vec reach, const std::function<void(Vec)>& load);
void stay(Vec a, Vec b, double width = .9);
void chain(Vec a, Vec b);
/// The cloth of a flag, flying right from the origin; the phase runs from 0 to 1.
void flagCloth(Colour c, double phase, const Draw& device);
void flag(Vec base, double height, Colour c = RED, double size = .7);
void pennant(Vec base, double height, Colour c = RED);
void bunting(Vec a, Vec b);
void washing(Vec a, Vec b);
/// Cloth over a ring of ribs, with a scalloped edge.
void parasol(Vec foot, double height, double radius, const Material& cover);

// Things in yards

/// Stands a flat drawing there.
void prop(const Draw& draw, Vec where, double scale);
void cask(Vec where, double size = 1);
/// The staves and hoops of an upright cask of any size. Returns its side.
Patch staves(Vec base, double height, double radius, Colour c = WOOD);
void lyingCask(Vec centre, Vec halfAxis, double radius);
void crate(Vec where, double half = 7, Colour c = PINE);
void sack(Vec where);
void timber(Vec a, Vec b, double radius = 5);
/// Three logs that run from there for `run`.
void logPile(Vec where, Vec run, double radius = 4.5);
void plankStack(Plan plan, int layers, double z = 0);
/// Squared blocks or ingots, stepped back towards the top.
void blockStack(Vec where, int across, double size, Colour c);
void shrub(Vec where, Colour bloom = NONE, double radius = 10);
void pottedPalm(Vec where);
void lampPost(Vec where, double height = 24);
void gunBarrel(Vec breech, Vec muzzle, double radius, Colour c = IRON);
void gun(Vec where, double heading, double scale = 1, Colour c = IRON);
void shot(Vec where, double radius = 2.8);
void flames(double size, double phase = 0);
void campfire(Vec where, double size = 1, double phase = 0);
void table(Plan plan, double z = 12, Colour c = PINE);
void tub(Vec where, double radius, double height, Colour contents);
/// Chips, sawdust or coins strewn on the ground.
void litter(Vec where, double radius, Colour c, int count = 30);

} // namespace art::town
