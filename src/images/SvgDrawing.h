// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QStringList>

#include <memory>

class QSvgRenderer;

namespace tessorin {

// An SVG as Qt SVG draws it, whatever image plugins are installed. Our own
// bounds come first: at most 256 attributes to an element, 256 levels deep,
// and no number in an attribute of 2^20 or more. Invalid when they or Qt
// SVG refuse it, or when it declares no size.
class SvgDrawing {
public:
    explicit SvgDrawing(const QByteArray& bytes);
    ~SvgDrawing();

    bool IsValid() const { return renderer_ != nullptr; }
    // Its width and height, else its viewBox's, in pixels.
    QSize Size() const { return size_; }
    // The tags of a title that begins with the tag key, as render writes.
    const QStringList& Tags() const { return tags_; }
    // Drawn whole into `size`, on a see-through ground.
    QImage Render(QSize size) const;

private:
    std::unique_ptr<QSvgRenderer> renderer_;
    QSize size_;
    QStringList tags_;
};

} // namespace tessorin
