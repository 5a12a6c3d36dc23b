#pragma once

#include "shared/widgets/cartoon_surface.h"

#include <QString>

#include <optional>

class QDialog;
class QLabel;
class QPushButton;
class QToolButton;

namespace tolvaren {

class CloudSyncService;
class ProviderContainer;

// The cloud sync panel of the settings screen: the device's sync code (copy,
// edit), a sync button and the outcome of the last sync. One sync at a time;
// a result that arrives after the panel is gone is dropped. The service is
// read from the container at each use.
class CloudSyncCard : public CartoonSurface {
    Q_OBJECT

public:
    explicit CloudSyncCard(ProviderContainer& container, QWidget* parent = nullptr);

    const QString& code() const { return m_code; }
    bool isBusy() const { return m_busy; }
    const std::optional<QString>& statusLine() const { return m_status; }
    // The sync title followed by the host name of the web address in parentheses.
    QString titleText() const;

    // Reads (creating when needed) the sync code and shows it.
    void loadCode();
    // Downloads, merges and uploads; does nothing while a sync runs.
    void syncNow();
    // Opens the dialog that edits the code (deleted when closed).
    QDialog* editSyncCode();
    // What saving the dialog does: 6 or more characters after trimming store
    // the code, show it and sync; anything shorter changes nothing.
    void applyEditedCode(const QString& text);
    // Puts the code on the clipboard and says so in a snack bar.
    void copyCode();

    QLabel* titleLabel() const { return m_title; }
    QPushButton* syncButton() const { return m_syncButton; }
    QLabel* codeLabel() const { return m_codeLabel; }
    QToolButton* copyButton() const { return m_copyButton; }
    QToolButton* editButton() const { return m_editButton; }
    QLabel* statusLabel() const { return m_statusLabel; }

    void retranslate();

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildUi();
    void updateView();
    void restyle();
    std::shared_ptr<CloudSyncService> service() const;
    void finishSync(const std::optional<QString>& status);

    ProviderContainer& m_container;
    QString m_code;
    bool m_busy = false;
    std::optional<QString> m_status;
    bool m_restyling = false;

    QLabel* m_icon = nullptr;
    QLabel* m_title = nullptr;
    QPushButton* m_syncButton = nullptr;
    QLabel* m_codeLabel = nullptr;
    QToolButton* m_copyButton = nullptr;
    QToolButton* m_editButton = nullptr;
    QLabel* m_statusLabel = nullptr;
};

}  // namespace tolvaren
