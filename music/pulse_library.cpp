#include "pulse_library.h"

#include "library_functions.h"

namespace zorrimo::pulse {

namespace {

// The library of Debian's libpulse0, the one the header comes from.
constexpr const char* kLibraryName = "libpulse.so.0";

// Stays loaded for the rest of the run, as FluidSynth does.
const Library* load()
{
    static Library library;
    Library& l = library;
    LibraryFunctions functions(dlopen(kLibraryName, RTLD_NOW));
    functions.find(l.pa_threaded_mainloop_new, "pa_threaded_mainloop_new");
    functions.find(l.pa_threaded_mainloop_free, "pa_threaded_mainloop_free");
    functions.find(l.pa_threaded_mainloop_start, "pa_threaded_mainloop_start");
    functions.find(l.pa_threaded_mainloop_stop, "pa_threaded_mainloop_stop");
    functions.find(l.pa_threaded_mainloop_get_api, "pa_threaded_mainloop_get_api");
    functions.find(l.pa_proplist_new, "pa_proplist_new");
    functions.find(l.pa_proplist_sets, "pa_proplist_sets");
    functions.find(l.pa_proplist_free, "pa_proplist_free");
    functions.find(l.pa_context_new_with_proplist, "pa_context_new_with_proplist");
    functions.find(l.pa_context_unref, "pa_context_unref");
    functions.find(l.pa_context_connect, "pa_context_connect");
    functions.find(l.pa_context_disconnect, "pa_context_disconnect");
    functions.find(l.pa_context_set_state_callback, "pa_context_set_state_callback");
    functions.find(l.pa_context_get_state, "pa_context_get_state");
    functions.find(l.pa_context_rttime_new, "pa_context_rttime_new");
    functions.find(l.pa_stream_new_with_proplist, "pa_stream_new_with_proplist");
    functions.find(l.pa_stream_unref, "pa_stream_unref");
    functions.find(l.pa_stream_connect_playback, "pa_stream_connect_playback");
    functions.find(l.pa_stream_disconnect, "pa_stream_disconnect");
    functions.find(l.pa_stream_set_state_callback, "pa_stream_set_state_callback");
    functions.find(l.pa_stream_set_write_callback, "pa_stream_set_write_callback");
    functions.find(l.pa_stream_get_state, "pa_stream_get_state");
    functions.find(l.pa_stream_begin_write, "pa_stream_begin_write");
    functions.find(l.pa_stream_write, "pa_stream_write");
    functions.find(l.pa_stream_writable_size, "pa_stream_writable_size");
    functions.find(l.pa_stream_cork, "pa_stream_cork");
    functions.find(l.pa_stream_flush, "pa_stream_flush");
    functions.find(l.pa_stream_update_timing_info, "pa_stream_update_timing_info");
    functions.find(l.pa_stream_get_timing_info, "pa_stream_get_timing_info");
    functions.find(l.pa_operation_unref, "pa_operation_unref");
    functions.find(l.pa_usec_to_bytes, "pa_usec_to_bytes");
    functions.find(l.pa_bytes_to_usec, "pa_bytes_to_usec");
    functions.find(l.pa_rtclock_now, "pa_rtclock_now");
    return functions.allFound() ? &library : nullptr;
}

} // namespace

const Library* library()
{
    static const Library* const loaded = load();
    return loaded;
}

} // namespace zorrimo::pulse
