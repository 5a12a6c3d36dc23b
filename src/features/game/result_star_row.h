#pragma once

#include <QWidget>

#include <array>

namespace tolvaren {

class FrameAnimation;

// The three stars of the result card: the earned ones filled orange, the
// others outlined. Each star spins in about the vertical axis and grows on
// its own (500, 640 and 780 ms) once, when the row is first shown.
class ResultStarRow : public QWidget {
    Q_OBJECT

public:
    static constexpr double kStarSize = 38;

    explicit ResultStarRow(int stars, QWidget* parent = nullptr);

    int stars() const { return m_stars; }
    // Progress 0 … 1 of star i (0 to 2).
    double starProgress(int index) const { return m_progress[static_cast<std::size_t>(index)]; }
    // Jumps every star to its end (galleries, benchmarks).
    void finishAnimations();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    int m_stars;
    bool m_started = false;
    std::array<double, 3> m_progress{0, 0, 0};
    std::array<FrameAnimation*, 3> m_animations{};
};

}  // namespace tolvaren
