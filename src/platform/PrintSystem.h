#pragma once

#include <atomic>
#include <chrono>
#include <string>

// The system's print service, asked whether it answers at all. The print
// dialog and the printer object ask it for its printers on the thread that
// makes them and wait as long as it takes; a print server that takes the
// connection and never answers would hold the window for good. Asked here
// first, on a thread of the caller's, with a bound, the window can tell the
// user instead.
namespace PrintSystem {

enum class Answer {
    Answered, // it answered: the dialog may ask it
    Absent,   // nothing there (no server, refused at once): the dialog finds no printers quickly
    Silent,   // connected or connecting, but no answer within the bound
};

struct Reply {
    Answer answer = Answer::Absent;
    // The server as the print system names it ("localhost", "printhost:631",
    // "/run/cups/cups.sock").
    std::string server;
};

// Asks the print server for its default printer, as the dialog does first.
// Blocks the calling thread for at most about bound, and gives up at once
// (Silent) when stop becomes true.
Reply Ask(std::chrono::milliseconds bound, const std::atomic<bool>& stop);

} // namespace PrintSystem
