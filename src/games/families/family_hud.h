#pragma once

#include "games/common/kit/flow_row.h"

#include <QColor>
#include <QMarginsF>
#include <QWidget>

class QLabel;
class QPushButton;

namespace tolvaren {

class CartoonBlock3D;
class CartoonSurface;

// The heads-up row of a family view: its chips in a centred wrap, 8 apart,
// rows 6 apart.
class FamilyHudRow : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSpacing = 8;
    static constexpr int kRunSpacing = 6;

    explicit FamilyHudRow(QWidget* parent = nullptr);

    void addChip(QWidget* chip);
    CenteredFlowLayout* flow() const { return flow_; }

private:
    CenteredFlowLayout* flow_;
};

// The three chip looks of the family HUD rows.
namespace family_chips {

// The theme's plain chip (tvChip) showing one text; it takes no input.
QPushButton* plainChip(QWidget* parent = nullptr);

// A stadium CartoonSurface (border 2, shadow 3) around a heavy navy text,
// padded 12 × 5 (14 × 5 where a family asks for it).
CartoonSurface* surfaceChip(const QColor& fill, double horizontalPadding = 12, QWidget* parent = nullptr);

// A stadium CartoonBlock3D (border 1.8, depth 2.5) around a padded heavy text.
CartoonBlock3D* blockChip(const QColor& fill, const QColor& textColor, double textSize, QMarginsF padding,
                          QWidget* parent = nullptr);

// The text label inside a surface or block chip.
QLabel* chipLabel(QWidget* chip);
void setChipText(QWidget* chip, const QString& text);

// The surface chip fills.
inline constexpr unsigned kCounterFill = 0xFFFEF9C3;  // goal and move counters
inline constexpr unsigned kLivesFill = 0xFFFEE2E2;    // lives and hit points
inline constexpr unsigned kGoldFill = 0xFFFACC15;     // gold, streak, multiplier

}  // namespace family_chips

}  // namespace tolvaren
