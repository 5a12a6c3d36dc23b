/*
 * Builds the frame around one game visit and keeps it in step with the session controller. The
 * constructor reads storage, audio and optional preferences from the provider container, creates
 * the session, builds the widgets, and then routes every session `changed` signal into refresh().
 * refresh() updates the top bar and pills, shows or hides the quick guide, and rebuilds the game
 * view only when viewKeyFor() changes. It then forwards state to the stage and lets refreshCard()
 * pick the pause or result card. Views and cards that may be replaced from inside their own signal
 * are hidden and handed to deleteLater() rather than deleted at once. An application-wide event
 * filter starts the music on the first press inside the body and sizes the play area's
 * free-floating children.
 */
#include "features/game/game_scaffold.h"

#include "core/providers/provider_container.h"
#include "core/providers/providers.h"
#include "core/registry/game_enums.h"
#include "core/session/game_session_controller.h"
#include "core/share/share_copy.h"
#include "core/share/share_locale.h"
#include "core/share/share_payload_factory.h"
#include "core/theme/theme_spec.h"
#include "features/game/game_press_surface.h"
#include "features/game/game_top_bar.h"
#include "features/game/level_selector_sheet.h"
#include "features/game/metric_pill.h"
#include "features/game/overlay_card.h"
#include "features/game/quick_guide_bar.h"
#include "features/game/rules_dialog.h"
#include "features/share/share_poster_sheet.h"
#include "l10n/app_localizations_lookup.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/widget_png_capture.h"
#include "shared/widgets/game3d_stage.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <utility>

namespace tolvaren {

namespace {

// Joined with the game id, e.g. "guide_seen_" followed by the id, to form the preference key read
// by checkFirstTimeGuide() and written by dismissQuickGuide().
const QString kGuidePrefix = QStringLiteral("guide_seen_");

// The three statuses that end a game; refreshCard() shows the result card for these, and any other
// status gets no result card.
bool isEnded(GameSessionStatus status) {
    return status == GameSessionStatus::won || status == GameSessionStatus::lost ||
           status == GameSessionStatus::draw;
}

}  // namespace

GameScaffold::GameScaffold(GameModulePtr module, std::optional<QString> dailyDate, std::optional<int> dailySeed,
                           ProviderContainer& container, QWidget* parent)
    : QWidget(parent), module_(std::move(module)), container_(&container) {
    // Taken from the palette once here; changeEvent() recomputes it on every palette change.
    dark_ = ThemeSpec::isDarkPalette(palette());
    storage_ = container.read(gameStorageProvider);
    audio_ = container.read(gameAudioProvider);
    // Preferences are optional: when the read throws, preferences_ stays null, and both
    // checkFirstTimeGuide() and dismissQuickGuide() return early on null.
    try {
        preferences_ = container.read(sharedPreferencesProvider);
    } catch (const std::exception&) {
        // Without preferences the quick guide simply stays hidden.
    }

    const QString gameId = module_->metadata().id;
    GameSessionController::Options options;
    options.gameId = gameId;
    options.storage = storage_.get();
    options.audio = audio_.get();
    options.dailyDate = std::move(dailyDate);
    // Copied only when present, so a non-daily visit keeps the default value of
    // Options::dailySeed.
    if (dailySeed) {
        options.dailySeed = *dailySeed;
    }
    // Read at every call: a catalog accepted during the visit applies to the next seed.
    QPointer<ProviderContainer> source(&container);
    // The lambda holds only a QPointer, so it may outlive the container; it returns 0 when the
    // container is gone or disposed, when the read throws, when there is no override, or when the
    // override has no seed offset.
    options.levelSeedOffset = [source, gameId](int level) -> qint64 {
        if (!source || source->isDisposed()) {
            return 0;
        }
        try {
            const std::optional<RemoteLevelOverride> found =
                source->read(remoteCatalogProvider).levelOverrideFor(gameId, level);
            // e.g. an override whose seedOffset is 7 yields 7, and an override without a
            // seedOffset yields 0.
            return found && found->seedOffset ? *found->seedOffset : 0;
        } catch (const std::exception&) {
            return 0;
        }
    };
    // The session must exist before buildUi(), which reads its level, score, status and daily flag
    // to set up the top bar, the stage and the first view.
    session_ = std::make_unique<GameSessionController>(std::move(options));

    // Built before the connections below, because refresh(), refreshMute() and refreshTexts() all
    // touch widgets that buildUi() creates.
    buildUi();
    connect(session_.get(), &GameSessionController::changed, this, &GameScaffold::refresh);
    connect(audio_.get(), &GameAudio::changed, this, &GameScaffold::refreshMute);
    connect(&CurrentLocalizations::instance(), &CurrentLocalizations::changed, this, &GameScaffold::refreshTexts);
    // Only the music follows the application's state; the game and its clock go on.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        audio_->setAppActive(state == Qt::ApplicationActive);
    });
    // Installed on the whole application so that a press on any descendant of body_ reaches
    // eventFilter(), whatever widget receives it; the destructor removes it first.
    qApp->installEventFilter(this);

    // Paired with leaveGame() in the destructor.
    audio_->enterGame();
    // Runs before refreshTexts(): that call ends in refresh(), which reads showQuickGuide_ to show
    // the guide and builds the pause card if the guide paused the game.
    checkFirstTimeGuide();
    refreshTexts();
}

