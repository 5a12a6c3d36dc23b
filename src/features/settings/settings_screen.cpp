/*
 * Builds the settings tab as one centred, scrolling column: theme segments, a language chooser,
 * three sound and haptics switches, the cloud sync card and an about line. User actions on the
 * controls go through changePreferences() into the preferences notifier. refresh() reads the
 * preferences with watch(), which registers refresh itself as the callback, and sets the controls
 * with their signals blocked so that showing a value never writes it back. retranslate() runs on
 * each localization change, and restyle() on palette and layout-direction changes. The constructor
 * runs buildUi() before all three, since each of them expects the widgets to exist.
 */
#include "features/settings/settings_screen.h"

#include "core/providers/provider_container.h"
#include "core/providers/providers.h"
#include "core/share/share_copy.h"
#include "core/share/share_payload_factory.h"
#include "core/theme/theme_spec.h"
#include "shared/widgets/tab_page_parts.h"
#include "features/settings/cloud_sync_card.h"
#include "features/settings/settings_switch.h"
#include "features/settings/theme_segment_button.h"
#include "features/share/share_from_view.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/icon_font.h"
#include "shared/widgets/cartoon_app_bar.h"
#include "shared/widgets/cartoon_polka_background.h"
#include "shared/widgets/cartoon_surface.h"
#include "shared/widgets/wrapped_label.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace tolvaren {
namespace {

// The widest the content column grows; it is passed to centredScrollPage along with the page
// margins.
constexpr int kMaxColumnWidth = 720;

struct ThemeSegment {
    ThemeMode mode;
    const char* icon;
};

// The array order is the left-to-right order of the segments. Each mode's integer value is its
// button id in the group, which is how themeButton() finds a segment by mode.
constexpr ThemeSegment kThemeSegments[] = {
    {ThemeMode::system, "brightness_auto"},
    {ThemeMode::light, "light_mode"},
    {ThemeMode::dark, "dark_mode"},
};

// A plain text that wraps onto more lines before it widens the page.
QLabel* plainLabel(const QFont& font) {
    auto* label = new WrappedLabel();
    label->setFont(font);
    return label;
}

// The content is made translucent so that the surface's own painted background shows behind it.
CartoonSurface* card(QWidget* content) {
    auto* surface = new CartoonSurface();
    surface->setPadding(QMarginsF(16, 6, 16, 6));
    content->setAttribute(Qt::WA_TranslucentBackground);
    surface->setChild(content);
    return surface;
}

}  // namespace

// The list is built once, on the first call. Entry 0 has no code and an empty label; retranslate()
// later gives combo row 0 the localized "system" text. buildUi() adds one combo item per entry in
// this order, so list indices and combo rows match.
const std::vector<SettingsScreen::LanguageEntry>& SettingsScreen::languageEntries() {
    static const std::vector<LanguageEntry> entries = [] {
        struct Named {
            QString code;
            QString label;
        };
        static const Named named[] = {
#include "features/settings/settings_languages.inc"
        };
        std::vector<LanguageEntry> list;
        list.push_back({std::nullopt, QString()});
        for (const Named& entry : named) {
            list.push_back({entry.code, entry.label});
        }
        return list;
    }();
    return entries;
}

