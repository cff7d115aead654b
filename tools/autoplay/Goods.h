#pragma once

#include "drive/Driver.h"
#include "game/core/Constants.h"
#include "game/player/Player.h"

namespace game::autoplay {

/// Something that a player holds, under each of the names that the data has for it.
struct Goods {
    std::string_view dropCode;
    std::string_view taskCode;
    int priceType;
    int PlayerValues::*amount;
    /// The type of resource that yields it, for a raw material.
    std::string_view source = {};
};

inline constexpr int NEVER_A_PRICE = -1;

inline constexpr std::array GOODS{
    Goods{"w", "WOOD", Constants::MARKET_WOOD, &PlayerValues::wood, Constants::TREES},
    Goods{"s", "STONE", Constants::MARKET_STONE, &PlayerValues::stone, Constants::STONES},
    Goods{"ln", "LINEN", Constants::MARKET_LINEN, &PlayerValues::linen, Constants::PLANTS},
    Goods{"wp", "WOODPLANK", Constants::MARKET_WOOD_PLANK, &PlayerValues::woodPlanks},
    Goods{"sb", "STONEBLOCK", Constants::MARKET_STONE_BLOCK, &PlayerValues::stoneBlocks},
    Goods{"rp", "ROPE", Constants::MARKET_ROPE, &PlayerValues::rope},
    Goods{"cl", "CLOTH", Constants::MARKET_CLOTH, &PlayerValues::cloth},
    Goods{"cn", "CANON", Constants::MARKET_CANON, &PlayerValues::canon},
    Goods{"cy", "CRYSTAL", Constants::MARKET_CRYSTAL, &PlayerValues::crystal},
    Goods{"mt", "METAL", Constants::MARKET_METAL, &PlayerValues::metal},
    Goods{"gld", "GOLD", Constants::MARKET_GOLD, &PlayerValues::gold},
    Goods{"fd", "FOOD", NEVER_A_PRICE, &PlayerValues::food},
    Goods{"exp", "EXP", NEVER_A_PRICE, &PlayerValues::experience},
    Goods{"rep", "REP", NEVER_A_PRICE, &PlayerValues::reputation}};

/// The goods whose `name` is that, as in `goodsBy(&Goods::taskCode, "WOOD")`.
template <class Name, class Value>
const Goods& goodsBy(Name Goods::*name, const Value& value) {
    const auto found = std::ranges::find(GOODS, Name(value), name);
    if (found == GOODS.end())
        throw drive::Failure(fmt::format("{} cannot be earned", value));
    return *found;
}

} // namespace game::autoplay
