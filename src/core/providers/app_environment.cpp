/*
 * Holds one process-wide AppEnvironment in a function-local static, read by reference and replaced
 * whole by `setAppEnvironment`.
 */
#include "core/providers/app_environment.h"

#include <utility>

namespace tolvaren {

namespace {

AppEnvironment& current() {
    static AppEnvironment environment;
    return environment;
}

}  // namespace

const AppEnvironment& appEnvironment() {
    return current();
}

void setAppEnvironment(AppEnvironment environment) {
    current() = std::move(environment);
}

}  // namespace tolvaren
