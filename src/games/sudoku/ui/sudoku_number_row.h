#pragma once

#include <QHash>
#include <QPixmap>
#include <QWidget>

#include <optional>

namespace tolvaren {

// The number keys of the sudoku view: nine equal raised tiles 1 to 9 in one
// row (from the right, right to left), the one of the selected cell's digit in yellow, the others in pale
// indigo; the pointer shows a hand over them. A tap (press and release on
// the same key) emits digitTapped. Key faces are painted once into pixmaps.
class SudokuNumberRow : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMaxWidth = 440;
    static constexpr int kGap = 6;
    static constexpr double kFaceHeight = 44.0;
    static constexpr double kDepth = 4.0;
    static constexpr quint32 kHighlighted = 0xFFFACC15;
    static constexpr quint32 kPlain = 0xFFE0E7FF;

    explicit SudokuNumberRow(QWidget* parent = nullptr);

    // The digit whose key is highlighted; 0 for none.
    void setHighlightedDigit(int digit);
    int highlightedDigit() const { return highlighted_; }

    // The key of a digit 1 to 9 in widget coordinates (with its shadow strip).
    QRect keyRect(int digit) const;
    QSize sizeHint() const override;

signals:
    void digitTapped(int digit);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::optional<int> digitAt(QPoint point) const;
    const QPixmap& keyFace(int digit, bool highlighted, qreal pixelRatio);

    int highlighted_ = 0;
    std::optional<int> pressed_;
    QHash<int, QPixmap> faces_;  // digit, plus 10 when highlighted
    qreal facesRatio_ = 0;
};

}  // namespace tolvaren
