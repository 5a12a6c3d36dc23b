#include "features/home/daily_challenge_card.h"

#include "shared/rendering/app_fonts.h"
#include "shared/rendering/cartoon_box.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/elided_text.h"
#include "shared/widgets/cartoon_pill_button.h"

#include <QFontMetricsF>
#include <QPainter>

namespace tolvaren {

namespace {
constexpr int kIconSize = 44;
constexpr double kIconPadding = 6;
constexpr double kIconBorder = 2;
constexpr double kPadding = 14;
const QColor kOrange = ColorShading::argb(0xFFF97316);

QFont headlineFont() { return AppFonts::font(12.5, 900); }
QFont titleFont() { return AppFonts::font(16, 900); }
}  // namespace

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
    if (module != m_module) {
        delete m_icon;
        m_module = module;
        if (m_module) {
            m_icon = m_module->buildIcon(kIconSize, this);
            if (m_icon) {
                m_icon->setFixedSize(kIconSize, kIconSize);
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
    placeChildren();
    update();
}

QString DailyChallengeCard::headline() const {
    return QStringLiteral("\u26A1 ") + m_heading + QStringLiteral(" \u2022 ") + m_descriptor.dateKey;
}

QRectF DailyChallengeCard::iconFrameRect() const {
    const QRectF box = boxRect();
    const double frame = kIconSize + 2 * (kIconPadding + kIconBorder);
    return QRectF(box.left() + borderWidth() + kPadding, box.center().y() - frame / 2.0, frame, frame);
}

void DailyChallengeCard::placeChildren() {
    const QRectF frame = iconFrameRect();
    if (m_icon) {
        m_icon->move(qRound(frame.center().x() - kIconSize / 2.0), qRound(frame.center().y() - kIconSize / 2.0));
    }
    const QSize button = m_play->sizeHint();
    const QRectF box = boxRect();
    m_play->resize(button);
    m_play->move(qRound(box.right() - borderWidth() - kPadding - button.width()),
                 qRound(box.center().y() - button.height() / 2.0));
}

void DailyChallengeCard::resizeEvent(QResizeEvent* event) {
    CartoonSurface::resizeEvent(event);
    placeChildren();
}

void DailyChallengeCard::paintEvent(QPaintEvent* event) {
    CartoonSurface::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    CartoonBox::Style frame;
    frame.radius = 14;
    frame.fill = m_dark ? ColorShading::argb(0xFF0F172A) : QColor(Qt::white);
    frame.border = ColorShading::argb(m_dark ? 0xFF475569 : 0xFF0F172A);
    frame.borderWidth = kIconBorder;
    const QRectF frameRect = iconFrameRect();
    CartoonBox::paint(painter, frameRect, frame);

    const double left = frameRect.right() + 12;
    const double right = m_play->geometry().left() - 8;
    const double width = std::max(0.0, right - left);
    const QFont headline = headlineFont();
    const QFont title = titleFont();
    const QFontMetricsF headlineMetrics(headline);
    const QFontMetricsF titleMetrics(title);
    const double total = headlineMetrics.height() + 2 + titleMetrics.height();
    const double top = boxRect().center().y() - total / 2.0;
    painter.setFont(headline);
    painter.setPen(kOrange);
    painter.drawText(QRectF(left, top, width, headlineMetrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     ElidedText::oneLine(this->headline(), headline, width));
    painter.setFont(title);
    painter.setPen(m_dark ? QColor(Qt::white) : ColorShading::argb(0xFF0F172A));
    painter.drawText(QRectF(left, top + headlineMetrics.height() + 2, width, titleMetrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     ElidedText::oneLine(m_title, title, width));
}

}  // namespace tolvaren
