#pragma once

#include "game/Prelude.h"

namespace game {

class GameTextSprite;

/// The page of one news entry: its title, with its text and its picture side by side below.
class NewsWindowContent : public Sprite {
public:
    NewsWindowContent(const Xml& entry, double pageWidth);

    /// Fades out, and in again with that entry.
    void animateChange(const Xml& entry);

private:
    void show(const Xml& entry);

    Ref<GameTextSprite> _header;
    Ref<GameTextSprite> _body;
    Ref<Bitmap> _image;
};

} // namespace game
