#pragma once

// The harness of the family picture tests: each view is drawn at desktop
// and phone size in the light and the dark theme and saved as
// <build>/gallery/families/<stem>_<1280x800|390x844>_<light|dark>.png for a
// person to look at.

#include "games/common/game_view_harness.h"

#include <gtest/gtest.h>

namespace tolvaren::testing {

class FamilyPngHarness : public GameViewHarness {
protected:
    // For each of the four pictures calls `draw(size)`, which puts the view
    // on the stage at that size, and saves the stage in its theme.
    template <class Draw>
    void savePictures(const QString& stem, Draw draw) {
        struct Size {
            QSize size;
            const char* name;
        };
        for (const Size& size : {Size{kDesktop, "1280x800"}, Size{kPhone, "390x844"}}) {
            for (bool dark : {false, true}) {
                const QString name = stem + QLatin1Char('_') + QLatin1String(size.name) +
                                     (dark ? QStringLiteral("_dark.png") : QStringLiteral("_light.png"));
                SCOPED_TRACE(name.toStdString());
                draw(size.size);
                if (HasFatalFailure()) {
                    return;
                }
                ASSERT_TRUE(savePng(QStringLiteral("families"), name, dark ? AppTheme::dark() : AppTheme::light()));
            }
        }
    }

    // The pictures of a module made afresh for each one by `makeModule(id)`
    // (id "<stem>_png"), opened on a daily session and played by `play(view)`.
    template <class MakeModule, class Play>
    void saveModulePictures(const QString& stem, MakeModule makeModule, Play play) {
        savePictures(stem, [&](QSize size) {
            auto module = makeModule(stem + QStringLiteral("_png"));
            start(module->metadata().id, Daily{QStringLiteral("2026-12-16"), 20261216});
            QWidget* view = open(*module, size);
            ASSERT_NE(view, nullptr);
            play(view);
        });
    }
};

}  // namespace tolvaren::testing
