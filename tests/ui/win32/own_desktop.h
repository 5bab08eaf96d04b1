#pragma once

#include <windows.h>

#include <string>

namespace quorvane::testing {

// Makes a Wine desktop of this process's own and puts the calling thread on it. Wine gives a
// desktop the graphics driver of the first program that uses it, so a desktop that a program
// without a display made (the session's default one, made by any console test) has no driver
// for windows; a new one takes this process's display. The name, or empty when it failed.
std::wstring TakeOwnDesktop();

}  // namespace quorvane::testing
