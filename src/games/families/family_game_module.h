#pragma once

#include "core/registry/game_module.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace tolvaren {

// A game module made of data: every family variant (and every game the
// remote catalog adds) is one instance with its metadata, three rule keys,
// the colours and glyph of its catalog icon, an optional badge and a builder
// of its view. It keeps no state; buildGame calls the builder, which makes
// a new view with a new configuration record each time.
//
//   std::make_shared<FamilyGameModule>(metadata, QStringList{...r1, r2, r3},
//       std::vector<QColor>{from, to}, QStringLiteral("bubble_chart_rounded"), std::nullopt,
//       [](QWidget* parent, GameSessionController* controller) -> QWidget* {
//           return new ClusterPopView(controller, ClusterPopConfig{...}, parent);
//       });
class FamilyGameModule : public GameModule {
public:
    using ViewBuilder = std::function<QWidget*(QWidget* parent, GameSessionController* controller)>;

    // Gradient used when fewer than one colour is given.
    static constexpr unsigned kDefaultFrom = 0xFF3B82F6;
    static constexpr unsigned kDefaultTo = 0xFF6366F1;

    FamilyGameModule(GameMetadata metadata, QStringList ruleKeys, std::vector<QColor> gradientColors, QString icon,
                     std::optional<QString> badgeText, ViewBuilder viewBuilder);

    const GameMetadata& metadata() const override { return metadata_; }
    QStringList ruleKeys() const override { return ruleKeys_; }
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override;
    QWidget* buildIcon(int size, QWidget* parent) const override;

    const std::vector<QColor>& gradientColors() const { return gradientColors_; }
    const QString& icon() const { return icon_; }
    const std::optional<QString>& badgeText() const { return badgeText_; }

private:
    GameMetadata metadata_;
    QStringList ruleKeys_;
    std::vector<QColor> gradientColors_;
    QString icon_;
    std::optional<QString> badgeText_;
    ViewBuilder viewBuilder_;
};

// The catalog tile of a family game: a rounded square (radius 0.24 × size)
// filled with a diagonal gradient through the colours, under a soft shadow of
// the first colour, with the glyph in white in the middle and, when given, a
// badge pill in the lower right corner. A badge wider than the tile reaches
// out to the left: the widget is then wider than `size` and the tile sits
// at its right edge (tileRect()).
class FamilyIcon : public QWidget {
    Q_OBJECT

public:
    FamilyIcon(int size, std::vector<QColor> gradientColors, QString icon, std::optional<QString> badgeText,
               QWidget* parent = nullptr);

    QSize sizeHint() const override { return size(); }
    QRectF tileRect() const;
    // The badge pill in widget coordinates; empty without a badge.
    QRectF badgeRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF badgeRectFor(double tileRight) const;

    int size_;
    std::vector<QColor> colors_;
    QString icon_;
    std::optional<QString> badge_;
};

}  // namespace tolvaren
