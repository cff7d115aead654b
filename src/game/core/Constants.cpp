/*
 * Keeps one changeable number behind a function that returns a reference.
 */
#include "game/core/Constants.h"

#include "game/Prelude.h"

namespace game::Constants {

int& ACITONS_QUEUE_SIZE() {
    struct Limit {
        int size = 5;
    };
    return service<Limit>().size;
}

} // namespace game::Constants
