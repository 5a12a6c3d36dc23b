/*
 * Paints a share poster for one payload, in portrait or landscape as the preset decides. The
 * constructor resolves the gradient colours, decodes the hero PNG and encodes the URL into a QR
 * matrix, once for each painter. layout turns a size into every rectangle and the number of title
 * and subtitle lines. paint calls layout again and draws into those rectangles with the same font
 * helpers, so the text it wraps matches the line counts layout chose. For right-to-left locales,
 * the start-side rectangles are mirrored inside the content area, and the painter's layout
 * direction flips start-aligned text and the hero pill rows.
 */
#include "features/share/share_poster_painter.h"

#include "shared/rendering/emoji_font.h"
#include "shared/rendering/mirrored_rect.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tolvaren {

namespace {

const QColor kNavy = QColor::fromRgba(0xFF0F172A);
const QColor kNearWhite = QColor::fromRgba(0xFFF8FAFC);
const QColor kSlate = QColor::fromRgba(0xFF475569);
const QColor kGrey = QColor::fromRgba(0xFF94A3B8);
const QColor kPaleYellow = QColor::fromRgba(0xFFFEF08A);
const QColor kStarYellow = QColor::fromRgba(0xFFFACC15);
const QColor kLightBlue = QColor::fromRgba(0xFFE0F2FE);
const QColor kLightGreen = QColor::fromRgba(0xFFDCFCE7);
const QColor kLightRose = QColor::fromRgba(0xFFFECDD3);

constexpr double kCardRadius = 18;
constexpr double kCardInset = 9;
constexpr double kPanelRadius = 14;
constexpr double kPanelShadow = 4;
constexpr double kPanelPadding = 9;
constexpr double kOutline = 2;
constexpr double kThinOutline = 1.2;
constexpr double kPillHeight = 18;
constexpr double kPillPadding = 7;
constexpr double kGap = 5;
constexpr double kQrMargin = 5;
constexpr double kLandscapeQrColumn = 86;
constexpr double kMinLandscapeColumn = 140;
constexpr int kMaxItems = 8;
constexpr int kMaxTags = 3;
constexpr int kMaxStars = 3;

const QString kPlainTag = QStringLiteral("\u26A1 TolvAren \u00B7 3D");
const QString kStar = QStringLiteral("\u2605");
const QString kFire = QStringLiteral("\U0001F525 ");

QFont posterFont(double pixelSize, QFont::Weight weight) {
    // The emoji-fallback base font is built once and copied on each call. The pixel size is
    // rounded and kept at least 1, so a fractional or zero size still yields a usable font.
    static const QFont base = withEmojiFallback(QFont());
    QFont font = base;
    font.setPixelSize(std::max(1, qRound(pixelSize)));
    font.setWeight(weight);
    return font;
}

QFont tagFont() { return posterFont(9, QFont::Black); }
QFont pillFont() { return posterFont(9, QFont::Bold); }
QFont titleFont() { return posterFont(17, QFont::Black); }
QFont subtitleFont() { return posterFont(10, QFont::Medium); }
QFont footerFont() { return posterFont(9, QFont::Bold); }
QFont hostFont() { return posterFont(8, QFont::Normal); }

// Breaks text into at most maxLines lines of the width; the last line ends in
// an ellipsis when text is left over.
QStringList wrapText(const QString& source, const QFont& font, double width, int maxLines) {
    // Newlines become spaces so the text lays out as one paragraph. The wrap mode breaks at word
    // boundaries, or anywhere inside a word wider than the width.
    QString text = source;
    text.replace(u'\n', u' ');
    QStringList lines;
    // Empty text, a non-positive width or a non-positive limit yields no lines, and linesHeight
    // then gives 0 for them.
    if (text.isEmpty() || width <= 0 || maxLines <= 0) {
        return lines;
    }
    const QFontMetricsF metrics(font);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) {
            break;
        }
        line.setLineWidth(width);
        // When only one line is left in the limit, that line takes all remaining text and elides
        // it instead of wrapping it. With maxLines 2, a long title becomes one wrapped line plus
        // an elided remainder; with maxLines 1, the whole text is elided to the width.
        if (lines.size() == maxLines - 1) {
            const QString rest = text.mid(line.textStart()).trimmed();
            lines.append(metrics.elidedText(rest, Qt::ElideRight, width));
            break;
        }
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

double linesHeight(const QFont& font, int lines) { return QFontMetricsF(font).height() * lines; }

void drawLines(QPainter& painter, const QRectF& rect, const QStringList& lines, const QFont& font,
               const QColor& color, Qt::Alignment horizontal) {
    painter.setFont(font);
    painter.setPen(color);
    // Each line gets its own row, one font height tall and stacked down from the rect's top, with
    // the given horizontal alignment and vertical centring inside the row.
    const double lineHeight = QFontMetricsF(font).height();
    double y = rect.top();
    for (const QString& line : lines) {
        painter.drawText(QRectF(rect.left(), y, rect.width(), lineHeight),
                         int(horizontal | Qt::AlignVCenter | Qt::TextSingleLine), line);
        y += lineHeight;
    }
}

struct Pill {
    QString text;
    QColor fill;
};

struct PlacedPill {
    QRectF rect;
    QString text;
    QColor fill;
};

// Lays pills out in rows no wider than width. Rows align to the start, the
// centre or the end; the result is relative to (0, 0).
QList<PlacedPill> wrapPills(const QList<Pill>& pills, const QFont& font, double width, Qt::Alignment align,
                            bool rightToLeft, QSizeF* extent, double maxHeight = -1) {
    const QFontMetricsF metrics(font);
    QList<QList<PlacedPill>> rows;
    QList<double> rowWidths;
    double x = 0;
    for (const Pill& pill : pills) {
        // A pill's width is its text advance plus 7 on each side, capped at the row width. An
        // over-long pill therefore fills a row by itself, and drawPill elides its text.
        const double pillWidth = std::min(metrics.horizontalAdvance(pill.text) + 2 * kPillPadding, width);
        // A new row starts when none exists yet or when the pill would overflow a row that already
        // holds one. The x > 0 test means the first pill of a row is always accepted.
        if (rows.isEmpty() || (x > 0 && x + pillWidth > width)) {
            rows.append(QList<PlacedPill>());
            rowWidths.append(0);
            x = 0;
        }
        rows.back().append({QRectF(x, 0, pillWidth, kPillHeight), pill.text, pill.fill});
        x += pillWidth + kGap;
        // The recorded row width leaves out the trailing gap after the last pill.
        rowWidths.back() = x - kGap;
    }
    if (maxHeight >= 0) {
        // Only whole rows are shown.
        const auto fitting = static_cast<qsizetype>(std::max(0.0, std::floor((maxHeight + kGap) / (kPillHeight + kGap))));
        if (rows.size() > fitting) {
            rows.resize(fitting);
            rowWidths.resize(fitting);
        }
    }
    QList<PlacedPill> placed;
    double maxRow = 0;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const double rowWidth = rowWidths.at(r);
        maxRow = std::max(maxRow, rowWidth);
        double shift = 0;
        // Centred rows split the spare width on both sides. Start-aligned rows in right to left
        // are pushed to the right edge, and in left to right they stay at 0.
        if (align & Qt::AlignHCenter) {
            shift = (width - rowWidth) / 2;
        } else if (rightToLeft) {
            shift = width - rowWidth;
        }
        for (PlacedPill pill : rows.at(r)) {
            double left = pill.rect.left();
            if (rightToLeft) {
                // In right to left each pill is reflected within its own row. In a 100-wide row, a
                // pill at 0..40 moves to 60..100, so the first pill reads first from the right.
                left = rowWidth - pill.rect.right();  // first pill at the reading start
            }
            pill.rect.moveTo(left + shift, static_cast<double>(r) * (kPillHeight + kGap));
            placed.append(pill);
        }
    }
    if (extent) {
        // The extent is the widest row by n·23 − 5 in height, or 0 by 0 with no rows, so callers
        // can centre the block.
        const double height = rows.isEmpty() ? 0 : static_cast<double>(rows.size()) * (kPillHeight + kGap) - kGap;
        *extent = QSizeF(maxRow, height);
    }
    return placed;
}

