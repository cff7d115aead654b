#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/text/TextFormat.h"

namespace rt {

struct TextLayout;

/// UTF-8 text in one format, with its top-left corner at the origin. The field is its text plus a margin of 2 px all
/// round, unless it is given a width. Its measures are right as soon as anything has changed.
class TextField : public DisplayObject {
public:
    static constexpr double MARGIN = 2;

    explicit TextField(std::string_view text = {}, TextFormat format = {});

    /// "\n" and "\r" break lines.
    const std::string& text() const { return _text; }
    void setText(std::string_view text);

    const TextFormat& format() const { return _format; }
    void setFormat(TextFormat format);

    /// Gives the field a width to align and wrap its lines in; 0 lets it follow the text again. Nothing is scaled.
    void setWidth(double width) override;
    /// The least height of the field, which still grows with its text.
    void setHeight(double height) override;

    /// Breaks lines between words at the given width. Without it, a longer line widens the field.
    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool wrap);

    double textWidth() const;
    double textHeight() const;
    int lineCount() const;

    /// An editable field takes the keyboard when pressed (or by `Stage::setFocus`) and raises `Event::CHANGE`.
    bool editable() const { return _editable; }
    void setEditable(bool editable) { _editable = editable; }
    /// The most characters that the player can type; 0 for no limit.
    void setMaxChars(int count) { _maxChars = count; }

protected:
    std::optional<Rect> contentBounds(const Matrix& transform) const override;
    void paint(Painter& painter) const override;

private:
    friend class Stage;

    void type(std::string_view typed);
    void eraseLast();
    void invalidate();
    const TextLayout& layout() const;
    void paintCaret(Painter& painter) const;

    std::string _text;
    TextFormat _format;
    double _givenWidth = 0;
    double _givenHeight = 0;
    bool _wordWrap = false;
    bool _editable = false;
    int _maxChars = 0;

    mutable std::shared_ptr<const TextLayout> _layout;
    mutable Image _raster;
    mutable double _rasterScale = 0;
};

} // namespace rt
