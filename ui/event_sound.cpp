#include "ui/event_sound.h"

#include <canberra.h>

namespace {

// One context for the life of the program, opened on first use.
ca_context* soundContext()
{
    static ca_context* context = [] {
        ca_context* created = nullptr;
        if (ca_context_create(&created) != CA_SUCCESS)
            return static_cast<ca_context*>(nullptr);
        ca_context_change_props(created, CA_PROP_APPLICATION_NAME, "ZOA", CA_PROP_APPLICATION_ID,
                                "org.example.Zoa", nullptr);
        if (ca_context_open(created) != CA_SUCCESS) {
            ca_context_destroy(created);
            return static_cast<ca_context*>(nullptr);
        }
        return created;
    }();
    return context;
}

} // namespace

bool playBellSound()
{
    ca_context* context = soundContext();
    if (!context)
        return false;
    return ca_context_play(context, 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION,
                           "Respuesta no aceptada", nullptr) == CA_SUCCESS;
}
