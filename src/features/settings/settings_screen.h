#pragma once

#include "core/share/share_payload.h"
#include "core/storage/app_preferences.h"

#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QLabel;
class QToolButton;

namespace tolvaren {

class CartoonAppBar;
class CloudSyncCard;
class ProviderContainer;
class SettingsSwitch;

// The settings tab: theme, interface language, sound and haptics switches,
// the cloud sync panel and the About line. Shows the observable settings and
// changes them through the preferences notifier; keeps no state of its own.
class SettingsScreen : public QWidget {
    Q_OBJECT

public:
    // One entry of the language menu: the stored code (none: the system's
    // language) and its name as shown in every interface language.
    struct LanguageEntry {
        std::optional<QString> code;
        QString label;
    };
    // The 31 entries in menu order; the first (no code) has an empty label
    // here and shows the "follow system" text.
    static const std::vector<LanguageEntry>& languageEntries();
    // The menu position of a stored code; 0 (follow system) for none, an
    // empty code or a code that is not offered.
    static int languageIndexOf(const std::optional<QString>& code);

    SettingsScreen(ProviderContainer& container, QWidget* parent = nullptr);

    // What the controls call.
    void chooseTheme(ThemeMode mode);
    void chooseLanguage(int index);
    void setSfx(bool enabled);
    void setBgm(bool enabled);
    void setHaptics(bool enabled);

    // The page poster: the application with its number of games.
    SharePayload sharePayload() const;
    void share();

    CartoonAppBar* appBar() const { return m_appBar; }
    QToolButton* shareButton() const { return m_shareButton; }
    QButtonGroup* themeGroup() const { return m_themeGroup; }
    QAbstractButton* themeButton(ThemeMode mode) const;
    QComboBox* languageBox() const { return m_language; }
    SettingsSwitch* sfxSwitch() const { return m_sfx; }
    SettingsSwitch* bgmSwitch() const { return m_bgm; }
    SettingsSwitch* hapticsSwitch() const { return m_haptics; }
    CloudSyncCard* syncCard() const { return m_syncCard; }
    QLabel* aboutLabel() const { return m_about; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildUi();
    void refresh();
    void retranslate();
    void restyle();
    template <typename Change>
    void changePreferences(Change change);

    ProviderContainer& m_container;
    bool m_restyling = false;

    CartoonAppBar* m_appBar = nullptr;
    QToolButton* m_shareButton = nullptr;
    QLabel* m_themeHeading = nullptr;
    QButtonGroup* m_themeGroup = nullptr;
    QLabel* m_languageHeading = nullptr;
    QLabel* m_languageIcon = nullptr;
    QLabel* m_languageLabel = nullptr;
    QComboBox* m_language = nullptr;
    QLabel* m_audioHeading = nullptr;
    struct SwitchRow {
        QLabel* icon = nullptr;
        QLabel* label = nullptr;
        QString iconName;
    };
    std::vector<SwitchRow> m_switchRows;
    SettingsSwitch* m_sfx = nullptr;
    SettingsSwitch* m_bgm = nullptr;
    SettingsSwitch* m_haptics = nullptr;
    CloudSyncCard* m_syncCard = nullptr;
    QLabel* m_about = nullptr;
};

}  // namespace tolvaren