void drawPill(QPainter& painter, const QRectF& rect, const QString& text, const QColor& fill,
              const QFont& font) {
    painter.setPen(QPen(kNavy, kThinOutline));
    painter.setBrush(fill);
    const double radius = rect.height() / 2;
    painter.drawRoundedRect(rect, radius, radius);
    painter.setFont(font);
    painter.setPen(kNavy);
    const QRectF inner = rect.adjusted(kPillPadding - 1, 0, -(kPillPadding - 1), 0);
    // The rounded outline takes the pill's full rect. The text is elided to fit inside the padding
    // less one pixel on each side.
    const QString shown = QFontMetricsF(font).elidedText(text, Qt::ElideRight, inner.width() + 1);
    painter.drawText(inner, int(Qt::AlignCenter | Qt::TextSingleLine), shown);
}

void drawPlacedPills(QPainter& painter, const QList<PlacedPill>& pills, const QPointF& origin,
                     const QFont& font) {
    for (const PlacedPill& pill : pills) {
        drawPill(painter, pill.rect.translated(origin), pill.text, pill.fill, font);
    }
}

// A white game controller centred in rect, its cut-outs in the background colour.
void drawController(QPainter& painter, const QRectF& rect, const QColor& background) {
    // Every measurement scales with the rect's width only, so a rect taller than it is wide leaves
    // space above and below. The body is 0.68w by 0.38w, with its top 0.18w above the centre.
    const double w = rect.width();
    const QRectF body(rect.center().x() - w * 0.34, rect.center().y() - w * 0.18, w * 0.68, w * 0.38);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(body, body.height() * 0.45, body.height() * 0.45);
    const double grip = w * 0.16;
    painter.drawEllipse(QRectF(body.left() - grip * 0.1, body.bottom() - grip * 0.9, grip, grip));
    painter.drawEllipse(QRectF(body.right() - grip * 0.9, body.bottom() - grip * 0.9, grip, grip));
    // The cut-outs are filled with the background colour so they read as holes: a plus-shaped pad
    // a quarter of the way in from the body's left, and two buttons set diagonally a quarter of
    // the way in from the right.
    painter.setBrush(background);
    const double arm = w * 0.05;
    const QPointF pad(body.left() + body.width() * 0.26, body.center().y());
    painter.drawRect(QRectF(pad.x() - arm * 2.2, pad.y() - arm / 2, arm * 4.4, arm));
    painter.drawRect(QRectF(pad.x() - arm / 2, pad.y() - arm * 2.2, arm, arm * 4.4));
    const double button = w * 0.075;
    const QPointF buttons(body.right() - body.width() * 0.26, body.center().y());
    painter.drawEllipse(QPointF(buttons.x() + button, buttons.y() - button * 0.6), button / 2, button / 2);
    painter.drawEllipse(QPointF(buttons.x() - button * 0.4, buttons.y() + button * 0.6), button / 2, button / 2);
}

}  // namespace

