/*
 * Lays out and paints the home screen's daily challenge card. setChallenge stores the game module,
 * the descriptor and the texts, rebuilds the icon widget only when the module changes, and then
 * places the children. layoutFor(width) computes every rectangle in one place. placeChildren uses
 * it to fix the card's height and move the icon and play button, and paintFace uses it to draw.
 * Painting goes through a PaintCache with a key built from palette darkness, the dark flag, the
 * direction and the texts.
 */
#include "features/home/daily_challenge_card.h"

#include "core/theme/theme_spec.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/bidi_text.h"
#include "shared/rendering/cartoon_box.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/elided_text.h"
#include "shared/rendering/mirrored_rect.h"
#include "shared/rendering/text_measure.h"
#include "shared/widgets/cartoon_pill_button.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace tolvaren {

namespace {
// The frame around the icon adds padding and a border on each side: 44 + 2 × (6 + 2) = 60 px
// square.
constexpr int kIconSize = 44;
constexpr double kIconPadding = 6;
constexpr double kIconBorder = 2;
constexpr double kPadding = 14;
// The same orange is used for the play button and the headline text.
const QColor kOrange = ColorShading::argb(0xFFF97316);

QFont headlineFont() { return AppFonts::font(12.5, 900); }
QFont titleFont() { return AppFonts::font(16, 900); }
}  // namespace

// Taps on the play button are forwarded as playRequested. The fixed height set here is only a
// starting point, and placeChildren may raise it.
DailyChallengeCard::DailyChallengeCard(QWidget* parent, FrameTicker* ticker)
    : CartoonSurface(parent), m_play(new CartoonPillButton(QString(), this, ticker)) {
    setRadius(20);
    setBorderWidth(2.4);
    setShadowDepth(4);
    setFixedHeight(kHeight);
    m_play->setCompact(true);
    m_play->setBackground(kOrange);
    m_play->setForeground(Qt::white);
    connect(m_play, &CartoonPillButton::tapped, this, &DailyChallengeCard::playRequested);
}

void DailyChallengeCard::setChallenge(const GameModulePtr& module, const DailyChallengeDescriptor& descriptor,
                                      const QString& heading, const QString& title, const QString& playLabel,
                                      bool isDark) {
    // The same module keeps its current icon widget. A different module, or null, deletes the old
    // icon first; deleting through a QPointer that is already null does nothing.
    if (module != m_module) {
        delete m_icon;
        m_module = module;
        if (m_module) {
            m_icon = m_module->buildIcon(kIconSize, this);
            if (m_icon) {
                // An icon may reach out to the left of its tile (a wide badge); the
                // tile itself is the rightmost kIconSize square.
                m_icon->setFixedSize(std::max(kIconSize, m_icon->sizeHint().width()), kIconSize);
                m_icon->setAttribute(Qt::WA_TransparentForMouseEvents, true);
                m_icon->show();
            }
        }
    }
    m_descriptor = descriptor;
    m_heading = heading;
    m_title = title;
    m_dark = isDark;
    m_play->setLabel(playLabel);
    // New texts can change the number of headline lines, and with it the card's height.
    placeChildren();
    update();
}

QString DailyChallengeCard::headline() const {
    // The whole headline, with the date after the bullet, also goes into the paint cache key.
    return QStringLiteral("\u26A1 ") + m_heading + QStringLiteral(" \u2022 ") + m_descriptor.dateKey;
}

namespace {

struct HeadlineLine {
    QString text;
    double width = 0;
};

// "⚡ <heading> •" in lines of `width`, broken at the heading's word breaks,
// with `dateRoom` to spare after the last one for the date. The separator
// stays with the date: it ends the heading's last line when the date fits
// beside it, else the two start a line of their own. A word wider than a
// whole line stands alone on its line.
QList<HeadlineLine> breakLabel(const QString& heading, const QFont& font, double width, double dateRoom,
                               Qt::LayoutDirection direction) {
    QList<HeadlineLine> lines;
    const QString text = QStringLiteral("\u26A1 ") + heading;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    // Every QTextLine gets the same width, so QTextLayout's word wrap picks the breaks. The
    // trimmed part drops spaces left at a break before it is measured.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        const QString part = text.mid(line.textStart(), line.textLength()).trimmed();
        lines.append({part, TextMeasure::advance(font, part)});
    }
    layout.endLayout();
    const QString separator = QStringLiteral("\u2022");
    // Example: lines "⚡ Daily" and "Challenge". "Challenge •" is measured; if it plus dateRoom
    // fits the width, it replaces the last line. If not, "•" starts a line of its own, where the
    // date follows.
    const QString joined = lines.isEmpty() ? separator : lines.constLast().text + QLatin1Char(' ') + separator;
    const double joinedWidth = TextMeasure::advance(font, joined);
    if (!lines.isEmpty() && joinedWidth + dateRoom <= width) {
        lines.last() = {joined, joinedWidth};
    } else {
        lines.append({separator, TextMeasure::advance(font, separator)});
    }
    return lines;
}

}  // namespace

