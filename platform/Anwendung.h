#pragma once

// What both back ends declare alike: the one application object, the box
// flag and the dispatch point every event handler runs through.

#include <functional>

class TApplication;
class TForm;

extern TApplication* Application;

inline constexpr int MB_OK = 0x0;

// Runs one event handler; Exception and anything else thrown is shown with
// Application->ShowException and goes no further (the event loop goes on).
void Dispatch(const std::function<void()>& handler) noexcept;