SharePosterPainter::SharePosterPainter(SharePayload payload, SharePlatformPreset preset, ShareLocale locale)
    : payload_(std::move(payload)), preset_(preset), locale_(std::move(locale)), copy_(ShareCopy::of(locale_)) {
    std::tie(accentA_, accentB_) = payload_.gradientColors();
    if (payload_.heroImagePng) {
        // If the bytes fail to decode, hero_ stays null and paintHero draws the placeholder
        // instead.
        hero_.loadFromData(*payload_.heroImagePng, "PNG");
    }
    // When encoding yields no matrix, paintQrBox still draws the empty white box.
    qr_ = QrMatrix::encode(payload_.url);
}

QString SharePosterPainter::tagText() const {
    switch (payload_.contentType) {
    case ShareContentType::liveBattle: return copy_.liveMatchTag;
    // A result whose won flag is unset is treated as a loss and gets the plain match-result tag.
    case ShareContentType::result: return payload_.won.value_or(false) ? copy_.victoryTag : copy_.matchResultTag;
    case ShareContentType::favorites: return copy_.favoritesTag;
    case ShareContentType::achievements: return copy_.achievementsTag;
    case ShareContentType::game:
    case ShareContentType::page: return kPlainTag;
    }
    // This return is reached only for a content type outside the listed cases.
    return kPlainTag;
}

