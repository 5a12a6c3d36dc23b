#pragma once

#include "core/registry/game_module.h"
#include "games/chinese_idiom/logic/chinese_idiom_engine.h"

#include <QColor>

#include <array>

namespace tolvaren {

// One of the three Chinese word games (idiom chain, idiom guess, poetry fill-in): the same view and engine in
// another mode, with its own texts, icon gradient and glyph. Seeded by the session's effectiveSeed and level;
// eligible as the daily challenge, not resumable.
class ChineseIdiomModule : public GameModule {
public:
    ChineseIdiomModule(QString id, QString titleKey, QString descriptionKey, QStringList ruleKeys,
                       ChineseWordMode mode, std::array<QColor, 2> gradientColors, QString iconGlyph, bool isFeatured);

    static ChineseIdiomModule idiomChain();
    static ChineseIdiomModule idiomGuess();
    static ChineseIdiomModule poetryFill();

    const GameMetadata& metadata() const override { return metadata_; }
    QStringList ruleKeys() const override { return ruleKeys_; }
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override;
    QWidget* buildIcon(int size, QWidget* parent) const override;

    ChineseWordMode mode() const { return mode_; }
    const std::array<QColor, 2>& gradientColors() const { return gradientColors_; }
    const QString& iconGlyph() const { return iconGlyph_; }

private:
    QStringList ruleKeys_;
    ChineseWordMode mode_;
    std::array<QColor, 2> gradientColors_;
    QString iconGlyph_;
    GameMetadata metadata_;
};

}  // namespace tolvaren
