#pragma once

#include "core/providers/provider.h"
#include "core/providers/ref.h"
#include "core/router/app_router.h"

#include <QString>

#include <memory>

namespace tolvaren {

// The platform's initial route, set by the entry point before the router is
// first read ("--route <path>").
inline QString& initialRouteLocation() {
    static QString location;
    return location;
}

// The router: made once per container, starting at the initial route.
inline const Provider<AppRouter> appRouterProvider{
    "appRouterProvider", [](Ref&) { return std::make_shared<AppRouter>(initialRouteLocation()); }};

}  // namespace tolvaren
