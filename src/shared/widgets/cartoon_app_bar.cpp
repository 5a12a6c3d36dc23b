/*
 * Builds the main screens' top bar as a column: a fixed-height title row holding the logo, the
 * elided title and a row of actions, then an optional bottom widget. sizeHint adds the title row
 * height, the bottom widget's preferred height and the 3 px bottom margin that the column keeps
 * free for the painted border. The gradient background and the logo frame are each painted through
 * a PaintCache, so most repaints copy a stored picture. setBottom swaps the bottom widget, deletes
 * the old one and asks parent layouts to size the bar again.
 */
#include "shared/widgets/cartoon_app_bar.h"

#include "shared/rendering/app_fonts.h"
#include "shared/rendering/brand_logo.h"
#include "shared/rendering/cartoon_box.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/paint_cache.h"
#include "shared/widgets/start_aligned_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace tolvaren {

// The 30 × 30 logo with its white frame (2 px border, radius 10) around an
// image clipped to radius 8.
class CartoonAppBar::LogoView : public QWidget {
public:
    // Fixed at 34 × 34: the 30 px image at offset 2 plus a 2 px frame on every side.
    explicit LogoView(QWidget* parent) : QWidget(parent) { setFixedSize(34, 34); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The same picture in every bar: drawn once per pixel ratio.
        static PaintCache logo;
        // The lambda captures nothing, because the picture depends on no state of the widget; that
        // is what lets one static cache serve every LogoView.
        logo.paint(painter, size(), QString(), [](QPainter& target) {
            target.setRenderHint(QPainter::Antialiasing, true);
            BrandLogo::paint(target, QRectF(2, 2, 30, 30), 8);
            // The frame is painted after the image, so its white border lies over the image's
            // edge.
            CartoonBox::Style frame;
            frame.radius = 10;
            frame.fill = Qt::NoBrush;
            frame.border = Qt::white;
            frame.borderWidth = 2;
            CartoonBox::paint(target, QRectF(0, 0, 34, 34), frame);
        });
    }
};

CartoonAppBar::CartoonAppBar(const QString& title, QWidget* parent)
    : QWidget(parent),
      m_column(new QVBoxLayout(this)),
      m_row(new QHBoxLayout()),
      m_actions(new QHBoxLayout()),
      m_logo(new LogoView(this)),
      m_title(new ElidedLabel(this)) {
    // The 3 px bottom margin keeps children off the painted bottom border, which is kBottomBorder
    // (2.6) rounded up.
    m_column->setContentsMargins(0, 0, 0, 3);
    m_column->setSpacing(0);
    auto* rowHost = new QWidget(this);
    // A fixed height keeps the title row at kToolbarHeight whatever the bottom widget does;
    // sizeHint relies on this when it adds the heights.
    rowHost->setFixedHeight(kToolbarHeight);
    rowHost->setLayout(m_row);
    m_row->setContentsMargins(16, 0, 8, 0);
    m_row->setSpacing(10);
    m_row->addWidget(m_logo);
    // Stretch 1 gives the title all the width the logo and actions leave, so the title is the part
    // that elides when the bar narrows.
    m_row->addWidget(m_title, 1);
    m_actions->setSpacing(4);
    m_row->addLayout(m_actions);
    m_column->addWidget(rowHost);
    // Hidden until setShowLogo(true), which matches m_showLogo starting false.
    m_logo->setVisible(false);

    QFont font = AppFonts::font(20, 900);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.2);
    m_title->setFont(font);
    QPalette palette = m_title->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    m_title->setPalette(palette);
    // Both the palette and the stylesheet set white text; the stylesheet also makes the background
    // transparent so the gradient shows through.
    m_title->setStyleSheet(QStringLiteral("color: #ffffff; background: transparent;"));
    m_title->setFullText(title);
    // Beside the logo at the start, also for a Latin title in a right-to-left bar.
    StartAlignedText::apply(m_title);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CartoonAppBar::setTitle(const QString& title) {
    m_title->setFullText(title);
}

QString CartoonAppBar::title() const {
    return m_title->fullText();
}

void CartoonAppBar::setShowLogo(bool show) {
    m_showLogo = show;
    m_logo->setVisible(show);
}

void CartoonAppBar::addAction(QWidget* action) {
    action->setParent(this);
    m_actions->addWidget(action);
}

void CartoonAppBar::setBottom(QWidget* bottom) {
    // m_bottom is a QPointer, so a bottom widget that was destroyed elsewhere reads as null here
    // and is not removed or deleted a second time.
    if (m_bottom != nullptr) {
        m_column->removeWidget(m_bottom);
        m_bottom->deleteLater();
    }
    m_bottom = bottom;
    if (bottom != nullptr) {
        m_column->addWidget(bottom);
    }
    // The bar's height depends on the bottom widget, so parent layouts must ask sizeHint again.
    updateGeometry();
}

QSize CartoonAppBar::sizeHint() const {
    const int bottomHeight = m_bottom != nullptr ? m_bottom->sizeHint().height() : 0;
    // Example: with a 48 px tab bar the hint height is 56 + 48 + 3 = 107.
    return QSize(QWidget::sizeHint().width(), kToolbarHeight + bottomHeight + 3);
}

QSize CartoonAppBar::minimumSizeHint() const {
    // The width may shrink to 0 because the title elides, but the height never goes below the
    // preferred height.
    return QSize(0, sizeHint().height());
}

void CartoonAppBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The gradient fill is drawn again only for a new size.
    m_background.paint(painter, size(), QString(), [this](QPainter& target) {
        target.setRenderHint(QPainter::Antialiasing, true);
        QLinearGradient fill(0, 0, width(), 0);
        fill.setColorAt(0.0, ColorShading::argb(0xFF4F46E5));
        fill.setColorAt(1.0, ColorShading::argb(0xFF7C3AED));
        target.fillRect(rect(), fill);
        target.fillRect(QRectF(0, height() - kBottomBorder, width(), kBottomBorder), ColorShading::argb(0xFF0F172A));
    });
}

}  // namespace tolvaren