GameScaffold::~GameScaffold() {
    qApp->removeEventFilter(this);
    // Detaches refresh() from the session, so a changed signal sent during dispose() below no
    // longer reaches a frame that is being torn down.
    disconnect(session_.get(), nullptr, this, nullptr);
    audio_->leaveGame();
    module_->onGameClosed();
    session_->dispose();
    // The views hold the session: they go before it does.
    delete levelSheet_.data();
    delete rulesDialog_.data();
    delete body_;
    delete topBar_;
}

// e.g. 125 seconds gives "02:05" and 3600 gives "60:00"; minutes are not wrapped into hours, so
// they may run past two digits.
QString GameScaffold::formatDuration(int seconds) {
    const int minutes = seconds / 60;
    const int rest = seconds % 60;
    return QStringLiteral("%1:%2").arg(minutes, 2, 10, QLatin1Char('0')).arg(rest, 2, 10, QLatin1Char('0'));
}

// e.g. id "x", level 3 and restart nonce 2 give "x_lv_3_r_2_d_" followed by the difficulty name
// and "_m_singlePlayer"; the mode part is fixed.
QString GameScaffold::viewKeyFor(const GameSessionController& session) {
    return session.gameId() + QStringLiteral("_lv_") + QString::number(session.level()) + QStringLiteral("_r_") +
           QString::number(session.restartNonce()) + QStringLiteral("_d_") + enumName(session.difficulty()) +
           QStringLiteral("_m_singlePlayer");
}

LevelSelectorSheet* GameScaffold::levelSelector() const { return levelSheet_.data(); }

RulesDialog* GameScaffold::rulesDialog() const { return rulesDialog_.data(); }

SharePosterSheet* GameScaffold::shareSheet() const { return shareSheet_.data(); }

// False before buildUi() has created the guide bar, as well as when it is hidden.
bool GameScaffold::isQuickGuideShown() const { return quickGuide_ && !quickGuide_->isHidden(); }

void GameScaffold::buildUi() {
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);

    topBar_ = new GameTopBar(this);
    topBar_->setDaily(session_->isDaily());
    // The width here is the one at construction; resizeEvent() applies the same test again on
    // every resize.
    topBar_->setNarrow(width() < kNarrowWidth);
    page->addWidget(topBar_);
    connectTopBar();

    body_ = new QWidget(this);
    auto* column = new QVBoxLayout(body_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* hud = new QHBoxLayout;
    hud->setContentsMargins(12, 10, 12, 6);
    hud->setSpacing(8);
    scorePill_ = new MetricPill(QStringLiteral("bolt_rounded"), QColor::fromRgba(0xFFFF6B00), true, body_);
    bestPill_ = new MetricPill(QStringLiteral("emoji_events_rounded"), QColor::fromRgba(0xFF2563EB), true, body_);
    timePill_ = new MetricPill(QStringLiteral("timer_rounded"), QColor::fromRgba(0xFF10B981), false, body_);
    // Equal stretch factors split the heads-up row into three equal pills.
    hud->addWidget(scorePill_, 1);
    hud->addWidget(bestPill_, 1);
    hud->addWidget(timePill_, 1);
    column->addLayout(hud);

    quickGuide_ = new QuickGuideBar(body_);
    // Starts hidden; refresh() decides its visibility from showQuickGuide_ and the module's rule
    // keys.
    quickGuide_->hide();
    connect(quickGuide_, &QuickGuideBar::dismissed, this, &GameScaffold::dismissQuickGuide);
    column->addWidget(quickGuide_);

    playArea_ = new QWidget(body_);
    playArea_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The play area has no layout: the resize events it receives drive placePlayArea(), which
    // sizes posterBoundary_ and card_ by hand.
    playArea_->installEventFilter(this);
    column->addWidget(playArea_, 1);
    page->addWidget(body_, 1);

    posterBoundary_ = new QWidget(playArea_);
    posterBoundary_->setObjectName(QStringLiteral("posterBoundary"));
    auto* boundaryLayout = new QVBoxLayout(posterBoundary_);
    boundaryLayout->setContentsMargins(0, 0, 0, 0);
    // Created without a parent and passed to the stage together with the boundary; the game view
    // is placed in its layout by rebuildView().
    viewHost_ = new QWidget;
    viewLayout_ = new QVBoxLayout(viewHost_);
    viewLayout_->setContentsMargins(0, 0, 0, 0);
    stage_ = new Game3DStage(viewHost_, posterBoundary_);
    stage_->setInitialState(static_cast<int>(session_->score()), session_->level(), session_->restartNonce(),
                            session_->status() == GameSessionStatus::won);
    // Unlike the view key, the stage key holds only the game id and the level, so restarts and
    // difficulty changes keep the same stage key.
    stage_->setStageKey(session_->gameId() + QStringLiteral("_lv_") + QString::number(session_->level()));
    boundaryLayout->addWidget(stage_);
    // Sets viewKey_, so the first refresh() finds the key unchanged and does not build a second
    // view.
    rebuildView();
}