QStringList SharePosterPainter::scorePills() const {
    QStringList pills;
    // Only a positive star count makes a pill, and it is clamped to at most three stars, so 5
    // gives three star glyphs.
    if (payload_.stars && *payload_.stars > 0) {
        pills.append(kStar.repeated(std::clamp(*payload_.stars, 1, kMaxStars)));
    }
    if (payload_.level) {
        pills.append(copy_.levelLabel + u' ' + QString::number(*payload_.level));
    }
    if (payload_.score) {
        pills.append(copy_.scoreLabel + u' ' + QString::number(*payload_.score));
    }
    if (payload_.newBest) {
        pills.append(kFire + copy_.newBestLabel);
    }
    return pills;
}

QStringList SharePosterPainter::heroChips() const {
    // Items win over tags. Up to 8 items are taken, or up to 3 tags when there are no items.
    return payload_.items.isEmpty() ? payload_.tags.mid(0, kMaxTags) : payload_.items.mid(0, kMaxItems);
}

namespace {

// The conditions and their order must match scorePills exactly, because each text is taken by a
// running index. A mismatch would pair the wrong colour with a text or read past the end of texts.
QList<Pill> coloredScorePills(const SharePayload& payload, const QStringList& texts) {
    QList<Pill> pills;
    qsizetype next = 0;
    if (payload.stars && *payload.stars > 0) {
        pills.append({texts.at(next++), kStarYellow});
    }
    if (payload.level) {
        pills.append({texts.at(next++), kLightBlue});
    }
    if (payload.score) {
        pills.append({texts.at(next++), kLightGreen});
    }
    if (payload.newBest) {
        pills.append({texts.at(next++), kLightRose});
    }
    return pills;
}

}  // namespace

