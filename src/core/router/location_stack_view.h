#pragma once

#include <QPointer>
#include <QStackedWidget>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace tolvaren {

// A stack of pages, one per location, that follows a list of locations: the
// pages of the locations both lists share from the bottom are kept (with
// their state), the others are made afresh or deleted, and the top one is
// shown. An optional base page sits under all of them.
class LocationStackView : public QStackedWidget {
    Q_OBJECT

public:
    using PageFactory = std::function<QWidget*(const QString& location, QWidget* parent)>;

    explicit LocationStackView(PageFactory factory, QWidget* parent = nullptr);

    // A page kept under every location page (owned by the view).
    void setBase(QWidget* base);
    void sync(const QStringList& locations);

    // The page of each location, bottom first.
    QList<QWidget*> pages() const;
    QWidget* topPage() const;

private:
    struct Entry {
        QString location;
        QPointer<QWidget> page;
    };

    PageFactory factory_;
    QPointer<QWidget> base_;
    std::vector<Entry> entries_;
};

}  // namespace tolvaren
