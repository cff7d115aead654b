#include "game/adventure/Viewport.h"

#include "game/bridges/Device.h"
#include "game/core/Constants.h"

namespace game {
namespace {

constexpr double CORRECTION_TIME = 0.5;
/// The share of the stage that a followed point keeps between itself and each edge.
constexpr double FOLLOW_MARGIN = 0.1;
/// Zooming in and out again by the same steps must get back to the fit, whatever the rounding.
constexpr double SCALE_TOLERANCE = 1e-9;

double withoutGap(double position, double extent, double stageExtent) {
    return position > 0 ? 0 : std::max(position, stageExtent - extent);
}

/// The layer's new position on one axis. `covered` is how much of the stage's far end is hidden.
double following(double position, double point, double extent, double design, double stageExtent, double covered) {
    const double toDesign = design / extent;
    const double margin = FOLLOW_MARGIN * stageExtent;
    if (const int back = toInt((std::abs(position) + margin) * toDesign - point); back > 0)
        return position + back <= 0 ? position + back : position;
    const int on = toInt(point + margin * toDesign - (std::abs(position) + stageExtent - covered) * toDesign);
    return on > 0 && extent - std::abs(position - on) >= stageExtent ? position - on : position;
}

} // namespace

Viewport::Viewport(Sprite& layer, int stageWidth, int stageHeight)
    : _layer(&layer), _stage{1.0 * stageWidth, 1.0 * stageHeight}, _scaleMax(Device::physicalPixelsScale()),
      _movable(Device::width() < Constants::DEFAULT_WIDTH || Device::height() < Constants::DEFAULT_HEIGHT) {
    const Rect bounds = layer.localBounds();
    _natural = bounds.empty() ? _stage : Point{bounds.width, bounds.height};
    _scaleMin = {_stage.x / _natural.x, _stage.y / _natural.y};
    layer.setScale(_scaleMin.x, _scaleMin.y);
}

Point Viewport::size() const {
    return _layer ? Point{_natural.x * _layer->scaleX(), _natural.y * _layer->scaleY()} : _stage;
}

void Viewport::zoom(const ZoomEvent& step) {
    if (!_layer)
        return;
    const auto [smaller, larger] = std::minmax(step.scaleX, step.scaleY);
    const double factor = larger == 1 ? smaller : larger;
    const Point scale = Point{_layer->scaleX(), _layer->scaleY()} * factor;
    const auto allowed = [this](double value, double least) {
        return value >= least - SCALE_TOLERANCE && value <= _scaleMax + SCALE_TOLERANCE;
    };
    if (!allowed(scale.x, _scaleMin.x) || !allowed(scale.y, _scaleMin.y))
        return;
    const Point pivot{std::trunc(step.stagePoint.x), std::trunc(step.stagePoint.y)};
    killTweens(_layer);
    _layer->setXY(pivot - (pivot - _layer->xy()) * factor);
    _layer->setScale(scale.x, scale.y);
}

void Viewport::smoothPositionCorrection() {
    if (!_layer)
        return;
    const Point to{withoutGap(_layer->x(), size().x, _stage.x), withoutGap(_layer->y(), size().y, _stage.y)};
    if (to != _layer->xy())
        tween(_layer, _layer, CORRECTION_TIME, Ease::SineOut).xy(to.x, to.y);
}

void Viewport::followPoint(Point point, double menuHeight) {
    if (!_movable || !_layer)
        return;
    _layer->setXY(following(_layer->x(), point.x, size().x, Constants::DEFAULT_WIDTH, _stage.x, 0),
                  following(_layer->y(), point.y, size().y, Constants::DEFAULT_HEIGHT, _stage.y, menuHeight));
}

} // namespace game