// No code or an empty one gives 0, which is the entry that follows the system language. A code
// missing from the list also falls back to 0. The search starts at 1 because entry 0 has no code
// to match.
int SettingsScreen::languageIndexOf(const std::optional<QString>& code) {
    if (!code || code->isEmpty()) {
        return 0;
    }
    const auto& entries = languageEntries();
    for (std::size_t i = 1; i < entries.size(); ++i) {
        if (entries[i].code == code) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

SettingsScreen::SettingsScreen(ProviderContainer& container, QWidget* parent)
    : QWidget(parent), m_container(container) {
    buildUi();
    // With this as the context object, the connection ends when the screen is destroyed.
    connect(&CurrentLocalizations::instance(), &CurrentLocalizations::changed, this, [this] { retranslate(); });
    retranslate();
    restyle();
    refresh();
}

void SettingsScreen::buildUi() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // The title starts empty; retranslate() fills it in.
    m_appBar = new CartoonAppBar(QString(), this);
    m_shareButton = TabPageParts::shareButton();
    connect(m_shareButton, &QToolButton::clicked, this, &SettingsScreen::share);
    m_appBar->addAction(m_shareButton);
    column->addWidget(m_appBar);

    auto* background = new CartoonPolkaBackground(this);
    column->addWidget(background, 1);
    auto* content = new QWidget();
    auto* list = new QVBoxLayout(content);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(10);
    const QFont headingFont = AppFonts::font(15, 900);

    // 1. Theme.
    m_themeHeading = plainLabel(headingFont);
    list->addWidget(m_themeHeading);
    auto* segments = new QWidget();
    segments->setAttribute(Qt::WA_TranslucentBackground);
    auto* segmentRow = new QHBoxLayout(segments);
    segmentRow->setContentsMargins(0, 0, 0, 0);
    segmentRow->setSpacing(0);
    // Exclusive: checking one segment unchecks the others. Button ids are ThemeMode values cast to
    // int.
    m_themeGroup = new QButtonGroup(this);
    m_themeGroup->setExclusive(true);
    for (const ThemeSegment& segment : kThemeSegments) {
        auto* button = new ThemeSegmentButton();
        button->setProperty("tvButton", QStringLiteral("segment"));
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setIconSize(QSize(18, 18));
        button->setMinimumHeight(42);
        // As tall as the tallest segment's lines.
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        m_themeGroup->addButton(button, static_cast<int>(segment.mode));
        segmentRow->addWidget(button, 1);
    }
    // idClicked comes only from clicks, so refresh() checking a button programmatically does not
    // call chooseTheme.
    connect(m_themeGroup, &QButtonGroup::idClicked, this,
            [this](int id) { chooseTheme(static_cast<ThemeMode>(id)); });
    list->addWidget(segments);
    list->addSpacing(8);

    // 2. Language.
    m_languageHeading = plainLabel(headingFont);
    list->addWidget(m_languageHeading);
    auto* languageRow = new QWidget();
    auto* languageLayout = new QHBoxLayout(languageRow);
    languageLayout->setContentsMargins(0, 6, 0, 6);
    languageLayout->setSpacing(12);
    m_languageIcon = new QLabel();
    m_languageIcon->setFixedSize(24, 24);
    languageLayout->addWidget(m_languageIcon);
    m_languageLabel = plainLabel(AppFonts::font(15, 700));
    languageLayout->addWidget(m_languageLabel, 1);
    m_language = new QComboBox();
    m_language->setMinimumWidth(170);
    m_language->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (const LanguageEntry& entry : languageEntries()) {
        m_language->addItem(entry.label);
    }
    // activated fires only on a user choice, not on refresh()'s setCurrentIndex.
    connect(m_language, &QComboBox::activated, this, [this](int index) { chooseLanguage(index); });
    languageLayout->addWidget(m_language);
    list->addWidget(card(languageRow));
    list->addSpacing(8);

    // 3. Sound and haptics.
    m_audioHeading = plainLabel(headingFont);
    list->addWidget(m_audioHeading);
    auto* switches = new QWidget();
    auto* switchColumn = new QVBoxLayout(switches);
    switchColumn->setContentsMargins(0, 0, 0, 0);
    switchColumn->setSpacing(0);
    // These arrays run in parallel with m_switchRows. Index 0 is sfx, 1 is bgm and 2 is haptics,
    // and retranslate() relies on that order.
    const char* switchIcons[] = {"volume_up", "music_note", "vibration"};
    SettingsSwitch** targets[] = {&m_sfx, &m_bgm, &m_haptics};
    for (int i = 0; i < 3; ++i) {
        // Dividers go only between rows, so three rows get two. restyle() finds them again by
        // their object name.
        if (i > 0) {
            auto* divider = new QFrame();
            divider->setObjectName(QStringLiteral("settingsDivider"));
            divider->setFixedHeight(1);
            switchColumn->addWidget(divider);
        }
        auto* row = new QWidget();
        row->setAttribute(Qt::WA_TranslucentBackground);
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 8, 0, 8);
        rowLayout->setSpacing(12);
        SwitchRow switchRow;
        switchRow.icon = new QLabel();
        switchRow.icon->setFixedSize(24, 24);
        switchRow.label = plainLabel(AppFonts::font(15, 700));
        switchRow.iconName = QString::fromLatin1(switchIcons[i]);
        rowLayout->addWidget(switchRow.icon);
        rowLayout->addWidget(switchRow.label, 1);
        auto* toggle = new SettingsSwitch();
        rowLayout->addWidget(toggle);
        *targets[i] = toggle;
        m_switchRows.push_back(switchRow);
        switchColumn->addWidget(row);
    }
    // These connections come after the loop because the three members are only assigned inside it.
    connect(m_sfx, &SettingsSwitch::clicked, this, [this](bool on) { setSfx(on); });
    connect(m_bgm, &SettingsSwitch::clicked, this, [this](bool on) { setBgm(on); });
    connect(m_haptics, &SettingsSwitch::clicked, this, [this](bool on) { setHaptics(on); });
    list->addWidget(card(switches));
    list->addSpacing(8);

    // 4. Cloud sync.
    m_syncCard = new CloudSyncCard(m_container);
    list->addWidget(m_syncCard);
    list->addSpacing(10);

    // 5. About.
    m_about = plainLabel(AppFonts::font(12, 600));
    m_about->setAlignment(Qt::AlignCenter);
    list->addWidget(m_about);
    list->addStretch(1);

    // As much room below the About line as above the first heading: on a
    // phone the whole page fits above the navigation bar.
    background->setChild(TabPageParts::centredScrollPage(content, kMaxColumnWidth, QMargins(16, 18, 16, 18)));
}

