#pragma once

#include "games/common/kit/cartoon_playing_card_3d.h"
#include "games/common/rules/ddz_card.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace tolvaren {

class AnimatedValue;
class FrameTicker;
class GestureArea;

// The human's hand, fanned across the width: a tap toggles a card, a
// horizontal drag sweeps cards into (or, when it starts on a selected card,
// out of) the selection. The hand never changes the sets it is given: it
// reports the complete new selection through the callback, and its owner
// gives it back with setHand. Selected cards stand 18 px and hinted cards
// 8 px above the rest; positions move over 110 ms.
class OverlappingCardHand : public QWidget {
    Q_OBJECT

public:
    using SelectionCallback = std::function<void(const std::set<int>&)>;

    static constexpr double kEmptyHeight = 98;
    static constexpr double kNarrowBelow = 420;
    // The step never goes below kMinStep, except on a narrow box, where it
    // shrinks (down to kNarrowMinStep) so that every card stays inside.
    static constexpr double kMinStep = 18;
    static constexpr double kNarrowMinStep = 10;
    static constexpr double kRoomAbove = 22;
    static constexpr int kMoveMs = 110;

    struct Layout {
        int count = 0;
        double width = 0;
        double cardWidth = 0;
        double cardHeight = 0;
        double step = 0;
        double margin = 0;
        double boxHeight = kEmptyHeight;

        double left(int index) const { return margin + index * step; }
    };

    // Where n cards lie in a box `width` wide.
    static Layout layoutFor(int count, double width);
    // The card under horizontal position x, none beside the fan.
    static std::optional<int> hitIndex(const Layout& layout, double x);

    explicit OverlappingCardHand(QWidget* parent = nullptr, FrameTicker* ticker = nullptr);
    ~OverlappingCardHand() override;

    void setHand(std::vector<DdzCard> cards, std::set<int> selectedIds, std::set<int> hintIds, bool chineseLabels);
    void setOnSelectionChanged(SelectionCallback callback) { onSelectionChanged_ = std::move(callback); }

    const std::vector<DdzCard>& cards() const { return cards_; }
    const std::set<int>& selectedIds() const { return selectedIds_; }
    const std::set<int>& hintIds() const { return hintIds_; }
    const std::set<int>& dragIndices() const { return dragIndices_; }
    bool dragSelects() const { return dragSelects_; }
    Layout layout() const { return layoutFor(static_cast<int>(cards_.size()), width()); }
    // The top-left corner of card `index` as drawn now.
    QPointF shownPosition(int index) const;
    GestureArea* gestures() const { return gestures_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void onTap(double x);
    void onDragStart(double x);
    void onDragUpdate(double x);
    void commitDrag();
    void cancelDrag();
    void placeCards(bool animate);
    double targetTop(int index) const;

    std::vector<DdzCard> cards_;
    std::set<int> selectedIds_;
    std::set<int> hintIds_;
    bool chineseLabels_ = false;
    SelectionCallback onSelectionChanged_;
    std::set<int> dragIndices_;
    bool dragSelects_ = true;

    FrameTicker* ticker_;
    GestureArea* gestures_;
    std::vector<AnimatedValue*> lefts_;
    std::vector<AnimatedValue*> tops_;
    CartoonPlayingCard3D::FaceCache faces_;
};

}  // namespace tolvaren
