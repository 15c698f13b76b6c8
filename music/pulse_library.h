#pragma once

#include <pulse/pulseaudio.h>

namespace zorrimo::pulse {

// The libpulse functions of the music's stream, looked up when the music is first set up, for the
// reason FluidSynth is (fluid_library.h): libpulse brings libsndfile and its codecs, and none of it
// is needed before the game screen. By then FluidSynth has loaded libpulse already.
struct Library {
    decltype(&::pa_threaded_mainloop_new) pa_threaded_mainloop_new;
    decltype(&::pa_threaded_mainloop_free) pa_threaded_mainloop_free;
    decltype(&::pa_threaded_mainloop_start) pa_threaded_mainloop_start;
    decltype(&::pa_threaded_mainloop_stop) pa_threaded_mainloop_stop;
    decltype(&::pa_threaded_mainloop_get_api) pa_threaded_mainloop_get_api;
    decltype(&::pa_proplist_new) pa_proplist_new;
    decltype(&::pa_proplist_sets) pa_proplist_sets;
    decltype(&::pa_proplist_free) pa_proplist_free;
    decltype(&::pa_context_new_with_proplist) pa_context_new_with_proplist;
    decltype(&::pa_context_unref) pa_context_unref;
    decltype(&::pa_context_connect) pa_context_connect;
    decltype(&::pa_context_disconnect) pa_context_disconnect;
    decltype(&::pa_context_set_state_callback) pa_context_set_state_callback;
    decltype(&::pa_context_get_state) pa_context_get_state;
    decltype(&::pa_context_rttime_new) pa_context_rttime_new;
    decltype(&::pa_stream_new_with_proplist) pa_stream_new_with_proplist;
    decltype(&::pa_stream_unref) pa_stream_unref;
    decltype(&::pa_stream_connect_playback) pa_stream_connect_playback;
    decltype(&::pa_stream_disconnect) pa_stream_disconnect;
    decltype(&::pa_stream_set_state_callback) pa_stream_set_state_callback;
    decltype(&::pa_stream_set_write_callback) pa_stream_set_write_callback;
    decltype(&::pa_stream_get_state) pa_stream_get_state;
    decltype(&::pa_stream_begin_write) pa_stream_begin_write;
    decltype(&::pa_stream_write) pa_stream_write;
    decltype(&::pa_stream_writable_size) pa_stream_writable_size;
    decltype(&::pa_stream_cork) pa_stream_cork;
    decltype(&::pa_stream_flush) pa_stream_flush;
    decltype(&::pa_stream_update_timing_info) pa_stream_update_timing_info;
    decltype(&::pa_stream_get_timing_info) pa_stream_get_timing_info;
    decltype(&::pa_operation_unref) pa_operation_unref;
    decltype(&::pa_usec_to_bytes) pa_usec_to_bytes;
    decltype(&::pa_bytes_to_usec) pa_bytes_to_usec;
    decltype(&::pa_rtclock_now) pa_rtclock_now;
};

// libpulse, loaded on the first call; null when it or one of its functions cannot be found.
const Library* library();

// The loaded library, for code that holds something made with it and so knows it is there.
inline const Library& libpulse() { return *library(); }

} // namespace zorrimo::pulse