QAbstractButton* SettingsScreen::themeButton(ThemeMode mode) const {
    // Returns null for a mode with no button in the group; refresh() checks for that.
    return m_themeGroup->button(static_cast<int>(mode));
}

void SettingsScreen::retranslate() {
    const AppLocalizations& texts = currentTexts();
    m_appBar->setTitle(QStringLiteral("\u2699\uFE0F ") + texts.navSettings());
    m_shareButton->setToolTip(ShareCopy::of(activeShareLocale()).sheetTitle);
    m_themeHeading->setText(texts.settingsTheme());
    themeButton(ThemeMode::system)->setText(texts.settingsThemeSystem());
    themeButton(ThemeMode::light)->setText(texts.settingsThemeLight());
    themeButton(ThemeMode::dark)->setText(texts.settingsThemeDark());
    m_languageHeading->setText(texts.settingsLanguage());
    m_languageLabel->setText(texts.settingsLanguage());
    // Only row 0 is re-texted. The other rows keep the fixed labels from languageEntries().
    m_language->setItemText(0, texts.settingsLanguageSystem());
    m_audioHeading->setText(texts.settingsAudio());
    m_switchRows[0].label->setText(texts.settingsSfx());
    m_switchRows[1].label->setText(texts.settingsBgm());
    m_switchRows[2].label->setText(texts.settingsHaptics());
    m_about->setText(texts.settingsAbout());
    m_syncCard->retranslate();
}

void SettingsScreen::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A layout-direction change also restyles, because which segment gets the rounded left or
    // right corners depends on the direction.
    const bool looksChanged = event->type() == QEvent::PaletteChange || event->type() == QEvent::LayoutDirectionChange;
    if (looksChanged && !m_restyling) {
        restyle();
    }
}

void SettingsScreen::restyle() {
    m_restyling = true;
    const bool dark = ThemeSpec::isDarkPalette(palette());
    const QColor ink = dark ? QColor(Qt::white) : ColorShading::argb(0xFF0F172A);
    const QColor secondary = ColorShading::argb(dark ? 0xFF94A3B8 : 0xFF475569);
    const QColor accent = ColorShading::argb(dark ? 0xFFA5B4FC : 0xFF4F46E5);
    const QString inkStyle = QStringLiteral("color: %1; background: transparent;").arg(ink.name());
    // The language row's label shares the headings' ink colour.
    for (QLabel* heading : {m_themeHeading, m_languageHeading, m_audioHeading, m_languageLabel}) {
        heading->setStyleSheet(inkStyle);
    }
    m_about->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(secondary.name()));
    m_languageIcon->setPixmap(IconFont::pixmap(QStringLiteral("language"), 24, accent, devicePixelRatioF()));
    for (const SwitchRow& row : m_switchRows) {
        row.label->setStyleSheet(inkStyle);
        row.icon->setPixmap(IconFont::pixmap(row.iconName, 24, accent, devicePixelRatioF()));
    }
    // The dividers are found by object name instead of being kept in members.
    for (QFrame* divider : findChildren<QFrame*>(QStringLiteral("settingsDivider"))) {
        divider->setStyleSheet(QStringLiteral("background: %1; border: none;")
                                   .arg(ColorShading::argb(dark ? 0xFF334155 : 0xFFE2E8F0).name()));
    }
    // One joined control: outer corners rounded, the selected segment filled.
    const QString face = dark ? QStringLiteral("#1E293B") : QStringLiteral("#FFFFFF");
    const QString border = dark ? QStringLiteral("#475569") : QStringLiteral("#0F172A");
    const QString selected = dark ? QStringLiteral("#2563EB") : QStringLiteral("#FACC15");
    const QString selectedInk = dark ? QStringLiteral("#FFFFFF") : QStringLiteral("#0F172A");
    // The index of the final segment: 2 for the three modes.
    const int last = static_cast<int>(std::size(kThemeSegments)) - 1;
    for (int i = 0; i <= last; ++i) {
        const ThemeSegment& segment = kThemeSegments[i];
        auto* button = static_cast<ThemeSegmentButton*>(themeButton(segment.mode));
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        // In left-to-right, segment 0 has the rounded left corners and segment 2 the rounded right
        // ones. In right-to-left the order is reversed, so segment 0 becomes the right end. The
        // middle segment is never rounded.
        const bool leftEnd = rtl ? i == last : i == 0;
        const bool rightEnd = rtl ? i == 0 : i == last;
        button->setIcon(IconFont::icon(QString::fromLatin1(segment.icon), ink, 18));
        button->setInks(ink, QColor(selectedInk));
        button->setStyleSheet(
            QStringLiteral("QPushButton { background-color: %1; color: %2; border: 2px solid %3; font-size: 14px;"
                           " font-weight: 800; padding: 8px 10px; border-top-left-radius: %4px;"
                           " border-bottom-left-radius: %4px; border-top-right-radius: %5px;"
                           " border-bottom-right-radius: %5px; %6 }"
                           "QPushButton:checked { background-color: %7; color: %8; }")
                .arg(face, ink.name(), border)
                .arg(leftEnd ? 14 : 0)
                .arg(rightEnd ? 14 : 0)
                .arg(i > 0 ? (rtl ? QStringLiteral("border-right: none;") : QStringLiteral("border-left: none;"))
                           : QString())
                .arg(selected, selectedInk));
    }
    m_restyling = false;
}

