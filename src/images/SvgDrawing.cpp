// SPDX-License-Identifier: MIT
#include "SvgDrawing.h"

#include "GlyphPicture.h"
#include "PictureChecks.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <charconv>
#include <cmath>

namespace tessorin {

namespace {

// Far beyond any drawing of a glyph, far below where sizes and sums overflow.
constexpr double NumberLimit = 1 << 20;

// Whether every number in an attribute's value lies within the limit. Names
// and embedded data carry digits that are no numbers.
bool NumbersInRange(QStringView name, QStringView value)
{
    if (name == u"id" || name == u"class" || name.endsWith(u"href") || value.startsWith(u"data:"))
        return true;
    const QByteArray bytes = value.toLatin1();
    const char* at = bytes.constData();
    const char* const end = at + bytes.size();
    while (at < end) {
        const bool starts = (*at >= '0' && *at <= '9') || (*at == '.' && at + 1 < end && at[1] >= '0' && at[1] <= '9');
        if (!starts) {
            ++at;
            continue;
        }
        double number = 0;
        const auto [next, error] = std::from_chars(at, end, number);
        if (error == std::errc::result_out_of_range || std::fabs(number) >= NumberLimit)
            return false;
        at = next > at ? next : at + 1;
    }
    return true;
}

} // namespace

SvgDrawing::SvgDrawing(const QByteArray& bytes)
{
    if (!SvgWithinBounds(bytes))
        return;
    // One pass of our own for the numbers and the tags; Qt's reader limits
    // what its entities expand to.
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        for (const QXmlStreamAttribute& a : xml.attributes())
            if (!NumbersInRange(a.name(), a.value()))
                return;
        if (xml.name() == u"title") {
            const QString text = xml.readElementText(QXmlStreamReader::SkipChildElements);
            if (text.startsWith(QLatin1String(TagKey) + u' '))
                tags_ = text.mid(qsizetype(sizeof(TagKey))).split(u' ', Qt::SkipEmptyParts);
        }
    }
    if (xml.hasError())
        return;
    auto renderer = std::make_unique<QSvgRenderer>(bytes);
    if (!renderer->isValid() || renderer->defaultSize().isEmpty())
        return;
    size_ = renderer->defaultSize();
    renderer_ = std::move(renderer);
}

SvgDrawing::~SvgDrawing() = default;

QImage SvgDrawing::Render(QSize size) const
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull() || !renderer_)
        return {};
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer_->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace tessorin
