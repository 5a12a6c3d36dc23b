// A word-wrapped right-to-left label keeps every glyph of its wrapped lines
// inside itself, at any width.

#include "core/share/share_copy.h"
#include "core/share/share_locale.h"
#include "core/share/share_payload.h"
#include "l10n/app_localizations.h"
#include "shared/rendering/app_fonts.h"
#include "shared/widgets/wrapped_label.h"
#include "support/first_line_ink.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <map>

namespace tolvaren {
namespace {

using testing::firstLineFault;

// Each of the four right-to-left texts is laid out at every width from its minimum size hint up to
// 39 px past its size hint. Every nonempty fault is gathered before one report is made.
TEST(WrappedLabel, RightToLeftLinesKeepTheirGlyphsInsideAtEveryWidth) {
    ASSERT_TRUE(AppFonts::ensureRegistered());
    // Looks up the localizations by language code, with an empty second field.
    const auto texts = [](const char* language) { return lookupAppLocalizations(AppLocale{QString::fromLatin1(language), QString()}); };
    // Appends a parenthesised host name to the title texts.
    const QString host = QStringLiteral(" (") + SharePayload::webHostName() + u')';
    struct Case {
        const char* name;
        QString text;
        QFont font;
    };
    const Case cases[] = {
        {"arabic sync title", texts("ar")->hudSyncTitle() + host, AppFonts::font(16, 900)},
        {"hebrew sync title", texts("he")->hudSyncTitle() + host, AppFonts::font(16, 900)},
        {"arabic share subtitle", ShareCopy::of(ShareLocale::fromName(QStringLiteral("ar"))).sheetSubtitle,
         AppFonts::font(12, 400)},
        {"hebrew share subtitle", ShareCopy::of(ShareLocale::fromName(QStringLiteral("he"))).sheetSubtitle,
         AppFonts::font(12, 400)},
    };
    // Keyed by case name, so one case can hold a fault at many widths and the report groups them
    // by name.
    std::multimap<std::string, std::string> faults;
    for (const Case& c : cases) {
        // Makes sure each text really reads right to left, so the test checks the right-to-left
        // wrapping it is meant for.
        ASSERT_TRUE(c.text.isRightToLeft()) << c.name;
        WrappedLabel label(c.text);
        label.setFont(c.font);
        label.setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
        label.setLayoutDirection(Qt::RightToLeft);
        label.setStyleSheet(QStringLiteral("color: #0F172A; background: transparent;"));
        // Polishing first lets the style sheet take effect before the size hints set the width
        // range.
        label.ensurePolished();
        const int full = label.sizeHint().width();
        for (int width = label.minimumSizeHint().width(); width < full + 40; ++width) {
            // The height follows heightForWidth, so every wrapped line has room and a fault can
            // only come from the glyphs' horizontal place.
            label.resize(width, label.heightForWidth(width));
            const QString fault = firstLineFault(label);
            if (!fault.isEmpty()) {
                faults.emplace(c.name, QStringLiteral("%1 px: %2").arg(width).arg(fault).toStdString());
            }
        }
    }
    std::string report;
    for (const auto& [name, fault] : faults) {
        report += "  " + name + ", " + fault + "\n";
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " widths cut or shift the first line:\n" << report;
}

}  // namespace
}  // namespace tolvaren
