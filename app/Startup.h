#pragma once

#include <cstdint>

class LumivarApplication;

// Environment the browser engine needs before the application object exists.
void PrepareBrowserEngineEnvironment();

// Creates the three windows in order, runs the message loop and returns the
// program's exit code, which is always 0.
int RunApplication(LumivarApplication& application, std::int32_t gameId);
