// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace ui
{

// Whether pixels kept from an earlier drawing may be copied onto the painter's device in place of
// drawing again: only where one unit is one device pixel and whole units fall on whole pixels, as
// they did when the drawing was kept. Enlarged, by a scale or by the pixel ratio, a copy would be
// stretched; the drawing is made again at the device's own resolution.
inline bool mayCopyKeptPixels(const QPainter &painter)
{
    const QTransform toDevice = painter.deviceTransform();
    return toDevice.type() <= QTransform::TxTranslate &&
           toDevice.dx() == std::round(toDevice.dx()) && toDevice.dy() == std::round(toDevice.dy());
}

// Drawings kept as images, so that painting one again is a copy, not a new drawing. The
// drawings are aliased and opaque, so a copy placed by whole pixels lands on the very pixels the
// drawing itself would; each is found again by what it looks like relative to the pixel grid.
template <typename Key> class SpriteCache
{
public:
    explicit SpriteCache(std::size_t capacity) : capacity_(capacity) {}

    // Paints the drawing that draw makes inside area (whole pixels, in the painter's coordinates),
    // from the image kept for key, or drawn now and kept; drawn directly where a copy would not be
    // the drawing's own pixels.
    template <typename Draw> void paint(QPainter &painter, const Key &key, QRect area, Draw &&draw)
    {
        if (!mayCopyKeptPixels(painter) || area.isEmpty()) {
            draw(painter);
            return;
        }
        painter.drawImage(area.topLeft(), find(key, area, draw));
    }

    // The image of the drawing that draw makes inside area, kept for key.
    template <typename Draw> const QImage &find(const Key &key, QRect area, Draw &&draw)
    {
        for (auto entry = kept_.begin(); entry != kept_.end(); ++entry) {
            if (entry->first == key && entry->second.size() == area.size()) {
                // The most recent first: a moving drawing comes back to the few it cycles through.
                std::rotate(kept_.begin(), entry, entry + 1);
                return kept_.front().second;
            }
        }
        QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter on(&image);
            on.translate(-area.topLeft());
            draw(on);
        }
        if (kept_.size() == capacity_) {
            kept_.pop_back();
        }
        kept_.insert(kept_.begin(), {key, std::move(image)});
        return kept_.front().second;
    }

private:
    std::size_t capacity_;
    std::vector<std::pair<Key, QImage>> kept_;
};

} // namespace ui
