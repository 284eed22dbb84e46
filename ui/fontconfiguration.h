// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

namespace ui
{

// Gives fontconfig a configuration of the classic face's substitute alone, once per process.
// The system's configuration is dozens of files, and each font size the window asks for is
// matched against every installed font; the window draws every text in that one face, so the
// same glyphs come in a fraction of the time. Without the face, the system's configuration stays.
void loadFontConfiguration();

// Loads it on a thread of its own while the application connects to its display.
class FontConfigurationLoader
{
public:
    FontConfigurationLoader() : thread_(loadFontConfiguration) {}
    ~FontConfigurationLoader() { thread_.join(); }
    FontConfigurationLoader(const FontConfigurationLoader &) = delete;
    FontConfigurationLoader &operator=(const FontConfigurationLoader &) = delete;

private:
    std::thread thread_;
};

} // namespace ui
