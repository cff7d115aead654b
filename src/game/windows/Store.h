#pragma once

#include "game/Prelude.h"

namespace game {

/// What the windows ask of the publisher's store. They never credit anything: the store's answers do.
namespace store {

void purchase(const std::string& billingId);
void openOfferWall();

} // namespace store

} // namespace game
