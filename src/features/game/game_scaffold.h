#pragma once

#include "core/registry/game_module.h"
#include "features/share/share_target.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class QVBoxLayout;

namespace tolvaren {

class Game3DStage;
class GameAudio;
class GameSessionController;
class GameStorage;
class GameTopBar;
class KeyValueStore;
class LevelSelectorSheet;
class MetricPill;
class OverlayCard;
class ProviderContainer;
class QuickGuideBar;
class RulesDialog;
class SharePosterSheet;

// The common frame in which every game runs: the top bar, the heads-up row
// (score, best, time), the quick guide of a first visit, and the play area
// with the animated stage around the game view and, over it, the pause or
// result card. It owns the visit's session controller and is the only place
// where game views are created: a new view whenever the game id, level,
// restart count or difficulty change (the old one is deleted later, never
// inside a signal it sent). The application's active state only switches the
// music; the game and its clock go on. A real-time game (one whose view
// marks its session so) stays paused while the quick guide of a first visit
// is shown, until the guide's button or the player resumes it.
class GameScaffold : public QWidget {
    Q_OBJECT

public:
    static constexpr int kNarrowWidth = 560;

    GameScaffold(GameModulePtr module, std::optional<QString> dailyDate, std::optional<int> dailySeed,
                 ProviderContainer& container, QWidget* parent = nullptr);
    ~GameScaffold() override;

    // "mm:ss" with at least two digits of minutes.
    static QString formatDuration(int seconds);
    // Game id, level, restart count, difficulty and mode: a new value means a new view.
    static QString viewKeyFor(const GameSessionController& session);

    // Where shares go; none: the desktop share.
    void setShareTarget(std::shared_ptr<ShareTarget> target) { shareTarget_ = std::move(target); }

    GameSessionController* session() const { return session_.get(); }
    const GameModulePtr& module() const { return module_; }
    GameTopBar* topBar() const { return topBar_; }
    MetricPill* scorePill() const { return scorePill_; }
    MetricPill* bestPill() const { return bestPill_; }
    MetricPill* timePill() const { return timePill_; }
    QuickGuideBar* quickGuide() const { return quickGuide_; }
    bool isQuickGuideShown() const;
    Game3DStage* stage() const { return stage_; }
    // The stage with the game view: what a shared poster shows.
    QWidget* posterBoundary() const { return posterBoundary_; }
    QWidget* gameView() const { return view_; }
    const QString& viewKey() const { return viewKey_; }
    OverlayCard* overlayCard() const { return card_; }
    LevelSelectorSheet* levelSelector() const;
    RulesDialog* rulesDialog() const;
    SharePosterSheet* shareSheet() const;

    void showLevelSelector();
    void showRulesDialog();
    // asResult: the result poster of the ended game (stars on a win), else the running game.
    void openSharePoster(bool asResult);
    void dismissQuickGuide();

signals:
    // The exit button or the result card's exit: the page should close.
    void exitRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class CardKind { none, pause, result };

    void buildUi();
    void connectTopBar();
    void refresh();
    void refreshTexts();
    void refreshMute();
    void refreshCard();
    void rebuildView();
    void placePlayArea();
    void checkFirstTimeGuide();
    bool isMutedShown() const;
    QString resultSubtitle() const;

    GameModulePtr module_;
    QPointer<ProviderContainer> container_;
    std::shared_ptr<GameStorage> storage_;
    std::shared_ptr<GameAudio> audio_;
    std::shared_ptr<KeyValueStore> preferences_;
    std::shared_ptr<ShareTarget> shareTarget_;
    std::unique_ptr<GameSessionController> session_;

    GameTopBar* topBar_ = nullptr;
    QWidget* body_ = nullptr;
    MetricPill* scorePill_ = nullptr;
    MetricPill* bestPill_ = nullptr;
    MetricPill* timePill_ = nullptr;
    QuickGuideBar* quickGuide_ = nullptr;
    QWidget* playArea_ = nullptr;
    QWidget* posterBoundary_ = nullptr;
    Game3DStage* stage_ = nullptr;
    QWidget* viewHost_ = nullptr;
    QVBoxLayout* viewLayout_ = nullptr;
    QPointer<QWidget> view_;
    QString viewKey_;
    OverlayCard* card_ = nullptr;
    CardKind cardKind_ = CardKind::none;
    QPointer<LevelSelectorSheet> levelSheet_;
    QPointer<RulesDialog> rulesDialog_;
    QPointer<SharePosterSheet> shareSheet_;
    bool showQuickGuide_ = false;
    // The game is paused because the quick guide shows.
    bool heldForGuide_ = false;
    bool dark_ = false;

    // The press seen last by the body's listener (a press that its receiver
    // ignores reaches the parents again with the same time stamp).
    quint64 lastPressTimestamp_ = 0;
    bool anyPressSeen_ = false;
};

}  // namespace tolvaren
