#pragma once

#include "game/Prelude.h"

namespace game {

class Button;
class GameTextSprite;

/// A button's face has a lip along its lower edge, so its middle is above the picture's.
inline constexpr double CAPTION_LIFT = 3;

/// Puts a picture on `parent` in the middle of the box, shrunk to fit it if need be.
Ref<Bitmap> addFitted(Sprite* parent, const Image& image, Rect box);
/// Puts a picture on `parent` with its centre at the point.
Ref<Bitmap> addCentred(Sprite* parent, const Image& image, Point centre);

/// One line of text that shrinks rather than outgrow `maxWidth`.
Ref<GameTextSprite> addLabel(Sprite* parent, std::string_view text, std::string_view style, Point position,
                             double maxWidth, int anchor = 5);

/// Keeps a button's caption clear of its rounded ends.
void fitCaption(Button& button);
/// A push button, centred on the point, whose faces are `name` with "_on" and "_off" or, for a name that ends in
/// "Btn", with "ON" and "OFF".
Ref<Button> addPushButton(Sprite* parent, const std::string& name, std::string_view library, Point centre,
                          std::string caption = {}, std::string style = {});

/// The button that buys or unlocks. Its look is the price type that it asks for, or `Constants::MARKET_UNLOCK`.
Ref<Button> addBuyButton(Sprite* parent, Point centre, int look, std::string_view captionId);
void restyleBuyButton(Button& button, int look, std::string_view captionId);

/// The left edge of one of `count` equal things spread over a width, with equal gaps and a margin at each side.
double spreadEvenly(int index, int count, double itemWidth, double width, double margin);
/// The same for things that stand `gap` apart in a row centred on `centreX`.
double centredInRow(int index, int count, double itemWidth, double gap, double centreX);

/// Stacks three pictures into a frame whose middle one is stretched to `middleHeight`.
void addStretchedFrame(Sprite* parent, const Image& top, const Image& middle, const Image& bottom, double middleHeight);

/// Makes `content` a portrait that speaks a box: the portrait at the left, level with the box's middle, the box to its
/// right and the link between them. Nothing lies above or left of the content's origin.
struct Speaker {
    Ref<Bitmap> portrait;
    Ref<Bitmap> link;
};
Speaker arrangeSpeech(Sprite* content, const Image& portrait, const Image& link, Sprite* box);

} // namespace game
