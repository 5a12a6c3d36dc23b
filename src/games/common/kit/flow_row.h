#pragma once

#include <QLayout>
#include <QList>
#include <QRect>
#include <QSize>

#include <initializer_list>

class QWidget;

namespace tolvaren {

// A centred flow row: items at their size hints in reading order, `spacing`
// apart, wrapping onto a new run, `runSpacing` below, when the next item
// would not fit; each run centred in the room, its items centred on the
// run's height. An item wider than the room has a run of its own and the
// room's width: a widget that gives way there (its heightForWidth answers,
// as a pill's label breaks into lines) takes the height it needs at that
// width; any other item is cut to the room's width.

// Where the items of those sizes go in `area` (from its top), and the
// height their runs take. Mirrored, the first item of a run is the
// rightmost.
struct FlowRowPlacement {
    QList<QRect> rects;
    int height = 0;
};
FlowRowPlacement placeFlowRow(const QList<QSize>& sizes, const QRect& area, int spacing, int runSpacing,
                              bool mirrored = false);

// The size `widget` takes in a row `width` wide: its size hint, or, when
// that is wider and the widget gives way, the width and the height it needs
// there.
QSize flowRowItemSize(const QWidget* widget, int width);

// For widgets a view places itself: the height the row takes within
// `width`, and placing the widgets in `area` (from its top; mirrored, the
// first item of a run is the rightmost), which returns that height. Without
// `mirrored` the row follows the widgets' layout direction: it mirrors in a
// right-to-left language.
int flowRowHeight(std::initializer_list<QWidget*> widgets, int width, int spacing, int runSpacing);
int layoutFlowRow(std::initializer_list<QWidget*> widgets, const QRect& area, int spacing, int runSpacing,
                  bool mirrored);
int layoutFlowRow(std::initializer_list<QWidget*> widgets, const QRect& area, int spacing, int runSpacing);

// The same row as a layout of its visible items (mirrored in a right-to-left
// widget, unless the widget keeps board order: BoardControls::keepBoardOrder);
// heightForWidth gives the height the runs take at a width.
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

}  // namespace tolvaren
