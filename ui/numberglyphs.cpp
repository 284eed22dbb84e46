/*
 * Looks up the index, advance and ink box of thirteen characters once, at construction, then
 * builds positioned glyph runs from that table. Each call to line walks its text and puts every
 * glyph where the advances before it end. An incomplete table makes each call return nothing.
 */
#include "numberglyphs.h"

namespace ui
{

NumberGlyphs::NumberGlyphs(const QFont &font) : raw_(QRawFont::fromFont(font))
{
    const QList<quint32> indexes = raw_.glyphIndexesForString(
        QString::fromLatin1(kCharacters.data(), qsizetype(kCharacters.size())));
    const QList<QPointF> advances = raw_.advancesForGlyphIndexes(indexes);
    const auto count = qsizetype(glyphs_.size());
    complete_ = raw_.isValid() && indexes.size() == count && advances.size() == count;
    for (qsizetype i = 0; complete_ && i < count; ++i) {
        // Index 0 is the font's missing glyph, so the first one found ends the loop and rules the
        // whole font out.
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
        // The place in kCharacters is also the index into glyphs_: '-' gives 12. Testing for ASCII
        // first keeps the cast to char from turning another character into a listed one.
        const std::size_t at =
            c.unicode() < 128 ? kCharacters.find(char(c.unicode())) : std::string_view::npos;
        if (at == std::string_view::npos) {
            return std::nullopt;
        }
        const Glyph &glyph = glyphs_[at];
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
