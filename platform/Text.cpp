/*
 * Lays out and draws blocks of text, and edits and draws a one-line input box. A Text breaks its
 * string into rows when it is made or changed: first at line feeds, then between words to fit the
 * wrap width, and last into stretches around gaps. Drawing only places those stored rows. A
 * TextBox stores no layout; it measures its string while typing and again to place the caret. Both
 * cut strings at the starts of UTF-8 characters.
 */
#include "platform/Text.h"

#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/Graphics.h"

#include <algorithm>

namespace platform {

namespace {

constexpr double BOX_BORDER = 3;
constexpr double BOX_PADDING = 20;
constexpr double CARET_WIDTH = 2;
constexpr int CARET_BLINK_TICKS = TICKS_PER_SECOND / 2;
constexpr Color BOX_BORDER_COLOR{0.85, 0.62, 0.22};
constexpr Color BOX_COLOR{0.99, 0.96, 0.88};
constexpr Color INK_COLOR{0.16, 0.09, 0.05};
constexpr Color PLACEHOLDER_COLOR{0.55, 0.49, 0.42};

/// The start of the UTF-8 character that ends at `end`, which is above 0.
std::size_t previousCharacter(std::string_view text, std::size_t end) {
    // Bytes of the form 10xxxxxx continue a character, so stepping back over them reaches its
    // first byte and a two-byte letter goes as a whole.
    do
        --end;
    while (end > 0 && (text[end] & 0xC0) == 0x80);
    return end;
}

// The share of a row's spare width that goes to its left: a centred row of 60 in a width of 100 is
// indented by 20.
double alignmentShare(TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5 : 1;
}

} // namespace

Text::Text(Display& display, std::string text, TextStyle style)
    : DisplayObject(display), _mText(std::move(text)), _mStyle(std::move(style)) {
    layOut();
}

const std::string& Text::text() const {
    return _mText;
}

void Text::setText(std::string text) {
    if (text == _mText)
        return;
    _mText = std::move(text);
    layOut();
}

Vec2 Text::size() const {
    return {_mWidth, static_cast<double>(_mRows.size()) * _mStyle.size * LINE_PITCH};
}

// Letters are measured by the font, gaps by the fixed blank width. With a gapBlankWidth of 10,
// three blanks between two words put the second stretch 30 beyond the end of the first. A single
// blank stays among the letters.
Text::Row Text::makeRow(std::string_view text) const {
    Row row;
    do {
        const std::size_t gapStart = _mStyle.gapBlankWidth > 0 ? std::min(text.find("  "), text.size()) : text.size();
        const std::size_t gapEnd = std::min(text.find_first_not_of(' ', gapStart), text.size());
        const std::string_view letters = text.substr(0, gapStart);
        row.stretches.push_back({std::string(letters), row.width});
        row.width += display().graphics().measureText(letters, _mStyle.font, _mStyle.size) +
                     static_cast<double>(gapEnd - gapStart) * _mStyle.gapBlankWidth;
        text.remove_prefix(gapEnd);
    } while (!text.empty());
    return row;
}

void Text::layOut() {
    _mRows.clear();
    // The comparison includes the end of the text, so empty text gives one empty row and a closing
    // line feed adds another. The maximum taken below needs at least one row.
    for (std::size_t start = 0; start <= _mText.size();) {
        const std::size_t end = std::min(_mText.find('\n', start), _mText.size());
        addWrapped(std::string_view(_mText).substr(start, end - start));
        start = end + 1;
    }
    _mWidth = _mStyle.wrapWidth > 0 ? _mStyle.wrapWidth : std::ranges::max(_mRows, {}, &Row::width).width;
}

void Text::addWrapped(std::string_view line) {
    const auto fits = [&](std::size_t length) {
        return _mStyle.wrapWidth <= 0 || makeRow(line.substr(0, length)).width <= _mStyle.wrapWidth;
    };
    // Skips the blanks at `place` and returns the end of the word behind them, or the end of the
    // line.
    const auto wordEndAfter = [&](std::size_t place) {
        return std::min(line.find(' ', line.find_first_not_of(' ', place)), line.size());
    };
    do {
        // Takes the whole rest if it fits. Otherwise it starts with the first word, however wide,
        // and adds words while the row still fits.
        std::size_t length = fits(line.size()) ? line.size() : wordEndAfter(0);
        while (length < line.size() && fits(wordEndAfter(length)))
            length = wordEndAfter(length);
        // A word that is wider than the whole row is broken.
        while (!fits(length) && previousCharacter(line, length) > 0)
            length = previousCharacter(line, length);

        _mRows.push_back(makeRow(line.substr(0, length)));
        // Blanks at the break are dropped, so the next row starts with a letter. Breaking a word
        // leaves at least one character in the row, even one that is too wide, so the loop always
        // moves forward.
        line.remove_prefix(std::min(line.find_first_not_of(' ', length), line.size()));
    } while (!line.empty());
}

void Text::drawContent(Canvas& canvas, const Paint& paint) const {
    double top = 0;
    for (const Row& row : _mRows) {
        const double indent = (_mWidth - row.width) * alignmentShare(_mStyle.align);
        for (const Stretch& stretch : row.stretches)
            canvas.drawText(stretch.text, _mStyle, paint.movedBy({indent + stretch.left, top}));
        top += _mStyle.size * LINE_PITCH;
    }
}

TextBox::TextBox(Display& display, TextBoxStyle style) : DisplayObject(display), _mStyle(std::move(style)) {}

const std::string& TextBox::text() const {
    return _mText;
}

void TextBox::setText(std::string text) {
    _mText = std::move(text);
    _mIsFull = false;
}

void TextBox::type(const std::string& text) {
    if (_mIsFull)
        return;
    const std::size_t oldLength = _mText.size();
    _mText += text;
    // Cuts the new text from its end, a character at a time, and stops at the old length, so
    // earlier text stays even if it is too wide. A box 200 wide has room for 160.
    while (_mText.size() > oldLength && measure(_mText) > _mStyle.size.x - 2 * BOX_PADDING) {
        _mText.resize(previousCharacter(_mText, _mText.size()));
        _mIsFull = true;
    }
}

void TextBox::backspace() {
    if (!_mText.empty())
        _mText.resize(previousCharacter(_mText, _mText.size()));
    _mIsFull = false;
}

Vec2 TextBox::size() const {
    return _mStyle.size;
}

double TextBox::measure(std::string_view text) const {
    return display().graphics().measureText(text, _mStyle.font, _mStyle.fontSize);
}

void TextBox::drawContent(Canvas& canvas, const Paint& paint) const {
    const Vec2 border{BOX_BORDER, BOX_BORDER};
    canvas.drawRectangle(_mStyle.size, paint.tinted(BOX_BORDER_COLOR));
    canvas.drawRectangle(_mStyle.size - border * 2, paint.movedBy(border).tinted(BOX_COLOR));

    const double rowHeight = _mStyle.fontSize * LINE_PITCH;
    const Paint row = paint.movedBy({BOX_PADDING, (_mStyle.size.y - rowHeight) / 2});
    const TextStyle style{.font = _mStyle.font, .size = _mStyle.fontSize};
    // The placeholder is shifted right to leave room for the caret, which stands at the start of
    // an empty box.
    if (_mText.empty())
        canvas.drawText(_mStyle.placeholder, style, row.movedBy({3 * CARET_WIDTH, 0}).tinted(PLACEHOLDER_COLOR));
    else
        canvas.drawText(_mText, style, row.tinted(INK_COLOR));
    // The whole-number division is even in one half second and odd in the next: at 60 ticks a
    // second, ticks 0 to 29 show the caret and 30 to 59 hide it.
    if (display().clock().ticks() / CARET_BLINK_TICKS % 2 == 0)
        canvas.drawRectangle({CARET_WIDTH, rowHeight},
                             row.movedBy({measure(_mText) + CARET_WIDTH, 0}).tinted(INK_COLOR));
}

} // namespace platform
