/*
 * Tracks the most recently constructed AppState; destroying it clears the pointer only while it is
 * still current.
 */
#include "state/AppState.h"

namespace {
AppState *g_state = nullptr;
}

AppState::AppState()
{
    g_state = this;
}

AppState::~AppState()
{
    if (g_state == this)
        g_state = nullptr;
}

AppState *AppState::instance()
{
    return g_state;
}
