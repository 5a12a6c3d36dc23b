// Renders the party duel (race, wheel in English and Chinese), tower defense
// and wave shooter views part-way through a game at desktop and phone size
// in both themes into PNG files under <build>/gallery/families/ for a person
// to look at.
#include "action_party_families_fixture.h"

#include "games/families/family_png_harness.h"

#include <gtest/gtest.h>

#include <functional>

namespace tolvaren {
namespace {

using testing::duelRecord;
using testing::towerRecord;
using testing::waveRecord;

// Adds to the PNG harness a helper that builds one view per picture and plays it to a state worth
// showing.
class ActionPartyFamiliesPngTest : public testing::FamilyPngHarness {
protected:
    using Make = std::function<QWidget*(GameSessionController*)>;
    using Play = std::function<void(QWidget*)>;

    // start runs before make because make takes session.get(); play then drives the shown view,
    // and 20 frames run before savePictures takes the picture for that size.
    void renderAll(const QString& stem, const Make& make, const Play& play, bool chinese = false) {
        if (chinese) {
            // Switched before any picture, so each picture's session and view are built in
            // Chinese.
            useChinese();
        }
        savePictures(stem, [&](QSize size) {
            start(QStringLiteral("action_party_png"));
            QWidget* view = show(make(session.get()), size);
            play(view);
            frames(20);
        });
    }

    void ticks(int n, std::chrono::milliseconds period) {
        // One timer interval of the given period per tick, as the session's timers would fire
        // them.
        for (int i = 0; i < n; ++i) timerInterval(period);
    }
};

TEST_F(ActionPartyFamiliesPngTest, PartyDuel) {
    renderAll(
        QStringLiteral("party_duel_race"), [](GameSessionController* s) { return new PartyDuelView(s, duelRecord()); },
        [](QWidget* widget) {
            auto* view = static_cast<PartyDuelView*>(widget);
            // 12 and 9 points stay below the split duel's target of 25, so the race is still
            // running with player 1 ahead.
            for (int i = 0; i < 12; ++i) view->tapPlayer1();
            for (int i = 0; i < 9; ++i) view->tapPlayer2();
        });
    renderAll(
        QStringLiteral("party_duel_wheel"),
        [](GameSessionController* s) { return new PartyDuelView(s, duelRecord(PartyMode::partyWheel)); },
        [](QWidget* widget) {
            auto* view = static_cast<PartyDuelView*>(widget);
            // After two spins the wheel shows a drawn prompt and the button numbers spin 3.
            view->spin();
            view->spin();
        });
    renderAll(
        QStringLiteral("party_duel_wheel_zh"),
        [](GameSessionController* s) { return new PartyDuelView(s, duelRecord(PartyMode::partyWheel)); },
        [](QWidget* widget) { static_cast<PartyDuelView*>(widget)->spin(); }, true);
}

TEST_F(ActionPartyFamiliesPngTest, TowerDefense) {
    renderAll(
        QStringLiteral("tower_defense"),
        [](GameSessionController* s) { return new TowerDefenseView(s, towerRecord()); },
        [this](QWidget* widget) {
            auto* view = static_cast<TowerDefenseView*>(widget);
            // At 30 gold for a first level, these two builds on the edge lanes spend the starting
            // 60 gold.
            view->upgrade(0);
            view->upgrade(4);
            // 22 ticks let enemies enter and meet the turrets before the picture.
            ticks(22, TowerDefenseView::kTick);
        });
}

TEST_F(ActionPartyFamiliesPngTest, WaveShooter) {
    // 13 ticks at the record's 320 ms step bring enemies onto the field.
    renderAll(
        QStringLiteral("wave_shooter"), [](GameSessionController* s) { return new WaveShooterView(s, waveRecord()); },
        [this](QWidget*) { ticks(13, std::chrono::milliseconds(320)); });
}

}  // namespace
}  // namespace tolvaren
