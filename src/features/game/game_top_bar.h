#pragma once

#include "core/registry/game_difficulty.h"
#include "shared/widgets/elided_label.h"

#include <QWidget>

namespace tolvaren {

class DifficultyMenuButton;
class GamePressSurface;

// The game frame's top bar: the title with the exit, share, rules, restart,
// sound and pause buttons, and outside daily challenges the level chip and
// the difficulty menu. One row (60 px) on wide windows, two rows (98 px)
// below 560 px. It only reports taps; the frame acts on them.
class GameTopBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWideHeight = 60;
    static constexpr int kNarrowHeight = 98;
    // Hovering an icon button shows its tooltip after this long.
    static constexpr int kToolTipDelayMs = 350;

    explicit GameTopBar(QWidget* parent = nullptr);

    void setTitle(const QString& title);
    void setNarrow(bool narrow);
    void setDaily(bool daily);
    void setLevel(int level, const QString& levelLabel);
    void setDifficulty(GameDifficulty difficulty);
    void setPaused(bool paused);
    void setMuted(bool muted);
    // Tooltips: exit, share (the share sheet's title), rules, restart, sound, pause.
    void setToolTips(const QString& exit, const QString& share, const QString& rules, const QString& restart,
                     const QString& sound, const QString& pause);

    bool isNarrow() const { return m_narrow; }
    bool isMutedShown() const { return m_muted; }
    bool isPausedShown() const { return m_paused; }
    // The game's whole title.
    QString titleText() const;
    // The title as the bar shows it: whole, or its start and "…" when the
    // row leaves less room than it needs. It is drawn in titleLabel(), whose
    // contents rect is the room it has.
    QString shownTitle() const;
    ElidedLabel* titleLabel() const { return m_title; }
    QString levelText() const { return m_levelText; }
    GamePressSurface* exitButton() const { return m_exit; }
    GamePressSurface* shareButton() const { return m_share; }
    GamePressSurface* rulesButton() const { return m_rules; }
    GamePressSurface* restartButton() const { return m_restart; }
    GamePressSurface* soundButton() const { return m_sound; }
    GamePressSurface* pauseButton() const { return m_pause; }
    GamePressSurface* levelChip() const { return m_levelChip; }
    DifficultyMenuButton* difficultyButton() const { return m_difficulty; }

signals:
    void exitTapped();
    void shareTapped();
    void rulesTapped();
    void restartTapped();
    void soundTapped();
    void pauseTapped();
    void levelTapped();
    void difficultyChosen(GameDifficulty difficulty);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    GamePressSurface* iconButton(const QString& icon, QColor background, QColor iconColor);
    void relayout();

    bool m_narrow = false;
    bool m_daily = false;
    bool m_paused = false;
    bool m_muted = false;
    QString m_levelText;
    ElidedLabel* m_title;
    GamePressSurface* m_exit;
    GamePressSurface* m_share;
    GamePressSurface* m_rules;
    GamePressSurface* m_restart;
    GamePressSurface* m_sound;
    GamePressSurface* m_pause;
    GamePressSurface* m_levelChip;
    DifficultyMenuButton* m_difficulty;
};

}  // namespace tolvaren
