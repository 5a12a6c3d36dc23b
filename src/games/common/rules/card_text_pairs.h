#pragma once

#include <QHash>
#include <QString>

#include <utility>

namespace tolvaren {

// The built-in English / Chinese text pairs of a card game, read from a
// tab-separated data file of the resources (key, English, Chinese; "\n" in
// a text is a line break; lines starting with '#' are comments). The game
// registers its resource before the first read.
class CardTextPairs {
public:
    explicit CardTextPairs(const QString& resourcePath);

    int count() const { return static_cast<int>(pairs_.size()); }
    // The pair's text in the active language (pickBilingual); empty for an
    // unknown key.
    QString text(const char* key) const;
    QString english(const char* key) const;
    QString chinese(const char* key) const;

private:
    QHash<QString, std::pair<QString, QString>> pairs_;
};

}  // namespace tolvaren