void SettingsScreen::refresh() {
    AppPreferences preferences;
    try {
        // watch() registers refresh() to run again when the preferences change. If the read
        // throws, the default-constructed preferences are shown.
        preferences = m_container.watch(this, preferencesProvider, [this] { refresh(); });
    } catch (...) {
        // Without the settings the defaults are shown.
    }
    if (QAbstractButton* selected = themeButton(preferences.themeMode)) {
        // Signals are blocked so that setting the controls to the stored values does not write
        // those values back through the change handlers.
        const QSignalBlocker blocker(m_themeGroup);
        selected->setChecked(true);
    }
    {
        const QSignalBlocker blocker(m_language);
        m_language->setCurrentIndex(languageIndexOf(preferences.localeCode));
    }
    const std::pair<SettingsSwitch*, bool> switches[] = {
        {m_sfx, preferences.sfxEnabled}, {m_bgm, preferences.bgmEnabled}, {m_haptics, preferences.hapticsEnabled}};
    for (const auto& [toggle, on] : switches) {
        const QSignalBlocker blocker(toggle);
        toggle->setChecked(on);
    }
}

template <typename Change>
void SettingsScreen::changePreferences(Change change) {
    try {
        // The notifier is read from the container on each change. Any exception from the read or
        // the write is swallowed.
        change(*m_container.readNotifier(preferencesProvider));
    } catch (...) {
        // A failed write keeps the new setting for this run; nothing to show.
    }
}

void SettingsScreen::chooseTheme(ThemeMode mode) {
    changePreferences([mode](PreferencesNotifier& notifier) { notifier.setThemeMode(mode); });
}

void SettingsScreen::chooseLanguage(int index) {
    const auto& entries = languageEntries();
    // An index outside the list, such as -1, is ignored.
    if (index < 0 || index >= static_cast<int>(entries.size())) {
        return;
    }
    // Entry 0 passes nullopt, which stands for the system-language entry.
    const std::optional<QString> code = entries[static_cast<std::size_t>(index)].code;
    changePreferences([code](PreferencesNotifier& notifier) { notifier.setLocaleCode(code); });
}

void SettingsScreen::setSfx(bool enabled) {
    changePreferences([enabled](PreferencesNotifier& notifier) { notifier.setSfxEnabled(enabled); });
}

void SettingsScreen::setBgm(bool enabled) {
    changePreferences([enabled](PreferencesNotifier& notifier) { notifier.setBgmEnabled(enabled); });
}

void SettingsScreen::setHaptics(bool enabled) {
    // Stored for the sound service; a desktop has no haptics to drive.
    changePreferences([enabled](PreferencesNotifier& notifier) { notifier.setHapticsEnabled(enabled); });
}

SharePayload SettingsScreen::sharePayload() const {
    int games = 0;
    try {
        // If the registry is missing or reading it throws, the shared page reports 0 games.
        if (const auto registry = m_container.read(gameRegistryProvider)) {
            games = registry->count();
        }
    } catch (...) {
    }
    return SharePayloadFactory::page(activeShareLocale(), games);
}

void SettingsScreen::share() {
    // A function is passed rather than a finished payload, so the payload is built through
    // sharePayload() when shareFromView calls it.
    shareFromView(this, [this] { return sharePayload(); });
}

}  // namespace tolvaren
