// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

// Makes the fonts ready on a thread of its own while the program starts. The
// toolkit reads the system's font configuration and fills its font database
// only when the splash first needs a font, and those two steps are the
// largest between the program's start and its splash on screen. Begun before
// the application object, the configuration is read while the toolkit
// connects to the window system; once the application object is there, the
// database fills while the splash is made. The toolkit's font database is
// safe to use from any thread, and the splash waits for it if need be.
class FontPreparation {
public:
    FontPreparation();
    ~FontPreparation();
    FontPreparation(const FontPreparation&) = delete;
    FontPreparation& operator=(const FontPreparation&) = delete;

    // The application object is made: the font database may be filled.
    void applicationMade();
    // Returns once the thread is done; before the application object goes.
    void wait();

private:
    void prepare();

    std::mutex mutex;
    std::condition_variable go;
    bool applicationThere = false;
    bool abandoned = false;
    std::thread preparing;
};
