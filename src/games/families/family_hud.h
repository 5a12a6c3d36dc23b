#pragma once

#include <QColor>
#include <QLayout>
#include <QList>
#include <QMarginsF>
#include <QWidget>

class QLabel;
class QPushButton;

namespace tolvaren {

class CartoonBlock3D;
class CartoonSurface;

// A layout that places its items in rows, in reading order (left to right,
// or right to left in a right-to-left widget), wrapping to a new row when
// the next item would not fit; each row is centred.
// heightForWidth gives the height the rows take at a width.
class CenteredFlowLayout : public QLayout {
public:
    CenteredFlowLayout(QWidget* parent, int spacing, int runSpacing);
    ~CenteredFlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return static_cast<int>(items_.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

    int runSpacing() const { return runSpacing_; }

private:
    int doLayout(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> items_;
    int spacing_;
    int runSpacing_;
};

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
