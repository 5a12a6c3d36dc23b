#pragma once

#include "shared/widgets/cached_cartoon_board3d.h"

#include <QMargins>
#include <QSize>

#include <vector>

class QScrollArea;

namespace tolvaren {

// The framed board of the tube sorting games: a cartoon board (its frame
// painted once per size and copied on repaints) holding a
// vertically scrolling rack whose tubes stand in rows that wrap, each row
// centred. The views create the tube widgets as children of rack() and hand
// them over in index order.
class TubeRackBoard : public CachedCartoonBoard3D {
    Q_OBJECT

public:
    struct Spacing {
        QSize tube;         // the place of one tube
        int gap = 0;        // between tubes in a row
        int rowGap = 0;     // between rows
        QMargins overhang;  // how far a tube widget reaches beyond its place (outlines, shadow)
        bool centred = false;  // rows centred in the height that fits them, else from the top
    };

    TubeRackBoard(Spacing spacing, QWidget* parent = nullptr);

    QWidget* rack() const { return rack_; }
    QScrollArea* scrollArea() const { return scroll_; }
    // Places the tubes (children of rack()) in index order.
    void setTubes(std::vector<QWidget*> tubes);
    // The place of tube `index` in the rack's coordinates.
    QRect tubePlace(int index) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void relayout();

    Spacing spacing_;
    QScrollArea* scroll_;
    QWidget* rack_;
    std::vector<QWidget*> tubes_;
    std::vector<QRect> places_;
};

}  // namespace tolvaren
