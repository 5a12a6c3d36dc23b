#include "games/run_fast/ui/run_fast_texts.h"

// Resources of a static library are registered explicitly.
static void registerRunFastResources() { Q_INIT_RESOURCE(run_fast_texts); }

namespace tolvaren {

const CardTextPairs& runFastTexts() {
    static const CardTextPairs kPairs = [] {
        registerRunFastResources();
        return CardTextPairs(QStringLiteral(":/games/run_fast_texts.tsv"));
    }();
    return kPairs;
}

}  // namespace tolvaren
