#pragma once

// Records of the brain grid, quiz trivia and word guess families for the
// view and picture tests.

#include "games/families/brain/brain_grid_game.h"
#include "games/families/word/quiz_trivia_game.h"
#include "games/families/word/word_guess_game.h"

namespace tolvaren::testing {

inline BrainGridConfig brainRecord(BrainGridMode mode, int size) {
    BrainGridConfig config;
    config.size = size;
    config.mode = mode;
    config.accentColor = mode == BrainGridMode::schulteOrder ? 0xFF2563EB : 0xFFF97316;
    config.icon = mode == BrainGridMode::schulteOrder ? "grid_on_rounded" : "search_rounded";
    config.rounds = 8;
    return config;
}

inline QuizTriviaConfig quizRecord(QuizTopic topic, int rounds = 8) {
    QuizTriviaConfig config;
    config.topic = topic;
    config.totalRounds = rounds;
    config.accentColor = 0xFF6366F1;
    config.icon = "location_city_rounded";
    return config;
}

inline WordGuessConfig wordRecord(QStringList bank) {
    return WordGuessConfig{std::move(bank), 6, 0xFF16A34A};
}

}  // namespace tolvaren::testing
