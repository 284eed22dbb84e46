#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>

#include <array>
#include <optional>
#include <string_view>

namespace ui
{

// The glyphs of the characters a number is written with, looked up once for a font, so that a
// number can be set without laying out and shaping its text anew.
class NumberGlyphs
{
public:
    explicit NumberGlyphs(const QFont &font);

    struct Line {
        QGlyphRun glyphs; // positions relative to the start of the baseline
        qreal width = 0;  // the advances, as a laid-out line's natural width
        qreal inkTop = 0; // above the baseline, negative
        qreal inkBottom = 0;
    };
    // Nothing for a text with any other character, or when the font lacks one of them.
    std::optional<Line> line(const QString &text) const;

private:
    static constexpr std::string_view kCharacters = " 0123456789.-";

    struct Glyph {
        quint32 index = 0;
        qreal advance = 0;
        QRectF ink;
    };

    QRawFont raw_;
    std::array<Glyph, kCharacters.size()> glyphs_{};
    bool complete_ = true;
};

} // namespace ui
