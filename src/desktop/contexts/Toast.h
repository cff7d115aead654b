#pragma once

#include <string_view>

namespace desktop {

/// Shows one line for three seconds above the whole game, in place of any line before it. It takes no input.
void showToast(std::string_view text);

} // namespace desktop
