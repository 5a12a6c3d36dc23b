/*
 * Registers tractor in the game catalog: fixed metadata, three rule text keys, a factory for the
 * game view, and a small painted icon.
 */
#include "games/tractor/tractor_module.h"

#include "games/tractor/ui/tractor_view.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/icon_font.h"

#include <QPainter>

namespace tolvaren {
namespace {

// A green rounded square with an amber layers icon.
class TractorIcon : public QWidget {
public:
    // The icon is always 44 pixels square; buildIcon ignores the requested size.
    static constexpr int kSize = 44;

    explicit TractorIcon(QWidget* parent) : QWidget(parent) {
        setFixedSize(kSize, kSize);
        setAttribute(Qt::WA_TranslucentBackground, true);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ColorShading::argb(0xFF15803D));
        // The corner radius is 24% of the side and the glyph below is 56%, centred.
        painter.drawRoundedRect(QRectF(0, 0, kSize, kSize), 10.56, 10.56);
        constexpr double kGlyph = 24.64;
        const QRectF glyphRect((kSize - kGlyph) / 2, (kSize - kGlyph) / 2, kGlyph, kGlyph);
        IconFont::paint(painter, glyphRect, QStringLiteral("layers_rounded"), ColorShading::argb(0xFFF59E0B));
    }
};

}  // namespace

const GameMetadata& TractorModule::metadata() const {
    // Built once on first call and returned by reference on every call after.
    static const GameMetadata kMetadata{
        QStringLiteral("tractor_cards"),
        QStringLiteral("gameTractorTitle"),
        QStringLiteral("gameTractorDesc"),
        GameCategory::card,
        GameEngineTier::plainCanvas,
        {GameMode::vsAi},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/true,
        /*resumable=*/false,
        /*isFeatured=*/false,
        {QStringLiteral("tractor"), QStringLiteral("upgrade"), QStringLiteral("拖拉机"), QStringLiteral("升级"),
         QStringLiteral("card")},
    };
    return kMetadata;
}

QStringList TractorModule::ruleKeys() const {
    return {QStringLiteral("gameTractorRule1"), QStringLiteral("gameTractorRule2"),
            QStringLiteral("gameTractorRule3")};
}

QWidget* TractorModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    return new TractorView(controller, parent);
}

QWidget* TractorModule::buildIcon(int, QWidget* parent) const { return new TractorIcon(parent); }

}  // namespace tolvaren
