#include "games/families/family_hud.h"

#include "shared/rendering/app_fonts.h"
#include "shared/rendering/color_shading.h"
#include "shared/widgets/cached_label.h"
#include "shared/widgets/cartoon_block3d.h"
#include "shared/widgets/cartoon_surface.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace tolvaren {

CenteredFlowLayout::CenteredFlowLayout(QWidget* parent, int spacing, int runSpacing)
    : QLayout(parent), spacing_(spacing), runSpacing_(runSpacing) {
    setContentsMargins(0, 0, 0, 0);
}

CenteredFlowLayout::~CenteredFlowLayout() {
    while (QLayoutItem* item = takeAt(0)) {
        delete item;
    }
}

void CenteredFlowLayout::addItem(QLayoutItem* item) {
    items_.append(item);
}

QLayoutItem* CenteredFlowLayout::itemAt(int index) const {
    return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

QLayoutItem* CenteredFlowLayout::takeAt(int index) {
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

int CenteredFlowLayout::heightForWidth(int width) const {
    return doLayout(QRect(0, 0, width, 0), false);
}

QSize CenteredFlowLayout::minimumSize() const {
    QSize size;
    for (const QLayoutItem* item : items_) {
        size = size.expandedTo(item->minimumSize());
    }
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize CenteredFlowLayout::sizeHint() const {
    int width = 0;
    int height = 0;
    for (const QLayoutItem* item : items_) {
        if (item->isEmpty()) {
            continue;
        }
        const QSize hint = item->sizeHint();
        width += (width > 0 ? spacing_ : 0) + hint.width();
        height = std::max(height, hint.height());
    }
    const QMargins m = contentsMargins();
    return {width + m.left() + m.right(), height + m.top() + m.bottom()};
}

void CenteredFlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    doLayout(rect, true);
}

int CenteredFlowLayout::doLayout(const QRect& rect, bool apply) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    struct Run {
        QList<QLayoutItem*> items;
        int width = 0;
        int height = 0;
    };
    QList<Run> runs;
    Run current;
    for (QLayoutItem* item : items_) {
        if (item->isEmpty()) {
            continue;
        }
        const QSize hint = item->sizeHint();
        const int needed = current.items.isEmpty() ? hint.width() : current.width + spacing_ + hint.width();
        if (!current.items.isEmpty() && needed > area.width()) {
            runs.append(current);
            current = Run{};
        }
        current.width = current.items.isEmpty() ? hint.width() : current.width + spacing_ + hint.width();
        current.height = std::max(current.height, hint.height());
        current.items.append(item);
    }
    if (!current.items.isEmpty()) {
        runs.append(current);
    }
    // Right to left the first item of a row is the rightmost.
    const bool mirrored = parentWidget() != nullptr && parentWidget()->layoutDirection() == Qt::RightToLeft;
    int y = area.y();
    for (int i = 0; i < runs.size(); ++i) {
        const Run& run = runs.at(i);
        if (i > 0) {
            y += runSpacing_;
        }
        if (apply) {
            int x = area.x() + std::max(0, (area.width() - run.width) / 2);
            for (QLayoutItem* item : run.items) {
                const QSize hint = item->sizeHint();
                const int width = std::min(hint.width(), area.width());
                const int left = mirrored ? area.x() + area.right() - x - width + 1 : x;
                item->setGeometry(QRect(left, y + (run.height - hint.height()) / 2, width, hint.height()));
                x += width + spacing_;
            }
        }
        y += run.height;
    }
    const QMargins m = contentsMargins();
    return y - area.y() + m.top() + m.bottom();
}

FamilyHudRow::FamilyHudRow(QWidget* parent)
    : QWidget(parent), flow_(new CenteredFlowLayout(this, kSpacing, kRunSpacing)) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void FamilyHudRow::addChip(QWidget* chip) {
    flow_->addWidget(chip);
}

namespace family_chips {

namespace {
constexpr unsigned kNavy = 0xFF0F172A;
}

QPushButton* plainChip(QWidget* parent) {
    auto* chip = new QPushButton(parent);
    chip->setProperty("tvChip", true);
    chip->setFocusPolicy(Qt::NoFocus);
    chip->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    return chip;
}

CartoonSurface* surfaceChip(const QColor& fill, double horizontalPadding, QWidget* parent) {
    auto* chip = new CartoonSurface(parent);
    chip->setColor(fill);
    chip->setRadius(999);
    chip->setBorderWidth(2);
    chip->setShadowDepth(3);
    chip->setPadding(QMarginsF(horizontalPadding, 5, horizontalPadding, 5));
    auto* label = new CachedLabel;
    label->setTextFormat(Qt::PlainText);
    label->setFont(AppFonts::font(14, 900));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ColorShading::argb(kNavy));
    label->setPalette(palette);
    chip->setChild(label);
    chip->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return chip;
}

CartoonBlock3D* blockChip(const QColor& fill, const QColor& textColor, double textSize, QMarginsF padding,
                          QWidget* parent) {
    auto* chip = new CartoonBlock3D(parent);
    chip->setLook(CartoonBlock3D::Look{fill, 999, 2.5, 1.8});
    auto* label = new CachedLabel;
    label->setTextFormat(Qt::PlainText);
    label->setFont(AppFonts::font(textSize, 900));
    label->setContentsMargins(qRound(padding.left()), qRound(padding.top()), qRound(padding.right()),
                              qRound(padding.bottom()));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, textColor);
    label->setPalette(palette);
    chip->setChild(label);
    chip->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return chip;
}

QLabel* chipLabel(QWidget* chip) {
    return chip != nullptr ? chip->findChild<QLabel*>() : nullptr;
}

void setChipText(QWidget* chip, const QString& text) {
    if (auto* button = qobject_cast<QPushButton*>(chip)) {
        button->setText(text);
    } else if (QLabel* label = chipLabel(chip)) {
        label->setText(text);
    }
}

}  // namespace family_chips

}  // namespace tolvaren
