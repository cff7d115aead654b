#pragma once

#include "game/Prelude.h"
#include "game/core/clock/Inertial.h"

namespace game {

class Button;
class GameTextSprite;
class ProgressBar;

/// The beam of counters along the top of the screen. Under each hangs a slide with a countdown, a hint or an offer,
/// which drops for a moment at a tap, and by itself for as long as its value is short.
class TopPanel : public Sprite, public Inertial {
public:
    enum Section { ENERGY, FOOD, EXPERIENCE, REPUTATION, GOLD, MONEY, SECTION_COUNT };

    /// For `ENERGY` and `FOOD`.
    void setSupply(Section section, int value);
    void setLimit(Section section, int limit);
    void setExperience(int inLevel, int newLimit, std::int64_t total);
    /// For the sections without a bar.
    void setCounter(Section section, std::int64_t value);
    void setCrewState(int state);

    void refreshCountdowns();
    void onTimerEvent(int id) override;

    /// Shows every plus mark and slide; the other takes the energy's away at once.
    void showSlides();
    void hideEnergySlide();

    /// An inactive panel ignores taps.
    void setActive(bool active) { _active = active; }
    const std::vector<Ref<Button>>& buttons() const { return _buttons; }

protected:
    void setUp() override;
    void onDestroy() override;

private:
    struct Parts {
        Ref<ProgressBar> bar;
        Ref<GameTextSprite> counter;
        Ref<Bitmap> plus;
        Ref<Sprite> slide;
        Ref<Sprite> info;
        std::int64_t value = 0;
        bool open = false;
        Call autoClose;
    };

    void addSlide(Section section);
    void addGauge(Section section);
    void addTapArea(Section section);
    void addCrewIcon();

    void showValue(Section section, std::int64_t value);
    void setInfo(Section section, const std::string& text);
    void writeExperienceInfo();
    void writeReputationInfo();

    bool isShort(Section section) const;
    void followThreshold(Section section);
    void movePlusContent(Section section);
    void onSectionTap(Section section);
    void onPlusTap(Section section);

    std::array<Parts, SECTION_COUNT> _sections;
    std::vector<Ref<Button>> _buttons;
    Ref<Button> _buttonIco;
    Ref<GameTextSprite> _playerLevel;
    double _closedY = 0;
    bool _active = false;
};

} // namespace game
