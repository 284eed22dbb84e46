// SPDX-License-Identifier: GPL-3.0-or-later
#include "portablepixmap.h"

#include <optional>

namespace ui
{

namespace
{

// Reads the header's fields one by one: whitespace and comments between them, as the format has.
class Header
{
public:
    explicit Header(QByteArrayView data) : data_(data) {}

    std::optional<int> number()
    {
        skipBlanks();
        constexpr int kLimit = 1 << 16;
        int value = 0;
        const qsizetype start = at_;
        while (at_ < data_.size() && data_[at_] >= '0' && data_[at_] <= '9') {
            // The limit is tested after each digit, so value is at most 65536 before this line and
            // 655369 after it: a long run of digits cannot overflow the int.
            value = value * 10 + (data_[at_++] - '0');
            if (value > kLimit) {
                return std::nullopt;
            }
        }
        return at_ == start ? std::nullopt : std::optional<int>(value);
    }

    // One whitespace byte ends the header; the pixels follow it.
    std::optional<qsizetype> pixelsStart()
    {
        // Only one byte is taken, without skipBlanks(): a first pixel byte of 10 or 32 would pass
        // for a blank, and one of 35 for the start of a comment.
        if (at_ >= data_.size() || !isBlank(data_[at_])) {
            return std::nullopt;
        }
        return at_ + 1;
    }

    bool consume(QByteArrayView text)
    {
        if (!data_.sliced(at_).startsWith(text)) {
            return false;
        }
        at_ += text.size();
        return true;
    }

private:
    static bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

    void skipBlanks()
    {
        while (at_ < data_.size()) {
            if (isBlank(data_[at_])) {
                ++at_;
            } else if (data_[at_] == '#') {
                // Stops on the newline, which the outer loop then skips as a blank; an unended
                // comment runs to the end of the data.
                while (at_ < data_.size() && data_[at_] != '\n') {
                    ++at_;
                }
            } else {
                return;
            }
        }
    }

    QByteArrayView data_;
    qsizetype at_ = 0;
};

} // namespace

QImage readPortablePixmap(QByteArrayView data)
{
    Header header(data);
    if (!header.consume("P6")) {
        return {};
    }
    const std::optional<int> width = header.number();
    const std::optional<int> height = header.number();
    const std::optional<int> maxValue = header.number();
    const std::optional<qsizetype> start = header.pixelsStart();
    // A failed read is noticed only here. An empty maxValue also differs from 255, so a missing
    // one is rejected too.
    if (!width || !height || maxValue != 255 || !start || *width == 0 || *height == 0) {
        return {};
    }
    const qsizetype rowBytes = qsizetype(*width) * 3;
    // Bytes beyond the last row are ignored.
    if (data.size() - *start < rowBytes * *height) {
        return {};
    }
    QImage image(*width, *height, QImage::Format_RGB888);
    for (int y = 0; y < *height; ++y) {
        // Copied row by row because QImage pads its scan lines to four bytes: a width of 3 gives 9
        // bytes in data but 12 in the image.
        std::copy_n(data.data() + *start + y * rowBytes, rowBytes, image.scanLine(y));
    }
    return image;
}

} // namespace ui
