/*
 * Registers the tower stack arcade game with the catalog and defines its catalog icon. metadata is
 * a function-local static built once, and buildGame and buildIcon return new widgets parented to
 * the caller's widget. The icon paints a rounded gradient square. Inside a margin-inset area it
 * stacks three centred bars upward from the bottom, widest at the bottom.
 */
#include "games/tower_stack/tower_stack_module.h"

#include "games/tower_stack/ui/tower_stack_view.h"
#include "shared/rendering/color_shading.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <array>

namespace tolvaren {

const GameMetadata& TowerStackModule::metadata() const {
    // Built on the first call only and shared by reference afterwards.
    static const GameMetadata kMetadata{
        QStringLiteral("tower_stack"),
        QStringLiteral("gameTowerStackTitle"),
        QStringLiteral("gameTowerStackDesc"),
        GameCategory::arcade,
        GameEngineTier::gameLoop,
        {GameMode::singlePlayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/false,
        /*resumable=*/false,
        /*isFeatured=*/false,
        {QStringLiteral("stack"), QStringLiteral("tower"), QStringLiteral("timing"), QStringLiteral("arcade"),
         QStringLiteral("one-tap")},
    };
    return kMetadata;
}

QStringList TowerStackModule::ruleKeys() const {
    return {QStringLiteral("gameTowerStackRule1"), QStringLiteral("gameTowerStackRule2"),
            QStringLiteral("gameTowerStackRule3")};
}

QWidget* TowerStackModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    return new TowerStackView(controller, parent);
}

QWidget* TowerStackModule::buildIcon(int size, QWidget* parent) const {
    return new TowerStackIcon(size, parent);
}

namespace {

// Values at the catalog size of 44.
constexpr double kDesignSize = 44.0;
constexpr double kRadius = 10.56;
constexpr double kMargin = 7.04;
constexpr double kBarHeight = 7.04;
constexpr double kBarGap = 3;
constexpr double kBarRadius = 4;

struct Bar {
    double share;  // of the inner width
    quint32 colour;
};

// Top to bottom.
constexpr std::array<Bar, 3> kBars{{{0.45, 0xFFFFFFFF}, {0.65, 0xFFFEF08A}, {0.85, 0xFFBAE6FD}}};

}  // namespace

// Sizes below 1 become 1. The widget is fixed square with a translucent background, so the corners
// outside the rounded square stay clear.
TowerStackIcon::TowerStackIcon(int size, QWidget* parent) : QWidget(parent), size_(std::max(1, size)) {
    setFixedSize(size_, size_);
    setAttribute(Qt::WA_TranslucentBackground, true);
}

void TowerStackIcon::paintEvent(QPaintEvent*) {
    const double s = size_ / kDesignSize;
    const QRectF square(0, 0, size_, size_);
    QLinearGradient fill(square.topLeft(), square.bottomRight());
    fill.setColorAt(0.0, ColorShading::argb(0xFFEC4899));
    fill.setColorAt(1.0, ColorShading::argb(0xFFF59E0B));

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(square, kRadius * s, kRadius * s);

    // Bar widths are shares of this inner square, not of the whole icon.
    const QRectF inner = square.adjusted(kMargin * s, kMargin * s, -kMargin * s, -kMargin * s);
    double bottom = inner.bottom();
    // The loop runs in reverse, so drawing starts with the widest bar at the bottom and each next
    // bar sits one gap above the previous bar's top.
    for (auto bar = kBars.rbegin(); bar != kBars.rend(); ++bar) {
        const double width = bar->share * inner.width();
        // At 44 px the inner square is 29.92 wide, so the bottom bar is 0.85 × 29.92 ≈ 25.4 wide
        // and 7.04 tall.
        const QRectF rect(inner.center().x() - width / 2, bottom - kBarHeight * s, width, kBarHeight * s);
        painter.setBrush(ColorShading::argb(bar->colour));
        painter.drawRoundedRect(rect, kBarRadius * s, kBarRadius * s);
        bottom = rect.top() - kBarGap * s;
    }
}

}  // namespace tolvaren