DailyChallengeCard::Layout DailyChallengeCard::layoutFor(int width) const {
    Layout layout;
    // The inset is the border width plus 14 px of padding.
    const double inset = borderWidth() + kPadding;
    const double frame = kIconSize + 2 * (kIconPadding + kIconBorder);
    const QSize button = m_play->sizeHint();
    const double textLeft = inset + frame + 12;
    // This is the room left for the texts when the button sits at the right with an 8 px gap.
    // Example: width 360, border 2.4, button 80: 360 − 16.4 − 80 − 8 − 88.4 = 167.2, which is at
    // least 150, so the card is not wrapped.
    const double besideWidth = width - inset - button.width() - 8 - textLeft;
    layout.wrapped = besideWidth < kMinTextWidth;
    // When wrapped, the texts run all the way to the right inset. A negative width becomes 0.
    const double textWidth = std::max(0.0, layout.wrapped ? width - inset - textLeft : besideWidth);

    // The headline's lines over the title. The date is never cut and no word
    // of the label is: the label wraps instead.
    const QFont headline = headlineFont();
    const double headlineHeight = QFontMetricsF(headline).height();
    const double titleHeight = QFontMetricsF(titleFont()).height();
    layout.dateText = m_descriptor.dateKey;
    const double dateWidth =
        layout.dateText.isEmpty() ? 0.0 : std::ceil(TextMeasure::advance(headline, layout.dateText));
    // The gap between label and date is one space's advance, and only when there is a date.
    const double gap = layout.dateText.isEmpty() ? 0.0 : TextMeasure::advance(headline, QStringLiteral(" "));
    const QList<HeadlineLine> lines =
        breakLabel(m_heading, headline, textWidth, dateWidth + gap, layoutDirection());
    // The height is the label lines, then 2 px, then the title.
    const double textsHeight = static_cast<double>(lines.size()) * headlineHeight + 2 + titleHeight;

    // Laid out left to right first, then mirrored for right to left.
    const double shadow = std::ceil(shadowDepth());
    double rowHeight = 0;
    if (!layout.wrapped) {
        // Beside layout: the row is as tall as the tallest of frame, button and texts. The card is
        // at least kHeight tall, and everything is centred vertically in the area above the
        // shadow.
        rowHeight = std::max({frame, static_cast<double>(button.height()), textsHeight});
        layout.height = std::max(kHeight, static_cast<int>(std::ceil(rowHeight + 2 * inset + shadow)));
        const double centre = (layout.height - shadow) / 2.0;
        layout.iconFrame = QRectF(inset, centre - frame / 2.0, frame, frame);
        layout.texts = QRectF(textLeft, centre - rowHeight / 2.0, textWidth, rowHeight);
        layout.button = QPoint(qRound(width - inset - button.width()), qRound(centre - button.height() / 2.0));
    } else {
        // Wrapped layout: the icon is centred on the text row at the top. The button goes
        // right-aligned 10 px below that row, and the card grows to fit it.
        rowHeight = std::max(frame, textsHeight);
        layout.iconFrame = QRectF(inset, inset + (rowHeight - frame) / 2.0, frame, frame);
        layout.texts = QRectF(textLeft, inset, textWidth, rowHeight);
        const double buttonTop = inset + rowHeight + 10;
        layout.button = QPoint(qRound(width - inset - button.width()), qRound(buttonTop));
        layout.height = static_cast<int>(std::ceil(buttonTop + button.height() + inset + shadow));
    }

    // The stack of label lines and title is centred vertically in layout.texts.
    double top = layout.texts.center().y() - textsHeight / 2.0;
    for (const HeadlineLine& line : lines) {
        Layout::Line placed;
        const bool last = &line == &lines.constLast();
        // Only the last line has to leave room for the gap and the date.
        const double room = last ? std::max(0.0, textWidth - dateWidth - gap) : textWidth;
        // Only a word wider than the whole line is cut.
        placed.text = line.width <= room ? line.text : ElidedText::oneLine(line.text, headline, room);
        // The rect is only as wide as the text, up to room. The date then starts right where the
        // label's last line ends.
        placed.rect = QRectF(layout.texts.left(), top, std::min(room, std::ceil(line.width)), headlineHeight);
        layout.labelLines.append(placed);
        top += headlineHeight;
    }
    if (!layout.labelLines.isEmpty()) {
        layout.label = layout.labelLines.constLast().rect;
        layout.labelText = layout.labelLines.constLast().text;
    }
    // The date follows the last label line at the same top; its width is the measured date rounded
    // up.
    layout.date = QRectF(layout.label.right() + gap, layout.label.top(), dateWidth, headlineHeight);
    layout.title = QRectF(layout.texts.left(), top + 2, textWidth, titleHeight);

    // The rects are mirrored within the card. The button is a QPoint, so its width is subtracted
    // by hand.
    if (layoutDirection() == Qt::RightToLeft) {
        const QRectF card(0, 0, width, layout.height);
        for (QRectF* rect : {&layout.iconFrame, &layout.texts, &layout.label, &layout.date, &layout.title}) {
            *rect = mirroredIn(*rect, card);
        }
        for (Layout::Line& line : layout.labelLines) {
            line.rect = mirroredIn(line.rect, card);
        }
        layout.button.setX(width - layout.button.x() - button.width());
    }
    return layout;
}

