// Writing on the screen: a block of UTF-8 text in the colour of its tint, and a box to type into.
#pragma once

#include "platform/DisplayObject.h"

#include <string>
#include <vector>

namespace platform {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    std::string font;
    double size = 0;
    double wrapWidth = 0; ///< 0 breaks lines only at line feeds; otherwise this is also the text's width.
    TextAlign align = TextAlign::Left;
    double strokeWidth = 0;
    Color strokeColor = BLACK;
    /// Above 0, two or more blanks together are a gap for a picture, and each is this wide whatever the font's are.
    double gapBlankWidth = 0;
};

class Text final : public DisplayObject {
public:
    Text(Display& display, std::string text, TextStyle style);

    const std::string& text() const;
    void setText(std::string text);

    Vec2 size() const override;

private:
    /// The letters between two gaps.
    struct Stretch {
        std::string text;
        double left = 0;
    };
    struct Row {
        std::vector<Stretch> stretches;
        double width = 0;
    };

    void drawContent(Canvas& canvas, const Paint& paint) const override;
    void layOut();
    void addWrapped(std::string_view line);
    Row makeRow(std::string_view text) const;

    std::string _mText;
    TextStyle _mStyle;
    std::vector<Row> _mRows;
    double _mWidth = 0;
};

struct TextBoxStyle {
    Vec2 size;
    std::string font;
    double fontSize = 0;
    std::string placeholder;
};

/// One line of input. Typing goes to the topmost box that is shown.
class TextBox final : public DisplayObject {
public:
    TextBox(Display& display, TextBoxStyle style);

    const std::string& text() const;
    void setText(std::string text);
    /// Adds to the text, unless the box is full. Once a letter has found no room, the box stays full until something
    /// is deleted, so that what it holds is always the start of what was typed.
    void type(const std::string& text);
    void backspace();

    Vec2 size() const override;

private:
    void drawContent(Canvas& canvas, const Paint& paint) const override;
    double measure(std::string_view text) const;

    TextBoxStyle _mStyle;
    std::string _mText;
    bool _mIsFull = false;
};

} // namespace platform