SharePosterLayout SharePosterPainter::layout(const QSizeF& size) const {
    SharePosterLayout result;
    result.landscape = SharePlatformPresets::isLandscape(preset_);
    result.rightToLeft = SharePayload::isRtl(locale_);
    result.card = QRectF(QPointF(0, 0), size);
    // The panel is inset 9 on each side, plus a further 4 at the bottom for the navy shadow drawn
    // 4 pixels lower. Example: a 300 by 400 card gives a panel at (9, 9) of 282 by 378 and a
    // content area at (18, 18) of 264 by 360.
    result.panel = result.card.adjusted(kCardInset, kCardInset, -kCardInset, -kCardInset - kPanelShadow);
    const QRectF content = result.panel.adjusted(kPanelPadding, kPanelPadding, -kPanelPadding, -kPanelPadding);

    // The tag pill is as wide as its text plus padding, but never wider than the content area.
    const double tagWidth = std::min(QFontMetricsF(tagFont()).horizontalAdvance(tagText()) + 2 * kPillPadding,
                                     content.width());
    // The score pills are wrapped once, at the strip's width, and placed at
    // the strip's corner once it has its place.
    const QList<Pill> pills = coloredScorePills(payload_, scorePills());
    QList<PlacedPill> placedPills;
    QSizeF strip;

    if (!result.landscape) {
        // The footer is the QR size plus 6 above and 6 below.
        const double footerHeight = kPortraitQrSize + 2 * 6;
        placedPills = wrapPills(pills, pillFont(), content.width(), Qt::AlignLeft, result.rightToLeft, &strip);
        result.titleLines = static_cast<int>(wrapText(payload_.title, titleFont(), content.width(), 2).size());
        result.subtitleLines =
            static_cast<int>(wrapText(payload_.subtitle, subtitleFont(), content.width(), 2).size());
        const double titleHeight = linesHeight(titleFont(), result.titleLines);
        const double subtitleHeight = linesHeight(subtitleFont(), result.subtitleLines);
        double y = content.top();
        result.tag = QRectF(content.left(), y, tagWidth, kPillHeight);
        y += kPillHeight + kGap + 1;
        // below is the height that everything under the hero needs. The hero gets whatever is
        // left, never less than 0, so a short poster shrinks the hero instead of pushing the
        // footer out of the panel.
        double below = kGap + 3 + titleHeight + (strip.height() > 0 ? kGap + strip.height() : 0) +
                       (subtitleHeight > 0 ? kGap - 1 + subtitleHeight : 0) + kGap + 3 + footerHeight;
        const double heroHeight = std::max(0.0, content.bottom() - y - below);
        result.hero = QRectF(content.left(), y, content.width(), heroHeight);
        y += heroHeight + kGap + 3;
        result.title = QRectF(content.left(), y, content.width(), titleHeight);
        y += titleHeight;
        if (strip.height() > 0) {
            y += kGap;
            result.scoreStrip = QRectF(content.left(), y, content.width(), strip.height());
            y += strip.height();
        }
        // The gap before the subtitle is added only when the subtitle has lines. The subtitle rect
        // is still set, with 0 height.
        if (subtitleHeight > 0) {
            y += kGap - 1;
        }
        result.subtitle = QRectF(content.left(), y, content.width(), subtitleHeight);
        // The footer is pinned to the content bottom, not placed after the subtitle.
        result.footer = QRectF(content.left(), content.bottom() - footerHeight, content.width(), footerHeight);
        result.qrBox = QRectF(result.footer.right() - 6 - kPortraitQrSize, result.footer.top() + 6,
                              kPortraitQrSize, kPortraitQrSize);
        const double hostHeight = QFontMetricsF(hostFont()).height();
        // The host line sits 6 above the footer's bottom and runs from 8 inside the footer's start
        // edge to 8 before the QR box.
        result.hostLine = QRectF(result.footer.left() + 8, result.footer.bottom() - 6 - hostHeight,
                                 result.qrBox.left() - 8 - result.footer.left() - 8, hostHeight);
        if (result.rightToLeft) {
            // Only these three rectangles are mirrored in portrait; the others span the full
            // content width, and their text alignment flips through the painter's layout
            // direction.
            for (QRectF* rect : {&result.tag, &result.qrBox, &result.hostLine}) {
                *rect = mirroredIn(*rect, content);
            }
        }
    } else {
        // After the QR column and two gaps of 10, the hero gets 4/9 of the remaining width and the
        // text column gets the rest.
        const double flexible = content.width() - kLandscapeQrColumn - 2 * (kGap + 5);
        double heroWidth = flexible * 4 / 9;
        double columnWidth = flexible - heroWidth;
        // Example: with flexible 270 the hero gets 120 and the column 150, which is kept. With
        // flexible 200 the column would be 88.9, so it becomes 140 and the hero 60. With flexible
        // 100 the column takes all 100 and the hero width is 0.
        if (columnWidth < kMinLandscapeColumn) {
            // A narrow poster narrows the hero rather than the text column.
            columnWidth = std::min(flexible, kMinLandscapeColumn);
            heroWidth = flexible - columnWidth;
        }
        result.hero = QRectF(content.left(), content.top(), heroWidth, content.height());
        const double columnLeft = result.hero.right() + kGap + 5;
        const QRectF column(columnLeft, content.top(), columnWidth, content.height());
        placedPills = wrapPills(pills, pillFont(), columnWidth, Qt::AlignLeft, result.rightToLeft, &strip);
        const double taglineHeight = QFontMetricsF(footerFont()).height();
        // The tagline is pinned 2 pixels above the content bottom, and the loops below shrink the
        // text column to fit above it.
        result.tagline = QRectF(columnLeft, content.bottom() - taglineHeight - 2, columnWidth, taglineHeight);
        double y = column.top() + 2;
        result.tag = QRectF(columnLeft, y, std::min(tagWidth, columnWidth), kPillHeight);
        y += kPillHeight + kGap + 2;
        // A short poster gives up the subtitle's lines, then the title's
        // second line, before the column runs into the tagline.
        int& titleLines = result.titleLines;
        int& subtitleLines = result.subtitleLines;
        titleLines = static_cast<int>(wrapText(payload_.title, titleFont(), columnWidth, 2).size());
        subtitleLines = static_cast<int>(wrapText(payload_.subtitle, subtitleFont(), columnWidth, 2).size());
        const double stripHeight = strip.height() > 0 ? kGap + strip.height() : 0;
        // The lambda reads titleLines and subtitleLines by reference, so each decrement in the
        // loops changes the next check. It always counts the gap before the subtitle, even at zero
        // subtitle lines.
        const auto columnBottom = [&] {
            return y + linesHeight(titleFont(), titleLines) + stripHeight + kGap - 1 +
                   linesHeight(subtitleFont(), subtitleLines);
        };
        // Subtitle lines go first and may reach 0. Title lines are reduced afterwards but never
        // below 1.
        while (subtitleLines > 0 && columnBottom() > result.tagline.top()) {
            --subtitleLines;
        }
        while (titleLines > 1 && columnBottom() > result.tagline.top()) {
            --titleLines;
        }
        const double titleHeight = linesHeight(titleFont(), titleLines);
        const double subtitleHeight = linesHeight(subtitleFont(), subtitleLines);
        result.title = QRectF(columnLeft, y, columnWidth, titleHeight);
        y += titleHeight;
        if (strip.height() > 0) {
            y += kGap;
            result.scoreStrip = QRectF(columnLeft, y, columnWidth, strip.height());
            y += strip.height();
        }
        y += kGap - 1;
        result.subtitle = QRectF(columnLeft, y, columnWidth, subtitleHeight);
        // The QR is centred inside its 86-wide column, which begins one 10-pixel gap after the
        // text column.
        const double qrLeft = column.right() + kGap + 5 + (kLandscapeQrColumn - kLandscapeQrSize) / 2;
        const double captionHeight = linesHeight(footerFont(), 2);
        // The QR and its two-line caption are centred together on the content's vertical middle.
        const double qrTop = content.center().y() - (kLandscapeQrSize + kGap + captionHeight) / 2;
        result.qrBox = QRectF(qrLeft, qrTop, kLandscapeQrSize, kLandscapeQrSize);
        if (result.rightToLeft) {
            for (QRectF* rect : {&result.hero, &result.tag, &result.title, &result.scoreStrip, &result.subtitle,
                                 &result.tagline, &result.qrBox}) {
                // Null rectangles, such as the score strip when there are no pills, are skipped
                // and left as they are.
                if (!rect->isNull()) {
                    *rect = mirroredIn(*rect, content);
                }
            }
        }
    }
    // The pill rects are offsets from (0, 0) worked out before the strip had a place. They are
    // moved to the strip's corner here, and no strip means no pill rects.
    if (!result.scoreStrip.isEmpty()) {
        for (const PlacedPill& pill : placedPills) {
            result.scorePills.append(pill.rect.translated(result.scoreStrip.topLeft()));
        }
    }
    // The QR modules are drawn 5 pixels inside the white box's edge.
    result.qrModules = result.qrBox.adjusted(kQrMargin, kQrMargin, -kQrMargin, -kQrMargin);
    return result;
}

