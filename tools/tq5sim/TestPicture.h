#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The built-in picture: a Doppler spectrum as the device would show it, one
// palette index per pixel, 320 columns (time) by 240 rows (velocity), rows
// from the top. Dark background, a bright spectral envelope of four heart
// beats over a zero-flow baseline, a dotted grid and scale marks on the left.
std::vector<uint8_t> BuiltInTestPicture();

// Reads a recording file: 240 lines of 640 hexadecimal digits, optionally
// followed by the line "ZE". Fills picture with the 76800 bytes, or returns
// false with the reason in error; a malformed file never gets further.
bool LoadRecordingFile(const std::string& path, std::vector<uint8_t>& picture, std::string& error);
// The same for text already in memory.
bool ParseRecording(const std::string& text, std::vector<uint8_t>& picture, std::string& error);
