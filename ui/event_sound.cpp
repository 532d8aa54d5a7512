// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/event_sound.h"

#include <canberra.h>
#include <dlfcn.h>

namespace {

// The event-sound library is opened at the first beep, not at start-up: the
// program then starts without loading it and the sound decoders it brings.
struct SoundLibrary {
    // Entry points are looked up by name; each stays null if the library or that symbol is
    // missing.
    decltype(&ca_context_create) create = nullptr;
    decltype(&ca_context_change_props) changeProps = nullptr;
    decltype(&ca_context_open) open = nullptr;
    decltype(&ca_context_destroy) destroy = nullptr;
    decltype(&ca_context_play) play = nullptr;
    // This is non-null only once the context has been both created and opened, and it is the only
    // thing playBellSound checks.
    ca_context* context = nullptr;

    SoundLibrary()
    {
        // RTLD_LOCAL keeps the library's symbols out of the global namespace. The handle is not
        // closed here, so the looked-up pointers stay valid.
        void* library = dlopen("libcanberra.so.0", RTLD_LAZY | RTLD_LOCAL);
        if (!library)
            return;
        create = reinterpret_cast<decltype(create)>(dlsym(library, "ca_context_create"));
        changeProps =
            reinterpret_cast<decltype(changeProps)>(dlsym(library, "ca_context_change_props"));
        open = reinterpret_cast<decltype(open)>(dlsym(library, "ca_context_open"));
        destroy = reinterpret_cast<decltype(destroy)>(dlsym(library, "ca_context_destroy"));
        play = reinterpret_cast<decltype(play)>(dlsym(library, "ca_context_play"));
        // A missing symbol or a failed create leaves the context null, so every later bell returns
        // false.
        if (!create || !changeProps || !open || !destroy || !play ||
            create(&context) != CA_SUCCESS) {
            context = nullptr;
            return;
        }
        // The program is named to the sound server before the context opens; the property list
        // ends with nullptr.
        changeProps(context, CA_PROP_APPLICATION_NAME, "ZOA", CA_PROP_APPLICATION_ID,
                    "org.example.Zoa", nullptr);
        // A context that will not open is destroyed at once, so failure at either step looks the
        // same to callers.
        if (open(context) != CA_SUCCESS) {
            destroy(context);
            context = nullptr;
        }
    }
};

} // namespace

bool playBellSound()
{
    // The library is built on the first call only; a failure is not retried.
    static SoundLibrary sound;
    if (!sound.context)
        return false;
    // Only CA_SUCCESS counts as played; anything else lets the caller fall back.
    return sound.play(sound.context, 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION,
                      "Respuesta no aceptada", nullptr) == CA_SUCCESS;
}
