#include "games/uno/uno_module.h"

#include "games/uno/ui/uno_view.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/icon_font.h"

#include <QLinearGradient>
#include <QPainter>

namespace tolvaren {
namespace {

// A rounded square with a diagonal red-to-amber gradient and a white stacked
// card with the digit 4.
class UnoIcon : public QWidget {
public:
    static constexpr int kSize = 44;

    explicit UnoIcon(QWidget* parent) : QWidget(parent) {
        setFixedSize(kSize, kSize);
        setAttribute(Qt::WA_TranslucentBackground, true);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const QRectF square(0, 0, kSize, kSize);
        QLinearGradient fill(square.topLeft(), square.bottomRight());
        fill.setColorAt(0.0, ColorShading::argb(0xFFDC2626));
        fill.setColorAt(1.0, ColorShading::argb(0xFFF59E0B));
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(square, 10.56, 10.56);
        constexpr double kGlyph = 24.64;
        const QRectF glyphRect((kSize - kGlyph) / 2, (kSize - kGlyph) / 2, kGlyph, kGlyph);
        IconFont::paint(painter, glyphRect, QStringLiteral("filter_4_rounded"), Qt::white);
    }
};

}  // namespace

const GameMetadata& UnoModule::metadata() const {
    static const GameMetadata kMetadata{
        QStringLiteral("color_uno_cards"),
        QStringLiteral("gameUnoTitle"),
        QStringLiteral("gameUnoDesc"),
        GameCategory::card,
        GameEngineTier::plainCanvas,
        {GameMode::vsAi},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/true,
        /*resumable=*/false,
        /*isFeatured=*/true,
        {QStringLiteral("uno"), QStringLiteral("color"), QStringLiteral("cards"), QStringLiteral("party"),
         QStringLiteral("classic")},
    };
    return kMetadata;
}

QStringList UnoModule::ruleKeys() const {
    return {QStringLiteral("gameUnoRule1"), QStringLiteral("gameUnoRule2"), QStringLiteral("gameUnoRule3")};
}

QWidget* UnoModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    return new UnoView(controller, parent);
}

QWidget* UnoModule::buildIcon(int, QWidget* parent) const { return new UnoIcon(parent); }

}  // namespace tolvaren