// Every action plays the tap sound first, except share, which openSharePoster() plays only when a
// sheet actually opens, and sound, which plays it only after unmuting.
void GameScaffold::connectTopBar() {
    connect(topBar_, &GameTopBar::exitTapped, this, [this] {
        audio_->playTap();
        emit exitRequested();
    });
    connect(topBar_, &GameTopBar::shareTapped, this, [this] { openSharePoster(false); });
    connect(topBar_, &GameTopBar::rulesTapped, this, [this] {
        audio_->playTap();
        showRulesDialog();
    });
    connect(topBar_, &GameTopBar::restartTapped, this, [this] {
        audio_->playTap();
        session_->restart();
    });
    connect(topBar_, &GameTopBar::soundTapped, this, [this] {
        // Toggles from what the icon shows, not from the session flag: with both effects and music
        // disabled the icon reads muted, so a tap calls setMuted(false) and then plays the tap.
        const bool muted = !isMutedShown();
        audio_->setMuted(muted);
        if (!muted) {
            audio_->playTap();
        }
    });
    connect(topBar_, &GameTopBar::pauseTapped, this, [this] {
        audio_->playTap();
        // Only playing and paused toggle; in any other status the button plays its tap and nothing
        // more.
        if (session_->status() == GameSessionStatus::playing) {
            session_->pause();
        } else if (session_->status() == GameSessionStatus::paused) {
            session_->resume();
        }
    });
    connect(topBar_, &GameTopBar::levelTapped, this, [this] {
        audio_->playTap();
        showLevelSelector();
    });
    connect(topBar_, &GameTopBar::difficultyChosen, this, [this](GameDifficulty difficulty) {
        audio_->playTap();
        session_->setDifficulty(difficulty);
    });
}

bool GameScaffold::isMutedShown() const {
    // Shown as muted when the session is muted or when both channels are off; with either channel
    // enabled, only the session flag counts.
    return audio_->sessionMuted() || (!audio_->sfxEnabled() && !audio_->bgmEnabled());
}

void GameScaffold::refreshMute() { topBar_->setMuted(isMutedShown()); }

void GameScaffold::refreshTexts() {
    const AppLocalizations& texts = currentTexts();
    const GameMetadata& metadata = module_->metadata();
    topBar_->setTitle(AppLocalizationsLookup::resolveKey(texts, metadata.titleKey));
    // The share tooltip uses the sheet title from ShareCopy for the current locale rather than a
    // string from AppLocalizations.
    const ShareCopy copy = ShareCopy::of(ShareLocale::fromName(texts.localeName()));
    topBar_->setToolTips(texts.gameExit(), copy.sheetTitle, texts.gameRules(), texts.gameRestart(),
                         texts.settingsAudio(), texts.gamePause());
    scorePill_->setLabel(texts.gameScore());
    bestPill_->setLabel(texts.gameBest());
    timePill_->setLabel(texts.gameTime());
    const QStringList rules = module_->ruleKeys();
    // The guide shows only the first rule; a module without rules keeps the old texts, and
    // refresh() never shows the guide for it.
    if (!rules.isEmpty()) {
        quickGuide_->setTexts(AppLocalizationsLookup::resolveKey(texts, rules.first()), texts.quickGuideGotIt());
    }
    // The difficulty label and the cards follow on the next refresh.
    topBar_->setLevel(session_->level(), texts.gameLevel());
    // The open card carries the old language, so it is dropped and cardKind_ reset to none;
    // refresh() then finds the wanted kind different and builds a new card with the new texts.
    if (card_) {
        cardKind_ = CardKind::none;
        card_->hide();
        card_->deleteLater();
        card_ = nullptr;
    }
    refresh();
}

