#pragma once

#include "game/Prelude.h"

// The two kinds of page in the help book. Neither takes input.
namespace game {

/// A row of "Help.xml": a title and a text on the left, a picture and a text on the right.
class HelpWindowContent : public Sprite {
public:
    explicit HelpWindowContent(const Xml& entry);
};

/// A row of "FAQ.xml": a question, perhaps a picture beside it, and the lines of the answer.
class FAQWindowContent : public Sprite {
public:
    explicit FAQWindowContent(const Xml& entry);
};

} // namespace game
