#pragma once

#include <QStringList>

namespace tolvaren {

// The ten party prompts every party duel variant carries, in order.
const QStringList& partyPrompts();
// The eight prompts a Chinese interface shows on the party wheel, in order.
const QStringList& zhWheelPrompts();

}  // namespace tolvaren
