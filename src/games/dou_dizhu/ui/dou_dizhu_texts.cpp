/*
 * Gives static access to one text-pair table read from the game's bundled TSV resource. Every
 * accessor goes through pairs(), so the resource is registered and the file is read once, on first
 * use.
 */
#include "games/dou_dizhu/ui/dou_dizhu_texts.h"

#include "games/common/rules/card_text_pairs.h"

// Resources of a static library are registered explicitly.
static void registerDouDizhuResources() { Q_INIT_RESOURCE(dou_dizhu_texts); }

namespace tolvaren {

const CardTextPairs& DouDizhuTexts::pairs() {
    // The function-local static is built once, and C++ makes that first build thread-safe. The
    // resource must be registered before the ":/" path is opened, or the file is not found.
    static const CardTextPairs kPairs = [] {
        registerDouDizhuResources();
        return CardTextPairs(QStringLiteral(":/games/dou_dizhu_texts.tsv"));
    }();
    return kPairs;
}

int DouDizhuTexts::count() {
    return pairs().count();
}

QString DouDizhuTexts::english(const char* key) {
    return pairs().english(key);
}

QString DouDizhuTexts::chinese(const char* key) {
    return pairs().chinese(key);
}

QString DouDizhuTexts::text(const char* key) {
    return pairs().text(key);
}

}  // namespace tolvaren