void SharePosterPainter::paint(QPainter& painter, const QSizeF& size) const {
    // Layout is worked out again on every paint, so one painter can draw at any size.
    const SharePosterLayout geometry = layout(size);
    const Qt::Alignment start = Qt::AlignLeft;  // mirrored by the layout direction
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Setting the direction here makes the AlignLeft start alignment below read from the right in
    // right-to-left locales.
    painter.setLayoutDirection(geometry.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);

    // Card and panel.
    QLinearGradient gradient(geometry.card.topLeft(), geometry.card.bottomRight());
    // The card is a diagonal gradient between the two accents. The navy panel shadow is drawn 4
    // pixels lower and then covered by the white panel, leaving a navy lip along the bottom.
    gradient.setColorAt(0, accentA_);
    gradient.setColorAt(1, accentB_);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRoundedRect(geometry.card, kCardRadius, kCardRadius);
    painter.setBrush(kNavy);
    painter.drawRoundedRect(geometry.panel.translated(0, kPanelShadow), kPanelRadius, kPanelRadius);
    painter.setPen(QPen(kNavy, kOutline));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(geometry.panel, kPanelRadius, kPanelRadius);

    drawPill(painter, geometry.tag, tagText(), kPaleYellow, tagFont());
    paintHero(painter, geometry.hero);

    // The title is wrapped again with the line count layout settled on, so a shortened landscape
    // title is drawn with just that many lines, elided at the end.
    drawLines(painter, geometry.title,
              wrapText(payload_.title, titleFont(), geometry.title.width(), geometry.titleLines),
              titleFont(), kNavy, start);
    const QList<Pill> pills = coloredScorePills(payload_, scorePills());
    // The loop is bounded by the placed rects, which are empty when there is no strip. Both lists
    // come from the same ordered pills, so index i pairs each rect with its own text and colour.
    for (qsizetype i = 0; i < geometry.scorePills.size(); ++i) {
        drawPill(painter, geometry.scorePills.at(i), pills.at(i).text, pills.at(i).fill, pillFont());
    }
    drawLines(painter, geometry.subtitle,
              wrapText(payload_.subtitle, subtitleFont(), geometry.subtitle.width(), geometry.subtitleLines),
              subtitleFont(), kSlate, start);

    if (geometry.landscape) {
        const QFontMetricsF footer(footerFont());
        drawLines(painter, geometry.tagline, wrapText(copy_.tagline, footerFont(), geometry.tagline.width(), 1),
                  footerFont(), accentA_, start);
        // The caption is as wide as the QR column, centred under the QR box, and holds up to two
        // lines.
        const QRectF caption(geometry.qrBox.center().x() - kLandscapeQrColumn / 2, geometry.qrBox.bottom() + kGap,
                             kLandscapeQrColumn, footer.height() * 2);
        drawLines(painter, caption, wrapText(copy_.scanToPlay, footerFont(), caption.width(), 2), footerFont(), kNavy,
                  Qt::AlignHCenter);
    } else {
        paintPortraitFooter(painter, geometry);
    }
    paintQrBox(painter, geometry);
    painter.restore();
}

