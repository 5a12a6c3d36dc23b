#pragma once

#include <QString>
#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;

namespace tolvaren {

class CartoonSurface;
class FrameAnimation;
class ResultStarRow;
class StageViewEffect;

// The pause and result cards of the game frame: a scrim over the play area
// with a centred card (title, optional stars and subtitle, two full-width
// buttons and an optional share button). The card tips forward into place
// with a short perspective entrance when it is first shown.
class OverlayCard : public QWidget {
    Q_OBJECT

public:
    struct Content {
        QString title;
        std::optional<QString> subtitle;
        int stars = 0;
        QString primaryLabel;
        QString secondaryLabel;
        std::optional<QString> shareLabel;  // no share button when none
    };

    static constexpr int kMaxCardWidth = 330;
    static constexpr int kEntranceMs = 380;

    explicit OverlayCard(const Content& content, QWidget* parent = nullptr);

    // Updates the texts in place (the frame refreshes the card every second);
    // the star count and the set of buttons stay as built.
    void setTitle(const QString& title);
    void setSubtitle(const QString& subtitle);

    QString title() const;
    QString subtitle() const;
    int stars() const { return m_stars; }
    QPushButton* primaryButton() const { return m_primary; }
    QPushButton* secondaryButton() const { return m_secondary; }
    QPushButton* shareButton() const { return m_share; }
    double entranceProgress() const { return m_entranceProgress; }
    // Jumps the card and its stars to the end of their entrance.
    void finishAnimations();

signals:
    void primaryTapped();
    void secondaryTapped();
    void shareTapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyEntrance(double progress);
    void placeCard();
    void styleButtons();

    int m_stars;
    bool m_started = false;
    double m_entranceProgress = 0;
    QWidget* m_cardLayer;  // fills the overlay; carries the entrance effect
    CartoonSurface* m_card;
    QLabel* m_title;
    QLabel* m_subtitle = nullptr;
    ResultStarRow* m_starRow = nullptr;
    QPushButton* m_primary;
    QPushButton* m_secondary;
    QPushButton* m_share = nullptr;
    StageViewEffect* m_effect;
    FrameAnimation* m_entrance;
};

}  // namespace tolvaren
