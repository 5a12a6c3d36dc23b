/*
 * Mirrors a list of locations with one widget per location on a QStackedWidget, above an optional
 * base widget at index 0. `sync` keeps the longest matching run of pages from the bottom, deletes
 * the rest and builds the missing ones with the factory.
 */
#include "core/router/location_stack_view.h"

namespace tolvaren {

LocationStackView::LocationStackView(PageFactory factory, QWidget* parent)
    : QStackedWidget(parent), factory_(std::move(factory)) {}

void LocationStackView::setBase(QWidget* base) {
    base_ = base;
    insertWidget(0, base);
    // The base is shown only while no page sits over it.
    if (entries_.empty()) {
        setCurrentWidget(base);
    }
}

void LocationStackView::sync(const QStringList& locations) {
    std::size_t kept = 0;
    // A page deleted elsewhere ends the kept run even if its location matches, so it gets rebuilt.
    // Example: entries [A, B, C] and locations [A, D] keep A, delete B and C, then build D and
    // show it.
    while (kept < entries_.size() && kept < static_cast<std::size_t>(locations.size()) &&
           entries_[kept].location == locations.at(static_cast<qsizetype>(kept)) && entries_[kept].page) {
        ++kept;
    }
    // Show what stays before the removed pages go, so that no page in
    // between flashes up.
    QWidget* shown = kept > 0 ? entries_[kept - 1].page.data() : base_.data();
    if (shown) {
        setCurrentWidget(shown);
    }
    for (std::size_t i = kept; i < entries_.size(); ++i) {
        if (QWidget* page = entries_[i].page) {
            removeWidget(page);
            page->deleteLater();
        }
    }
    entries_.resize(kept);
    for (qsizetype i = static_cast<qsizetype>(kept); i < locations.size(); ++i) {
        QWidget* page = factory_(locations.at(i), this);
        addWidget(page);
        entries_.push_back(Entry{locations.at(i), page});
        shown = page;
    }
    if (shown) {
        setCurrentWidget(shown);
    }
}

QList<QWidget*> LocationStackView::pages() const {
    QList<QWidget*> result;
    for (const Entry& entry : entries_) {
        result.append(entry.page.data());
    }
    return result;
}

QWidget* LocationStackView::topPage() const {
    return entries_.empty() ? nullptr : entries_.back().page.data();
}

}  // namespace tolvaren