void DailyChallengeCard::placeChildren() {
    const Layout layout = layoutFor(width());
    // A new height resizes the card, which can come back here through resizeEvent. The check skips
    // setFixedHeight when the height already matches.
    if (height() != layout.height) {
        setFixedHeight(layout.height);
    }
    if (m_icon) {
        // The icon is centred on the frame by its rightmost kIconSize square. Any extra width
        // reaches out to the left.
        m_icon->move(qRound(layout.iconFrame.center().x() - kIconSize / 2.0) - (m_icon->width() - kIconSize),
                     qRound(layout.iconFrame.center().y() - kIconSize / 2.0));
    }
    m_play->resize(m_play->sizeHint());
    m_play->move(layout.button);
}

void DailyChallengeCard::resizeEvent(QResizeEvent* event) {
    CartoonSurface::resizeEvent(event);
    placeChildren();
}

void DailyChallengeCard::changeEvent(QEvent* event) {
    CartoonSurface::changeEvent(event);
    // A direction change mirrors the whole layout, so the children move and the face is repainted.
    if (event->type() == QEvent::LayoutDirectionChange) {
        placeChildren();
        update();
    }
}

void DailyChallengeCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The width is not part of the key; size() is passed to the cache on its own. m_title is the
    // second argument of the last arg call.
    const QString key = QStringLiteral("%1|%2|%3|%4|%5")
                            .arg(ThemeSpec::isDarkPalette(palette()))
                            .arg(m_dark)
                            .arg(layoutDirection() == Qt::RightToLeft)
                            .arg(headline(), m_title);
    m_cache.paint(painter, size(), key, [this](QPainter& target) { paintFace(target); });
}

void DailyChallengeCard::paintFace(QPainter& painter) {
    // The panel's colours follow the widget palette, while the icon frame and title follow m_dark
    // from setChallenge. The two can differ.
    const bool darkPalette = ThemeSpec::isDarkPalette(palette());
    CartoonBox::Style panel;
    panel.radius = radius();
    panel.fill = darkPalette ? ColorShading::argb(0xFF1E293B) : QColor(Qt::white);
    panel.border = ColorShading::argb(darkPalette ? 0xFF475569 : 0xFF0F172A);
    panel.borderWidth = borderWidth();
    panel.shadow = ColorShading::argb(darkPalette ? 0xFF020617 : 0xFF0F172A);
    panel.shadowDepth = shadowDepth();
    CartoonBox::paint(painter, boxRect(), panel);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    CartoonBox::Style frame;
    frame.radius = 14;
    frame.fill = m_dark ? ColorShading::argb(0xFF0F172A) : QColor(Qt::white);
    frame.border = ColorShading::argb(m_dark ? 0xFF475569 : 0xFF0F172A);
    frame.borderWidth = kIconBorder;
    // Paint recomputes the layout at the current width, the same way placeChildren does, so drawn
    // text and moved children agree.
    const Layout layout = layoutFor(this->width());
    CartoonBox::paint(painter, layout.iconFrame, frame);

    painter.setFont(headlineFont());
    painter.setPen(kOrange);
    for (const Layout::Line& line : layout.labelLines) {
        BidiText::drawLine(painter, line.rect, line.text, layoutDirection());
    }
    // The date reads left to right as one unit in every language.
    painter.drawText(layout.date, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextForceLeftToRight,
                     layout.dateText);
    painter.setFont(titleFont());
    painter.setPen(m_dark ? QColor(Qt::white) : ColorShading::argb(0xFF0F172A));
    // The title is cut to one line at the title rect's width.
    BidiText::drawLine(painter, layout.title, ElidedText::oneLine(m_title, titleFont(), layout.title.width()),
                       layoutDirection());
}

}  // namespace tolvaren
