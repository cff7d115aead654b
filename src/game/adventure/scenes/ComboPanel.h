#pragma once

#include "game/Prelude.h"

namespace game {

class ProgressBar;

/// The sign that slides into view during a combo, with a bar that drains until the chain runs out. It is centred on its
/// x and takes no taps.
class ComboPanel : public Sprite {
public:
    /// The library holds "combo_bg" and "combo_pb".
    ComboPanel(std::string_view library, double seconds, double hiddenY);

    void setShownY(double y) { _shownY = y; }
    /// For the first find of a chain, and for each further one.
    void showCombo(int value);
    void resetCombo(int value);
    void hideAtOnce();

protected:
    void onDestroy() override;

private:
    void slideTo(double y);
    void hideCombo() { slideTo(_hiddenY); }

    Ref<ProgressBar> _progressBar;
    double _seconds;
    double _hiddenY;
    double _shownY = 0;
};

} // namespace game