void GameScaffold::refresh() {
    const GameSessionController& session = *session_;
    // Once the session leaves paused, a later pause is the player's own, and dismissing the guide
    // afterwards must not resume it.
    if (session.status() != GameSessionStatus::paused) {
        heldForGuide_ = false;  // the player went on before the guide's button
    }
    const AppLocalizations& texts = currentTexts();
    topBar_->setLevel(session.level(), texts.gameLevel());
    topBar_->setDifficulty(session.difficulty());
    topBar_->setPaused(session.status() == GameSessionStatus::paused);
    refreshMute();
    scorePill_->setValue(QString::number(session.score()));
    bestPill_->setValue(QString::number(session.bestScore()));
    timePill_->setValue(formatDuration(session.elapsedSeconds()));

    // setVisible runs only when the wanted state differs from the shown one, so repeated refreshes
    // leave the bar alone.
    const bool guideWanted = showQuickGuide_ && !module_->ruleKeys().isEmpty();
    if (guideWanted != isQuickGuideShown()) {
        quickGuide_->setVisible(guideWanted);
    }

    // A score change keeps the view; a restart bumps the restart nonce, which changes the key and
    // builds a new view.
    if (viewKeyFor(session) != viewKey_) {
        rebuildView();
    }
    stage_->setStageKey(session.gameId() + QStringLiteral("_lv_") + QString::number(session.level()));
    // Sent on every refresh, with the won flag computed from the current status.
    stage_->sessionChanged(static_cast<int>(session.score()), session.level(), session.restartNonce(),
                           session.status() == GameSessionStatus::won);
    refreshCard();
}

// Replaces the game view with a fresh one from the module for the current session.
void GameScaffold::rebuildView() {
    if (view_) {
        // May run inside a signal of the old view (a restart button of its
        // own): it is only hidden here and deleted from the event loop.
        viewLayout_->removeWidget(view_);
        view_->hide();
        view_->deleteLater();
    }
    // The key is stored even when buildGame() returns null, so refresh() does not try again until
    // the key changes.
    viewKey_ = viewKeyFor(*session_);
    view_ = module_->buildGame(viewHost_, session_.get());
    if (view_) {
        viewLayout_->addWidget(view_);
        view_->show();
    }
}

// e.g. "Level 3  •  Score: 120  •  Best: 300", with the localized words and two spaces on each
// side of the bullet.
QString GameScaffold::resultSubtitle() const {
    const AppLocalizations& texts = currentTexts();
    const QString separator = QStringLiteral("  \u2022  ");
    return texts.gameLevel() + u' ' + QString::number(session_->level()) + separator + texts.gameScore() +
           QStringLiteral(": ") + QString::number(session_->score()) + separator + texts.gameBest() +
           QStringLiteral(": ") + QString::number(session_->bestScore());
}