void SharePosterPainter::paintPortraitFooter(QPainter& painter, const SharePosterLayout& geometry) const {
    const Qt::Alignment start = Qt::AlignLeft;  // mirrored by the layout direction
    painter.setPen(QPen(kNavy, kThinOutline + 0.3));
    painter.setBrush(kNearWhite);
    painter.drawRoundedRect(geometry.footer, 10, 10);
    // The text area spans the host line's width, from 6 below the footer's top down to the host
    // line's top.
    const QRectF texts(geometry.hostLine.left(), geometry.footer.top() + 6, geometry.hostLine.width(),
                       geometry.hostLine.top() - geometry.footer.top() - 6);
    const QStringList scan = wrapText(copy_.scanToPlay, footerFont(), texts.width(), 2);
    const QStringList tagline = wrapText(copy_.tagline, footerFont(), texts.width(), 1);
    const double lineHeight = QFontMetricsF(footerFont()).height();
    const double used = lineHeight * static_cast<double>(scan.size() + tagline.size());
    // The scan lines and the tagline are centred as one block. When they overflow, the block
    // starts at the area's top instead of above it.
    const double top = texts.top() + std::max(0.0, (texts.height() - used) / 2);
    drawLines(painter, QRectF(texts.left(), top, texts.width(), lineHeight * 2), scan, footerFont(), kNavy, start);
    drawLines(painter,
              QRectF(texts.left(), top + lineHeight * static_cast<double>(scan.size()), texts.width(), lineHeight),
              tagline, footerFont(), accentA_, start);
    drawLines(painter, geometry.hostLine,
              wrapText(SharePayload::webHostName(), hostFont(), geometry.hostLine.width(), 1), hostFont(), kGrey,
              start);
}

