/*
 * Shows either a game frame or a not-registered page for one game route, and swaps between them as
 * the game registry changes. `rebuild` runs once from the constructor and again whenever the
 * watched registry provider changes. It keeps a running frame while its id still resolves and
 * otherwise replaces the content. Both kinds of content forward closing through `exitRequested`.
 */
#include "core/router/game_route_page.h"

#include "core/providers/provider_container.h"
#include "core/providers/providers.h"
#include "core/router/router_message_page.h"

#include <QVBoxLayout>

namespace tolvaren {

GameRoutePage::GameRoutePage(AppRoute route, ProviderContainer& container, GameFrameFactory frameFactory,
                             QWidget* parent)
    : QWidget(parent), route_(std::move(route)), container_(container), frameFactory_(std::move(frameFactory)) {
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    rebuild();
}

void GameRoutePage::rebuild() {
    std::shared_ptr<GameRegistry> registry;
    try {
        registry = container_.watch(this, gameRegistryProvider, [this] { rebuild(); });
    } catch (...) {
        if (frame_) {
            return;  // a failed rebuild says nothing about the open game: it goes on
        }
        registry = nullptr;  // a failing registry knows no game
    }
    const GameModulePtr module = registry ? registry->byId(route_.gameId) : nullptr;

    if (module && frame_) {
        return;  // still registered: the running game stays as it is
    }
    // The old content is taken out of the layout and hidden at once, then deleted from the event
    // loop, so the layout never shows old and new content together.
    if (content_) {
        layout_->removeWidget(content_);
        content_->hide();
        content_->deleteLater();
    }
    frame_ = nullptr;
    module_ = module;
    if (module) {
        // Without a factory, an empty widget is used as the frame.
        QWidget* frame = frameFactory_ ? frameFactory_(module, route_.dailyDate, route_.dailySeed, container_, this)
                                       : new QWidget(this);
        // The frame's type is not known here, so the signal is looked up by name and connected
        // only if the frame declares it.
        if (frame->metaObject()->indexOfSignal("exitRequested()") >= 0) {
            connect(frame, SIGNAL(exitRequested()), this, SIGNAL(exitRequested()));
        }
        frame_ = frame;
        content_ = frame;
    } else {
        auto* page = new RouterMessagePage(QString(), QStringLiteral("404: ") + route_.gameId, true, this);
        page->setObjectName(QStringLiteral("gameNotRegisteredPage"));
        connect(page, &RouterMessagePage::backRequested, this, &GameRoutePage::exitRequested);
        content_ = page;
    }
    layout_->addWidget(content_);
}

}  // namespace tolvaren