void GameScaffold::refreshCard() {
    const GameSessionStatus status = session_->status();
    const CardKind wanted = status == GameSessionStatus::paused ? CardKind::pause
                            : isEnded(status)                   ? CardKind::result
                                                                : CardKind::none;
    const AppLocalizations& texts = currentTexts();
    // The same kind keeps the existing card: a result card only has its subtitle brought up to
    // date, since score and best may change, and a pause card is left as it is.
    if (wanted == cardKind_) {
        if (card_ && wanted == CardKind::result) {
            card_->setSubtitle(resultSubtitle());
        }
        return;
    }
    if (card_) {
        // Possibly inside the card's own button signal.
        card_->hide();
        card_->deleteLater();
        card_ = nullptr;
    }
    cardKind_ = wanted;
    // Playing, and any other status that is neither paused nor ended, leaves no card.
    if (wanted == CardKind::none) {
        return;
    }
    OverlayCard::Content content;
    if (wanted == CardKind::pause) {
        content.title = texts.gamePausedTitle();
        content.primaryLabel = texts.gameResume();
        content.secondaryLabel = texts.gameRestart();
        card_ = new OverlayCard(content, playArea_);
        connect(card_, &OverlayCard::primaryTapped, session_.get(), &GameSessionController::resume);
        connect(card_, &OverlayCard::secondaryTapped, session_.get(), &GameSessionController::restart);
    } else {
        const bool won = status == GameSessionStatus::won;
        // Next level is offered only for a won, non-daily game below the last level; otherwise the
        // buttons become restart and exit.
        const bool nextOffered = won && !session_->isDaily() && session_->level() < GameSessionController::kLastLevel;
        content.title = won ? texts.gameYouWin() : texts.gameOver();
        content.subtitle = resultSubtitle();
        // A loss or a draw shows zero stars.
        content.stars = won ? session_->lastEarnedStars() : 0;
        content.primaryLabel = nextOffered ? texts.levelNext() : texts.gameRestart();
        content.secondaryLabel = nextOffered ? texts.gameRestart() : texts.gameExit();
        content.shareLabel =
            QStringLiteral("\U0001F4E4 ") + ShareCopy::of(ShareLocale::fromName(texts.localeName())).sheetTitle;
        card_ = new OverlayCard(content, playArea_);
        if (nextOffered) {
            connect(card_, &OverlayCard::primaryTapped, session_.get(), &GameSessionController::nextLevel);
            connect(card_, &OverlayCard::secondaryTapped, session_.get(), &GameSessionController::restart);
        } else {
            connect(card_, &OverlayCard::primaryTapped, session_.get(), &GameSessionController::restart);
            connect(card_, &OverlayCard::secondaryTapped, this, &GameScaffold::exitRequested);
        }
        connect(card_, &OverlayCard::shareTapped, this, [this] { openSharePoster(true); });
    }
    // Covers the whole play area; placePlayArea() keeps it in size when the play area is resized.
    card_->setGeometry(playArea_->rect());
    // The rules cover the frame: a card made while they are open waits
    // under them unseen, so that its scrim and edge do not show through.
    card_->setVisible(!rulesDialog_);
    // Raised above posterBoundary_, its sibling under the play area.
    card_->raise();
}

// Runs on each resize of the play area, whose children have no layout.
void GameScaffold::placePlayArea() {
    const QRect area = playArea_->rect();
    posterBoundary_->setGeometry(area);
    if (card_) {
        card_->setGeometry(area);
    }
}

void GameScaffold::checkFirstTimeGuide() {
    if (!preferences_) {
        return;
    }
    try {
        // Anything other than a stored true shows the guide: a missing value or a false one both
        // count as first visit.
        if (preferences_->getBool(kGuidePrefix + module_->metadata().id) != std::optional<bool>(true)) {
            showQuickGuide_ = true;
            // A game that moves on by itself waits until the player has read the guide.
            if (!module_->ruleKeys().isEmpty() && session_->isRealTime() &&
                session_->status() == GameSessionStatus::playing) {
                session_->pause();
                // Marked as held only if the pause actually took effect, so dismissQuickGuide()
                // resumes only a pause the guide caused.
                heldForGuide_ = session_->status() == GameSessionStatus::paused;
            }
        }
    } catch (const std::exception&) {
        // An unreadable preference leaves the guide hidden.
    }
}

void GameScaffold::dismissQuickGuide() {
    showQuickGuide_ = false;
    quickGuide_->hide();
    // std::exchange returns the old flag and clears it at once; the session resumes only if the
    // guide held it and it is still paused.
    if (std::exchange(heldForGuide_, false) && session_->status() == GameSessionStatus::paused) {
        session_->resume();
    }
    if (!preferences_) {
        return;
    }
    try {
        preferences_->setBool(kGuidePrefix + module_->metadata().id, true);
    } catch (const std::exception&) {
        // Not stored: the guide stays dismissed for this visit only.
    }
}

void GameScaffold::showLevelSelector() {
    // One sheet at a time; the QPointer turns null once the sheet is deleted, which lets a later
    // tap open a new one.
    if (levelSheet_) {
        return;
    }
    LevelSelectorSheet::Progress progress;
    progress.levelStars = session_->levelStars();
    progress.currentLevel = session_->level();
    progress.highestUnlockedLevel = session_->highestUnlockedLevel();
    levelSheet_ = new LevelSelectorSheet(progress, currentTexts().levelSelectorTitle(), this);
    // The chosen level goes straight to the session; the new view then follows from the session's
    // changed signal through refresh().
    connect(levelSheet_, &LevelSelectorSheet::levelChosen, session_.get(), &GameSessionController::setLevel);
    levelSheet_->show();
    levelSheet_->raise();
    levelSheet_->setFocus();
}