void SharePosterPainter::paintHero(QPainter& painter, const QRectF& rect) const {
    // A hero smaller than 4 pixels in either direction is skipped entirely, including its outline.
    if (rect.height() < 4 || rect.width() < 4) {
        return;
    }
    constexpr double radius = 12;
    QPainterPath shape;
    shape.addRoundedRect(rect, radius, radius);
    painter.save();
    // The clip rounds the image's corners. It is undone by the restore below, before the outline
    // is stroked over the edge.
    painter.setClipPath(shape, Qt::IntersectClip);
    if (!hero_.isNull()) {
        // The image is scaled to cover the rect, centred, and cropped by the clip. Example: a 200
        // by 100 image in a 100 by 100 rect stays 200 by 100 and starts 50 to the left of the
        // rect.
        const QSizeF scaled = QSizeF(hero_.size()).scaled(rect.size(), Qt::KeepAspectRatioByExpanding);
        const QRectF target(rect.center().x() - scaled.width() / 2, rect.center().y() - scaled.height() / 2,
                            scaled.width(), scaled.height());
        painter.drawImage(target, hero_);
    } else {
        // The placeholder is a diagonal gradient from a faint accent to near white, laid over
        // white.
        QColor faint = accentA_;
        faint.setAlphaF(0.16f);
        QLinearGradient fill(rect.topLeft(), rect.bottomRight());
        fill.setColorAt(0, faint);
        fill.setColorAt(1, kNearWhite);
        painter.fillRect(rect, Qt::white);
        painter.fillRect(rect, fill);
        const QRectF inner = rect.adjusted(8, 8, -8, -8);
        const bool rtl = painter.layoutDirection() == Qt::RightToLeft;
        // Items become white pills in centred rows, limited to the rows that fit the inner height
        // and centred vertically as a block.
        if (!payload_.items.isEmpty()) {
            QList<Pill> items;
            for (const QString& item : heroChips()) {
                items.append({item, Qt::white});
            }
            QSizeF extent;
            const auto placed =
                wrapPills(items, pillFont(), inner.width(), Qt::AlignHCenter, rtl, &extent, inner.height());
            const QPointF origin(inner.left(), inner.top() + std::max(0.0, (inner.height() - extent.height()) / 2));
            drawPlacedPills(painter, placed, origin, pillFont());
        } else {
            QList<Pill> tags;
            for (const QString& tag : heroChips()) {
                tags.append({tag, kPaleYellow});
            }
            QSizeF extent;
            const auto placed = wrapPills(tags, pillFont(), inner.width(), Qt::AlignHCenter, rtl, &extent);
            const double tagsHeight = tags.isEmpty() ? 0 : extent.height() + kGap + 1;
            // The badge's diameter is the smaller of the height left after the tags and the inner
            // width, capped at 56. Example: a 120 by 100 inner area with one tag row (tagsHeight
            // 24) gives min(76, 120) = 76, capped to 56, and a top 10 below the inner top.
            const double diameter =
                std::clamp(std::min(inner.height() - tagsHeight, inner.width()), 0.0, 56.0);
            const double top = inner.top() + std::max(0.0, (inner.height() - diameter - tagsHeight) / 2);
            // A badge under 12 pixels is not drawn, but the tags still sit where they would below
            // it.
            if (diameter >= 12) {
                const QRectF circle(rect.center().x() - diameter / 2, top, diameter, diameter);
                painter.setPen(QPen(kNavy, kOutline));
                painter.setBrush(accentA_);
                painter.drawEllipse(circle);
                drawController(painter, circle, accentA_);
            }
            drawPlacedPills(painter, placed, QPointF(inner.left(), top + diameter + kGap + 1), pillFont());
        }
    }
    painter.restore();
    painter.setPen(QPen(kNavy, kOutline));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(rect, radius, radius);
}

void SharePosterPainter::paintQrBox(QPainter& painter, const SharePosterLayout& geometry) const {
    painter.setPen(QPen(kNavy, kThinOutline + 0.3));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(geometry.qrBox, 8, 8);
    // The white box is drawn even when there is no matrix, so the poster keeps its shape.
    if (!qr_) {
        return;
    }
    // Modules share their edges exactly, so no seams appear between them.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kNavy);
    const QRectF grid = geometry.qrModules;
    const int n = qr_->size();
    // Edge i of n maps to start + length·i/n. A module's right edge and its neighbour's left edge
    // are the same computed value. Example: with n 21 and an 84-wide grid, column 3 spans 12 to
    // 16.
    const auto edge = [n](double start, double length, int index) { return start + length * index / n; };
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            // isDark takes the column first and the row second.
            if (!qr_->isDark(column, row)) {
                continue;
            }
            const double left = edge(grid.left(), grid.width(), column);
            const double top = edge(grid.top(), grid.height(), row);
            painter.drawRect(QRectF(left, top, edge(grid.left(), grid.width(), column + 1) - left,
                                    edge(grid.top(), grid.height(), row + 1) - top));
        }
    }
    painter.restore();
}

}  // namespace tolvaren
