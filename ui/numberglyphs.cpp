#include "numberglyphs.h"

#include <cstring>

namespace ui
{

NumberGlyphs::NumberGlyphs(const QFont &font) : raw_(QRawFont::fromFont(font))
{
    const QString characters = QString::fromLatin1(kCharacters);
    const QList<quint32> indexes = raw_.glyphIndexesForString(characters);
    const QList<QPointF> advances = raw_.advancesForGlyphIndexes(indexes);
    complete_ = raw_.isValid() && indexes.size() == kCount && advances.size() == kCount;
    for (int i = 0; complete_ && i < kCount; ++i) {
        complete_ = indexes[i] != 0;
        glyphs_[std::size_t(i)] = {indexes[i], advances[i].x(), raw_.boundingRect(indexes[i])};
    }
}

std::optional<NumberGlyphs::Line> NumberGlyphs::line(const QString &text) const
{
    if (!complete_ || text.isEmpty()) {
        return std::nullopt;
    }
    QList<quint32> indexes;
    QList<QPointF> positions;
    indexes.reserve(text.size());
    positions.reserve(text.size());
    Line line;
    for (const QChar c : text) {
        const char *found = c.unicode() < 128 && c.unicode() != 0
                                ? std::strchr(kCharacters, char(c.unicode()))
                                : nullptr;
        if (found == nullptr) {
            return std::nullopt;
        }
        const Glyph &glyph = glyphs_[std::size_t(found - kCharacters)];
        indexes.append(glyph.index);
        positions.append(QPointF(line.width, 0));
        line.inkTop = std::min(line.inkTop, glyph.ink.top());
        line.inkBottom = std::max(line.inkBottom, glyph.ink.bottom());
        line.width += glyph.advance;
    }
    line.glyphs.setRawFont(raw_);
    line.glyphs.setGlyphIndexes(indexes);
    line.glyphs.setPositions(positions);
    return line;
}

} // namespace ui
