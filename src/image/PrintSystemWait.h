#pragma once

#include "platform/PrintSystem.h"

#include <QString>

#include <chrono>

// The print system asked as PrintSystem::Ask does, on a thread of its own,
// while the calling thread's event loop goes on: the window stays
// responsive (with a busy pointer) and an end of the program asked for
// meanwhile leaves the wait at once, as it leaves every other loop.
struct PrintSystemState {
    PrintSystem::Answer answer = PrintSystem::Answer::Absent;
    QString server;
    // The wait was left for the end of the program, not for an answer.
    bool abandoned = false;
};
PrintSystemState AskPrintSystem(std::chrono::milliseconds bound);
