#pragma once

#include "game/Prelude.h"

namespace game {

/// Fetches graphics by name from loaded libraries. A name that the library lacks, or a library that is not loaded, is a
/// fault and gives an empty image or null; the name "" gives the same without the fault.
class GraphicsManager {
public:
    static GraphicsManager& instance() { return service<GraphicsManager>(); }

    static bool hasGraphic(std::string_view name, std::string_view library);

    static Image getGraphicAsBitmapData(std::string_view name, std::string_view library);
    static Ref<Sprite> getGraphicAsSprite(std::string_view name, std::string_view library, double scaleX = 1,
                                          double scaleY = 1);
    static Ref<FrameClip> getGraphicAsFrameClip(std::string_view name, std::string_view library, double scaleX = 1,
                                                double scaleY = 1);

    /// The name by which text formats ask for one of the application's fonts; "", the default font, for an unknown one.
    static std::string getEmbeddedFont(std::string_view name);
};

} // namespace game