void GameScaffold::showRulesDialog() {
    if (rulesDialog_) {
        return;
    }
    // Paused before the dialog opens; the finished handler below resumes whenever the session is
    // then paused, including a game the player had paused before opening the rules.
    session_->pause();
    const AppLocalizations& texts = currentTexts();
    QStringList rules;
    for (const QString& key : module_->ruleKeys()) {
        rules.append(AppLocalizationsLookup::resolveKey(texts, key));
    }
    rulesDialog_ = new RulesDialog(texts.gameRules(), rules, texts.gameResume(), dark_, this);
    connect(rulesDialog_, &RulesDialog::finished, this, [this] {
        rulesDialog_ = nullptr;  // closed; it deletes itself
        if (session_->status() == GameSessionStatus::paused) {
            session_->resume();
        }
        // The card of a game that ended (or was not resumed) shows again.
        if (card_) {
            card_->show();
        }
    });
    // Hidden here and shown again by the finished handler; refreshCard() also builds new cards
    // hidden while rulesDialog_ is set.
    if (card_) {
        card_->hide();
    }
    rulesDialog_->open();
}

void GameScaffold::openSharePoster(bool asResult) {
    // One sheet at a time: a second press while one is open starts nothing.
    if (shareSheet_) {
        return;
    }
    audio_->playTap();
    const AppLocalizations& texts = currentTexts();
    const ShareLocale locale = ShareLocale::fromName(texts.localeName());
    const GameMetadata& metadata = module_->metadata();
    const QString title = AppLocalizationsLookup::resolveKey(texts, metadata.titleKey);
    const QString description = AppLocalizationsLookup::resolveKey(texts, metadata.descriptionKey);
    // Captures posterBoundary_, which holds the stage and the game view but not the card, its
    // sibling; an empty optional is passed on to the payload unchanged.
    std::optional<QByteArray> hero = captureRepaintBoundaryPng(posterBoundary_);
    const int score = static_cast<int>(session_->score());
    const int best = static_cast<int>(session_->bestScore());
    // The result payload also carries the won flag and the last earned stars; the live payload
    // carries only score, level and best.
    const SharePayload payload =
        asResult ? SharePayloadFactory::result(locale, metadata.id, title, description, score, session_->level(),
                                               best, std::move(hero), session_->status() == GameSessionStatus::won,
                                               session_->lastEarnedStars())
                 : SharePayloadFactory::liveGame(locale, metadata.id, title, description, score,
                                                 session_->level(), best, std::move(hero));
    // Held through a QPointer, so the check at the top of this method clears once the sheet is
    // deleted.
    shareSheet_ = showSharePosterSheet(this, payload, ShareSheetOptions{locale, dark_, shareTarget_});
}

// Handles two things: resizes of the play area, and presses anywhere inside the body that unlock
// and start the music.
bool GameScaffold::eventFilter(QObject* watched, QEvent* event) {
    if (watched == playArea_ && event->type() == QEvent::Resize) {
        placePlayArea();
    } else if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget == body_ || body_->isAncestorOf(widget)) {
            const auto* press = static_cast<QMouseEvent*>(event);
            // anyPressSeen_ makes the first press count even if its time stamp equals the initial
            // zero; after that, a press with the last stamp is the same press travelling back up
            // to a parent.
            if (!anyPressSeen_ || press->timestamp() != lastPressTimestamp_) {
                anyPressSeen_ = true;
                lastPressTimestamp_ = press->timestamp();
                audio_->unlockAndStartBgm();
            }
        }
    }
    // Never consumes the event: it always goes on to its receiver.
    return QWidget::eventFilter(watched, event);
}

void GameScaffold::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), dark_ ? QColor::fromRgba(0xFF0B1120) : QColor::fromRgba(0xFFEEF6FF));
}

void GameScaffold::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        // Recomputed only for the frame's own background; dialogs and sheets already open keep the
        // dark flag given to them when they were created.
        dark_ = ThemeSpec::isDarkPalette(palette());
        update();
    }
    QWidget::changeEvent(event);
}

void GameScaffold::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // e.g. a width of 559 gives the narrow two-row bar and 560 the wide one; setNarrow() relays
    // out only when the result changes.
    topBar_->setNarrow(width() < kNarrowWidth);
}

}  // namespace tolvaren
